#pragma once

#include <memory>

#include "base/math.h"
#include "engine/scene/component.h"

namespace kestrow {

class Camera;
struct ImagePass;

/// Blurs the main camera's picture, while it moves fast, along the way that each point has come since the last frame.
/// It switches itself off when the shader or the camera is missing.
class CameraMoveEffect : public Component {
 public:
  void Describe(Fields& f) override;

  float BlurSize = 0.5f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  Ref<Camera> mCamera;
  std::shared_ptr<ImagePass> mPass;
  Mat4 mLastVP{0.f};
};

}  // namespace kestrow
