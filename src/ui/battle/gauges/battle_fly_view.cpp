/*
 * Keeps a running amount on screen and animates what is gained. Add sends icons flying, and their
 * landing calls Count and pulses the icon; a loss or a zero goes straight to Count. With auto
 * alpha, a gain also runs the cycle of fading in, staying and fading out, which mState tracks. The
 * subclasses supply only the icon and the sound.
 */
#include "ui/battle/gauges/battle_fly_view.h"

#include "core/config/app_const.h"
#include "core/sound/sound_manager.h"
#include "core/util/string_util.h"
#include "core/windows/ui_tools.h"
#include "data/items/item_type.h"
#include "ui/battle/gauges/pulse.h"
#include "ui/common/fly_effect.h"

namespace kestrow {
namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kStayTime = 2;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseTime = 0.2f;

}  // namespace

KESTROW_COMPONENT(BattleGoldView);
KESTROW_COMPONENT(BattleDiamondView);
KESTROW_COMPONENT(BattleActivityPointView);

void BattleFlyBaseView::Init(const Decimal& value, bool isAutoAlpha) {
  mValue = value;
  mIsAutoAlhpa = isAutoAlpha;
  mState = State::Hidden;
  // Completed, not killed, so that the icon is not left at a size halfway through its pulse.
  mScaleTween.Complete();
  mAlphaTween.Kill();
  StopAllRoutines();
  m_CanvasGroup->SetAlpha(isAutoAlpha ? 0 : 1);
  m_Text->SetText(value.ToString());
}

void BattleFlyBaseView::Add(const Decimal& amount, int iconCount) {
  if (amount <= 0) return Count(amount);
  // Count runs inside this action, so until the flight releases it mValue does not yet hold the
  // gain.
  const Action land{this, [this, amount] {
                      Count(amount);
                      mScaleTween.Kill();
                      mScaleTween = Pulse(m_GoldIcon.GetNode(), kPulseScale, kPulseTime);
                    }};
  FlyEffect::Flight flight;
  flight.count = iconCount;
  flight.release = land;
  FlyEffect::Fly(GetIconPath(), std::string(GetSoundName()), m_GoldIcon.GetNode()->Position(), std::move(flight));
  if (mIsAutoAlhpa) Reveal();
}

void BattleFlyBaseView::Count(const Decimal& amount) {
  mValue += amount;
  m_Text->SetText(StringUtil::FormatNumberToString(mValue));
}

void BattleFlyBaseView::Reveal() {
  if (mState == State::Shown) return WaitHide();
  // Only a hidden counter starts a fade. During a fade-in a further gain changes nothing, as the
  // fade's completion already leads to WaitHide.
  if (std::exchange(mState, State::FadingIn) == State::Hidden)
    FadeTo(1).OnComplete({this, &BattleFlyBaseView::WaitHide});
}

void BattleFlyBaseView::WaitHide() {
  mState = State::Shown;
  // Drops the earlier wait, so the stay is measured from the latest call: a gain 1.5 seconds into
  // it hides the counter at 3.5 seconds, not 2.
  StopAllRoutines();
  After(Seconds(kStayTime), [this] {
    // Set before the fade-out ends, so that a gain during it can turn the fade round.
    mState = State::Hidden;
    FadeTo(0);
  });
}

Tween BattleFlyBaseView::FadeTo(float alpha) {
  mAlphaTween.Kill();
  // Starts from the present alpha, so a fade that is turned round does not jump.
  mAlphaTween =
      Tween::Value(this, m_CanvasGroup->Alpha(), alpha, kFadeTime, [this](float now) { m_CanvasGroup->SetAlpha(now); });
  return mAlphaTween;
}

std::string BattleGoldView::GetIconPath() const { return LogicUtil::GetItemIcon(AppConst::GoldId); }
std::string_view BattleGoldView::GetSoundName() const { return SoundName::PickupMoney; }

std::string BattleDiamondView::GetIconPath() const { return LogicUtil::GetItemIcon(AppConst::DiamondId); }
std::string_view BattleDiamondView::GetSoundName() const { return SoundName::PickupGem; }

void BattleActivityPointView::SetIconPath(const std::string& path) {
  mPath = path;
  UITools::FillIcon(path, m_GoldIcon);
}

}  // namespace kestrow
