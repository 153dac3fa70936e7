/*
 * Decides in each late frame whether the main camera gets a blur pass, by comparing its view with
 * the matrix kept from the frame before. The pass is built on enabling and taken off the camera on
 * disabling.
 */
#include "battle/weapons/effects/camera_move_effect.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace kestrow {
namespace {

/// A slower move would blur too little to be worth a pass over the picture.
bool MovesFast(const CameraView& view, const Mat4& lastWorldToClip) {
  constexpr float kFightingDistance = 8.f;
  constexpr float kLeastShift = 0.12f;  // In half screens.
  // This point lies in the middle of the current picture, so its distance from the middle under
  // the last matrix is the shift. Scaling the limit by w saves the perspective division.
  const Vec4 before = lastWorldToClip * Vec4(view.position + view.forward * kFightingDistance, 1.f);
  return Length(Vec2(before)) >= kLeastShift * before.w;
}

}  // namespace

KESTROW_COMPONENT(CameraMoveEffect);

void CameraMoveEffect::Describe(Fields& f) { f("BlurSize", BlurSize); }

void CameraMoveEffect::OnEnable() {
  const auto shader = Assets::Load<TextAsset>("Shaders/MotionBlur_CameraMove");
  mCamera = Camera::Main();
  if (!shader || !mCamera) return SetEnabled(false);
  mPass = std::make_shared<ImagePass>();
  mPass->fragmentShader = shader->text;
  mLastVP = Mat4(0.f);
}

void CameraMoveEffect::OnDisable() {
  if (mCamera) mCamera->imagePass = nullptr;
}

void CameraMoveEffect::OnLateFrame() {
  if (!mCamera) return;
  const CameraView view = mCamera->GetView();
  mCamera->imagePass = MovesFast(view, mLastVP) ? mPass : nullptr;
  if (mCamera->imagePass) {
    mPass->numbers = {{"uBlurSize", BlurSize}};
    mPass->matrices = {{"uCurVPInverse", glm::inverse(view.worldToClip)}, {"uLastVP", mLastVP}};
  }
  // Saved last, since the test and the pass need the old matrix, and also on frames without blur,
  // so that the comparison spans one frame.
  mLastVP = view.worldToClip;
}

}  // namespace kestrow
