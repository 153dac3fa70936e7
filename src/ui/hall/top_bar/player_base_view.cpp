/*
 * Shows the player's level, experience, currencies, energy and id, read afresh from the player's
 * data at each change. Initialize writes the values and publishes the counters' centres as targets
 * for flying items. After that, events drive the same handlers, except that gold and diamonds then
 * roll to their new value. Shake events go straight to the shake widgets.
 */
#include "ui/hall/top_bar/player_base_view.h"

#include <fmt/core.h>

#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/util/date_time_util.h"
#include "data/game_db.h"
#include "data/items/player_base_proxy.h"
#include "data/player_id_text.h"
#include "data/save/client_data_manager.h"
#include "ui/common/fly_effect.h"

namespace kestrow {
namespace {

constexpr float kRollTime = 0.3f;

const PlayerBaseProxy& Player() { return *DB().PlayerBaseProxy; }

}  // namespace

KESTROW_COMPONENT(PlayerBaseView);

void PlayerBaseView::Initialize() {
  UIComponent::Initialize();
  // Set directly, because the change handlers would roll the number from its old value.
  GoldText->SetValue(Player().Gold());
  DiamondText->SetValue(Player().Diamond());
  OnExpChange();
  OnUpdateUserName();
  OnEnergyChange();

  // The positions are taken only here, so a bar that moves afterwards needs another Initialize to
  // keep the flights on target.
  FlyEffect::Targets& targets = FlyEffect::Positions();
  targets.GoldPosition = GoldIcon->WorldCenter();
  targets.DiamondPosition = DiamondIcon->WorldCenter();
  targets.ExpPosition = ExpSlider->GetComponent<UiRect>()->WorldCenter();
  targets.EnergyPosition = EnergyIcon->WorldCenter();
}

// Enabling and disabling each build this table, so the entries must match. The energy timer shares
// the energy handler, which writes the count and the countdown together.
EventTable PlayerBaseView::ListenEvents() {
  return {{EventName::EVENT_GAME_MAIN_GOLD, {this, &PlayerBaseView::OnGoldChange}},
          {EventName::EVENT_GAME_MAIN_DIAMOND, {this, &PlayerBaseView::OnDiamondChange}},
          {EventName::EVENT_GAME_MAIN_EXP, {this, &PlayerBaseView::OnExpChange}},
          {EventName::EVENT_GAME_MAIN_ENERGY, {this, &PlayerBaseView::OnEnergyChange}},
          {EventName::EVENT_GAME_MAIN_ENERGY_TIMER, {this, &PlayerBaseView::OnEnergyChange}},
          {EventName::EVENT_CHAR_NAME_CHANGE, {this, &PlayerBaseView::OnUpdateUserName}},
          {EventName::EVENT_SHAKE_GOLD, {GoldShake.Get(), &ShakeTransformS::Begin}},
          {EventName::EVENT_SHAKE_DIAMOND, {DiamondShake.Get(), &ShakeTransformS::Begin}},
          {EventName::EVENT_SHAKE_ENERGY, {EnergyShake.Get(), &ShakeTransformS::Begin}}};
}

void PlayerBaseView::OnGoldChange() { GoldText->ToNumber(Player().Gold(), kRollTime); }

void PlayerBaseView::OnDiamondChange() { DiamondText->ToNumber(Player().Diamond(), kRollTime); }

void PlayerBaseView::OnExpChange() {
  const bool isTopLevel = Player().IsAchieveMaxLevel();
  // At the top level the bar is full, its percentage is blank and the division is skipped. Below
  // it, a share of 0.25 fills a quarter of the slider and reads 25%.
  const Decimal share = isTopLevel ? 1 : Player().CurrentLevelExp() / Player().LevelUpNeedExp();
  ExpSlider->SetValue(share.ToFloat());
  ExpText->SetText(isTopLevel ? "" : fmt::format("{}%", (share * 100).ToInt()));
  LevelText->SetText(std::to_string(Player().Level()));
}

void PlayerBaseView::OnEnergyChange() {
  EnergyText->SetText(fmt::format("{}/{}", Player().ShownEnergy(), AppConst::MaxEnergy));
  const double wait = Player().EnergyTimeDelta();
  // Only a wait of exactly zero blanks the countdown.
  EnergyTimeText->SetText(wait == 0 ? ""
                                    : DateTimeUtil::SecondToStringNoDay(wait, DateTimeUtil::TimeLanguage::Symbol,
                                                                        DateTimeUtil::TimePrecision::Second));
}

void PlayerBaseView::OnUpdateUserName() {
  // The text shows the id, not a name. A uid of 0 means there is none, and a translated text takes
  // its place.
  const auto uid = PlayerRecord().Uid;
  UserNameText->SetText("ID:" +
                        (uid == 0 ? LanguageUtil::GetLanguage("UidInexistence") : LogicUtil::ConvertBase32Cid(uid)));
}

}  // namespace kestrow
