#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace kestrow {

class Camera;
enum class CameraRenderType;

/// Searches and bulk changes over a node and its descendants, and camera stacks.
struct EngineUtil {
  /// Both log an error for a missing node.
  static void ChangeLayerOnly(Ref<Node> obj, int layer);
  static void ChangeLayer(Ref<Node> obj, int layer);

  /// A direct child wins over deeper matches, and among those the later child's subtree wins. Null finds nothing.
  static Ref<Node> FindChildByName(Ref<Node> node, std::string_view inName);
  /// The names from the root down, joined by ".".
  static std::string GetLinkPath(Ref<Node> child);

  /// These set `dest`'s world position and rotation.
  static void CopyTransform(Ref<Node> dest, Ref<Node> src) { CopyTransform(dest, src->Position(), src->Rotation()); }
  static void CopyTransform(Ref<Node> dest, Vec3 pos, const Quat& rot);
  static void CopyTransformWithRandomXZPos(Ref<Node> dest, Ref<Node> src, float radius);
  static void CopyTransformWithLocalOffsetPos(Ref<Node> dest, Ref<Node> src, Vec3 offset);

  /// These ignore missing cameras.
  static void SetCameraRenderType(Ref<Camera> camera, CameraRenderType type);
  static void AddToCameraStack(Ref<Camera> baseCamera, Ref<Camera> overlayCamera);
  static void RemoveFromCameraStack(Ref<Camera> baseCamera, Ref<Camera> overlayCamera);
};

}  // namespace kestrow
