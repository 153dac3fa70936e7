#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bounds.h"
#include "base/enum_names.h"
#include "base/math.h"
#include "engine/render/frame/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace kestrow {

class Texture;

/// A base camera is drawn by itself; an overlay camera only where a base camera's stack lists it.
enum class CameraRenderType { Base, Overlay };
KESTROW_ENUM_NAMES(CameraRenderType, Base, Overlay)

/// What a base camera paints behind its scene. With `Nothing` it draws over the cameras before it.
enum class CameraClear { Sky, Color, Nothing };
KESTROW_ENUM_NAMES(CameraClear, Sky, Color, Nothing)

/// A fragment shader that a camera's finished picture goes through. It reads `vUv`, `uImage` and `uDepth`, and writes
/// `oColor`; its other uniforms are set by name.
struct ImagePass {
  std::string fragmentShader;
  std::map<std::string, float> numbers;
  std::map<std::string, Mat4> matrices;
};

/// Looks along its node's +z. Screen points are in pixels from the bottom left corner, viewport points run from (0, 0)
/// there to (1, 1); the z of both is the distance ahead of the camera, negative behind it.
class Camera : public Component {
 public:
  /// The first enabled camera whose node is tagged "MainCamera", or none.
  static Ref<Camera> Main();

  /// The enabled cameras in drawing order: those with a target first, then base cameras by `order`, each followed by
  /// its stack.
  static std::vector<Ref<Camera>> InDrawingOrder();

  void Describe(Fields& f) override;

  /// The size in pixels of what the camera draws into.
  Vec2 PixelSize() const;
  Mat4 Projection() const;
  CameraView GetView() const;

  Vec3 WorldToViewportPoint(const Vec3& point) const;
  Vec3 WorldToScreenPoint(const Vec3& point) const;
  Vec3 ViewportToWorldPoint(const Vec3& point) const;
  Vec3 ScreenToWorldPoint(const Vec3& point) const;

  /// The ray through a point, starting on the near plane.
  Ray ViewportPointToRay(const Vec2& point) const;
  Ray ScreenPointToRay(const Vec2& point) const;

  /// Vertical, in degrees.
  float fieldOfView = 60.0f;
  float nearClip = 0.1f;
  float farClip = 500.0f;
  bool orthographic = false;
  /// Half the height that an orthographic camera sees.
  float orthographicSize = 5.0f;
  LayerMask layers = LayerMask::All();
  int order = 0;
  CameraClear clear = CameraClear::Sky;
  Color background = kBlack;
  CameraRenderType renderType = CameraRenderType::Base;
  /// The overlay cameras drawn over this one, in order, each with a fresh depth buffer.
  std::vector<Ref<Camera>> stack;
  /// When set, the camera draws into this texture on the device instead of onto the screen.
  std::shared_ptr<Texture> target;
  std::shared_ptr<ImagePass> imagePass;
  /// In screen pixels, for a camera that draws onto the screen: the only part of the screen where its picture can show,
  /// because an opaque interface hides the rest. Nothing is drawn, cleared or smoothed outside it; unset, the whole
  /// screen. It is ignored while an image pass is set.
  std::optional<Rect> shownArea;
  /// Within the shown area, boxes that the interface hides as well.
  std::vector<Rect> hiddenAreas;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kestrow
