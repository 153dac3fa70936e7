/*
 * Offers a weapon to try, in a guided window with a fixed weapon and in a free one whose weapon
 * comes from `PlayerTryWeaponProxy`. Both store the caller's callback and target slot before
 * `Show`, and both can send the weapon's icon flying into that slot through `FlyInto`. The guided
 * window reports back when it hides; the free one answers whether the weapon was taken.
 */
#include "ui/battle/trial/try_weapon_wins.h"

#include "battle/progression/player_try_weapon_proxy.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/util/string_util.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "engine/anim/tween.h"
#include "platform/ads/player_pop_ads_proxy.h"

namespace kestrow {
namespace {

constexpr int kTryButtonStep = 17;
constexpr float kGuideDelay = 1;
constexpr float kFlightTime = 1;
// Longer than the flight by 0.2 seconds, so the icon has landed before the window goes.
constexpr float kCloseDelay = 1.2f;

}  // namespace

KESTROW_COMPONENT(TryWeaponGuideBhvr);
KESTROW_COMPONENT(TryFreeWeaponBhvr);
KESTROW_WINDOW(TryWeaponGuideWin, TryWeaponGuide);
KESTROW_WINDOW(TryFreeWeaponWin, TryFreeWeapon);

// On real time, because the offer pauses the battle.
Routine WeaponCardBhvr::FlyInto(Ref<UiRect> slot, Action onArrived) {
  // Touches are held off from here until the event below the wait, so nothing can be tapped during
  // the flight.
  Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);
  RootAnimation->Play("GuideWeapClose");
  // Without a slot the icon stays where it is, but the closing clip and the wait are the same.
  if (slot) {
    const Ref<UiRect> icon = IconImage;
    Tween::Move(icon->GetNode(), slot->WorldCenter(), kFlightTime).RealTime();
    // One factor from the widths serves both axes and keeps the icon's proportions: a slot 60 wide
    // and an icon 150 wide give 0.4.
    Tween::Scale(icon->GetNode(), Vec3(Vec2(slot->Size().x / icon->Size().x), 1), kFlightTime).RealTime();
  }
  co_await RealSeconds(kCloseDelay);
  Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH);
  onArrived();
}

void TryWeaponGuideWin::ShowByCallback(Action callback, Ref<UiRect> target) {
  mFinishCallback = std::move(callback);
  mTargetRect = target;
  Show();
}

void TryWeaponGuideWin::OnSetBehavior() {
  mUIRes()->TryButton->OnClick.Add(this, &TryWeaponGuideWin::OnClickTryButton);
}

void TryWeaponGuideWin::OnShow() {
  Window::OnShow();
  WeaponCardBhvr& view = *mUIRes();
  view.Head.Show(AppConst::TrainChapterTryWeaponId);
  view.RootAnimation->Play("GuideWeap");
  // The handle is kept so that a tap within the delay can cancel the step.
  mGuideDelay = view.After(Seconds(kGuideDelay), [&view] {
    GuideOptions options;
    options.handRotation = GuideHandRotation::BottomToTop;
    DB().PlayerGuideProxy->TryActiveGuideStep(GuideType::Equip, kTryButtonStep,
                                              {view.TryButton.GetNode(), view.EquipRoot, view.IconImage.GetNode()},
                                              options);
  });
}

void TryWeaponGuideWin::OnClickTryButton() {
  WeaponCardBhvr& view = *mUIRes();
  // A second tap would start a second flight and a second `Hide`.
  view.TryButton->OnClick.Clear();
  // A quick finger comes before the step is shown.
  view.StopRoutine(mGuideDelay);
  DB().PlayerGuideProxy->JumpGuideStep(GuideType::Equip, kTryButtonStep);
  view.StartRoutine(view.FlyInto(mTargetRect, {this, &UIWindow::Hide}));
}

void TryWeaponGuideWin::OnHide() {
  Window::OnHide();
  // Emptied before the call, so the callback runs once and may itself show this window with a new
  // one.
  std::exchange(mFinishCallback, {})();
}

void TryFreeWeaponWin::ShowOnBattle(Answer cb, Ref<UiRect> target, Action beginFly) {
  mCb = std::move(cb);
  mTargetRect = target;
  mBeginFlyOnBattleAction = std::move(beginFly);
  // With no weapon to try, the caller gets its `false` at once and no window appears. `mCb` must
  // be stored by then, because `Finish` calls it.
  DB().PlayerTryWeaponProxy->CurTryWeaponItem() ? Show() : Finish(false);
}

void TryFreeWeaponWin::OnSetBehavior() {
  // With a slot, `FlyInto` plays the closing clip itself. `ShowOnBattle` has to set the slot
  // before `Show` for this to be right.
  mUIRes()->IsHaveCloseAnimation = !mTargetRect;
  mUIRes()->TryButton->OnClick.Add(this, &TryFreeWeaponWin::OnClickTryButton);
  mUIRes()->CloseButton->OnClick.Add(this, [this] {
    // Counted on the button and not in `Finish`, which also answers `false` when there was no
    // weapon to turn down.
    DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::TrialEquip);
    Finish(false);
  });
}

void TryFreeWeaponWin::OnShow() {
  Window::OnShow();
  const EquipItemPtr weapon = DB().PlayerTryWeaponProxy->CurTryWeaponItem();
  const EquipItemPtr worn = DB().PlayerEquipProxy->GetCurrentEquipByType(weapon->EquipType());
  TryFreeWeaponBhvr& view = *mUIRes();
  view.Head.Show(weapon->EquipId());
  view.WeaponAbilityText->SetText(StringUtil::FormatNumberToString(weapon->Ability()));
  // An empty hand counts as 0, so a weapon with any ability above that gets the tag. Against a
  // worn 120, a 150 gets it and a 120 does not.
  view.AbilityUpperTag.SetActive(weapon->Ability() > (worn ? worn->Ability() : 0));
  StatisticsTools::TriggerAdButtonShow(EVideoType::TryWeapon);
  // A forced offer takes the same way as a tap on the button.
  DB().PlayerPopAdsProxy->CheckPopAdsCount(EPopAdsType::TrialEquip, Action(&view, [this] { OnClickTryButton(); }));
}

void TryFreeWeaponWin::OnClickTryButton() {
  DB().PlayerTryWeaponProxy->UseTryWeapon({Behavior(), [this] { OnWeaponTaken(); }});
}

void TryFreeWeaponWin::OnWeaponTaken() {
  // Without a slot the answer comes straight away. With one, the battle is told that the flight
  // begins, and the answer waits until it is over.
  if (!mTargetRect) return Finish(true);
  mBeginFlyOnBattleAction();
  mUIRes()->StartRoutine(mUIRes()->FlyInto(mTargetRect, [this] { Finish(true); }));
}

void TryFreeWeaponWin::Finish(bool isTaken) {
  Hide();
  // The hide comes first, so a callback that shows this window again is not undone by it. Emptying
  // `mCb` keeps the answer to one.
  std::exchange(mCb, {})(isTaken);
}

}  // namespace kestrow
