#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace kestrow {

class Camera;

/// Blurs the main camera's picture along the way that each point has moved since the last frame. It switches itself
/// off when the shader or the camera is missing.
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
  Mat4 mLastVP{0.f};
};

}  // namespace kestrow
