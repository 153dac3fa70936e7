/*
 * Covers the screen with an image found under the GUI camera and fades it tick by tick. Showing
 * activates the image's node before the fade; hiding deactivates it after the fade and before the
 * caller's action. Without an image nothing is drawn, but the fades still take their time and the
 * actions still run.
 */
#include "core/windows/loading_mask.h"

#include "core/time/ticker.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace kestrow {
namespace {

constexpr float kFadeTime = 0.5f;

}  // namespace

void LoadingMask::Init() {
  const Ref<Node> camera = Scenes::FindWithTag("GuiCamera");
  if (const Ref<Node> mask = camera ? camera->Find("Mask") : nullptr) mMaskImage = mask->GetComponent<Image>();
}

void LoadingMask::ShowImmediately() {
  SetShown(true);
  SetOpacity(1);
}

void LoadingMask::Show(Action then) {
  SetShown(true);
  Fade(0, 1, std::move(then));
}

void LoadingMask::Hide(Action then) {
  Fade(1, 0, [this, then] {
    SetShown(false);
    then();
  });
}

void LoadingMask::Fade(float from, float to, Action then) {
  SetOpacity(from);
  Ticker::TickWhile([this, from, to, then, left = kFadeTime](float deltaTime) mutable {
    left -= deltaTime;
    // The share left falls from 1 to 0, moving the opacity from `from` to `to`; with 0.25 seconds
    // left it is halfway.
    SetOpacity(Lerp(to, from, left / kFadeTime));
    if (left > 0) return true;
    then();
    return false;
  });
}

void LoadingMask::SetShown(bool isShown) {
  if (mMaskImage) mMaskImage->GetNode()->SetActive(isShown);
}

void LoadingMask::SetOpacity(float opacity) {
  if (mMaskImage) mMaskImage->SetColor(kBlack.WithAlpha(opacity));
}

}  // namespace kestrow
