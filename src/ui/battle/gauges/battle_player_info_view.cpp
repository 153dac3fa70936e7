/*
 * Feeds a small panel that starts hidden and is scaled up and down by two camera events. Init
 * registers the handlers, and Exit must follow to remove them; the setters only write to the
 * widgets.
 */
#include "ui/battle/gauges/battle_player_info_view.h"

namespace kestrow {
namespace {

constexpr float kAimingScale = 1.4f;
constexpr int kProgressPerBar = 100;
constexpr Color kNoGrenades = Color::Hex(0xff0000);
constexpr Color kFewGrenades = Color::Hex(0xb4b4b4);

}  // namespace

KESTROW_COMPONENT(BattlePlayerInfoView);

EventTable BattlePlayerInfoView::Handlers() {
  return {{EventName::EVENT_N_CAMERA, {this, &BattlePlayerInfoView::OnTakeAim}},
          {EventName::EVENT_F_CAMERA, {this, &BattlePlayerInfoView::OnCancelTakeAim}}};
}

void BattlePlayerInfoView::Init() {
  Events().Register(Handlers());
  PlayerInfoObj.SetActive(false);
}

void BattlePlayerInfoView::OnTakeAim() { PlayerInfoObj->SetLocalScale(Vec3(kAimingScale)); }

void BattlePlayerInfoView::SetGrenadeNum(int count) {
  GrenadeText->SetText(fmt::format("{:02}", count));
  // Ten or more is white, one to nine grey, and zero red.
  GrenadeText->SetColor(count > 9 ? kWhite : count == 0 ? kNoGrenades : kFewGrenades);
}

void BattlePlayerInfoView::SetBulletTimeProgress(int progress) {
  for (const Widget<Slider>& bar : BulletTimeSliderList) {
    // A progress of 250 gives the four bars 2.5, 1.5, 0.5 and -0.5, which relies on the slider to
    // keep values within its range.
    bar->SetValue(static_cast<float>(progress) / kProgressPerBar);
    progress -= kProgressPerBar;
  }
}

}  // namespace kestrow
