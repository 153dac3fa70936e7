#include "battle/weapons/effects/camera_move_effect.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace kestrow {

KESTROW_COMPONENT(CameraMoveEffect);

void CameraMoveEffect::Describe(Fields& f) { f("BlurSize", BlurSize); }

void CameraMoveEffect::OnEnable() {
  const auto shader = Assets::Load<TextAsset>("Shaders/MotionBlur_CameraMove");
  mCamera = Camera::Main();
  if (!shader || !mCamera) return SetEnabled(false);
  mCamera->imagePass = std::make_shared<ImagePass>();
  mCamera->imagePass->fragmentShader = shader->text;
  mLastVP = Mat4(0.f);
}

void CameraMoveEffect::OnDisable() {
  if (mCamera) mCamera->imagePass = nullptr;
}

void CameraMoveEffect::OnLateFrame() {
  if (!mCamera || !mCamera->imagePass) return;
  const Mat4 worldToClip = mCamera->GetView().worldToClip;
  mCamera->imagePass->numbers = {{"uBlurSize", BlurSize}};
  mCamera->imagePass->matrices = {{"uCurVPInverse", glm::inverse(worldToClip)}, {"uLastVP", mLastVP}};
  mLastVP = worldToClip;
}

}  // namespace kestrow
