#include "core/util/engine_util.h"

#include <algorithm>

#include "core/log.h"
#include "core/util/random_util.h"
#include "engine/render/camera.h"

namespace kestrow {
namespace {

bool CanChangeLayer(const Ref<Node>& obj, int layer) {
  if (!obj) Log::Error("change layer, obj is null, layer:{}", layer);
  return obj != nullptr;
}

}  // namespace

void EngineUtil::ChangeLayerOnly(Ref<Node> obj, int layer) {
  if (CanChangeLayer(obj, layer)) obj->SetLayer(layer);
}

void EngineUtil::ChangeLayer(Ref<Node> obj, int layer) {
  if (CanChangeLayer(obj, layer)) obj->SetLayerInTree(layer);
}

Ref<Node> EngineUtil::FindChildByName(Ref<Node> node, std::string_view inName) {
  if (!node) return nullptr;
  Ref<Node> found = node->Find(inName);
  for (int index = node->ChildCount() - 1; index >= 0 && !found; --index) {
    found = FindChildByName(node->Child(index), inName);
  }
  return found;
}

std::string EngineUtil::GetLinkPath(Ref<Node> child) {
  return child->Parent() ? GetLinkPath(child->Parent()) + "." + child->Name() : child->Name();
}

void EngineUtil::CopyTransform(Ref<Node> dest, Vec3 pos, const Quat& rot) {
  dest->SetPosition(pos);
  dest->SetRotation(rot);
}

void EngineUtil::CopyTransformWithRandomXZPos(Ref<Node> dest, Ref<Node> src, float radius) {
  CopyTransform(dest, src->Position() + RandomUtil::RandomXZOnCircle(radius), src->Rotation());
}

void EngineUtil::CopyTransformWithLocalOffsetPos(Ref<Node> dest, Ref<Node> src, Vec3 offset) {
  CopyTransform(dest, src->Position() + src->TransformDirection(offset), src->Rotation());
}

void EngineUtil::SetCameraRenderType(Ref<Camera> camera, CameraRenderType type) {
  if (camera) camera->renderType = type;
}

void EngineUtil::AddToCameraStack(Ref<Camera> baseCamera, Ref<Camera> overlayCamera) {
  if (baseCamera && overlayCamera && std::ranges::count(baseCamera->stack, overlayCamera) == 0) {
    baseCamera->stack.push_back(overlayCamera);
  }
}

void EngineUtil::RemoveFromCameraStack(Ref<Camera> baseCamera, Ref<Camera> overlayCamera) {
  if (baseCamera) std::erase(baseCamera->stack, overlayCamera);
}

}  // namespace kestrow
