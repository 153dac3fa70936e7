/*
 * Follows the running battle through the driver's frame hook and keeps one entry for each stage
 * begun. The hook lets the frame's logic run first, so `Observe` sees the state that the frame
 * ended with. `Observe` opens an entry when a stage begins or its id changes, and from then on
 * updates the newest entry in place. The counts by chapter are worked out from those entries on
 * demand.
 */
#include "driver/logbook.h"

#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "battle/session/entry/game_init_param.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/player.h"
#include "data/equipment/equip_types.h"
#include "data/game_db.h"
#include "driver/driver.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

// Dividing a stage id by this gives its chapter: 1002003 / 1000 = 1002.
constexpr int kStagesPerChapterId = 1000;

constexpr float kSecondsPerMinute = 60;

/// Damage a second of the main weapon, reloads included, before crits and bonuses.
float MainWeaponDamageRate(const GameInputProperty& loadout) {
  for (const GameInputProperty::WeaponItem& gun : loadout.WeaponList) {
    if (gun.EquipType != static_cast<int>(EquipType::MainWeapon) || gun.ShootSpeed <= 0) continue;
    const float rounds = static_cast<float>(gun.CartridgeCapacity);
    // One magazine's damage over the time to empty and refill it: attack 10, 30 rounds at 600 a
    // minute and a reload of 2 give 300 / (3 + 2) = 60.
    return gun.Attack * rounds / (rounds * kSecondsPerMinute / gun.ShootSpeed + gun.ReloadTime);
  }
  return 0;
}

}  // namespace

Logbook::Logbook(Driver& driver) : mDriver(driver) {
  mDriver.AroundFrame = [this](const std::function<void()>& runLogic) {
    runLogic();
    Observe();
  };
}

// The hook captures `this`, so it must go before the logbook does.
Logbook::~Logbook() { mDriver.AroundFrame = nullptr; }

int Logbook::Deaths(int chapterId) const {
  int deaths = 0;
  for (const Entry& entry : mEntries) deaths += entry.stageId / kStagesPerChapterId == chapterId ? entry.deaths : 0;
  return deaths;
}

int Logbook::Tries(int chapterId) const {
  return static_cast<int>(std::ranges::count(mEntries, chapterId * kStagesPerChapterId + 1, &Entry::stageId));
}

void Logbook::Observe() {
  const GamePlay* stage = Game::Stage();
  const Player* soldier = Game::Soldier();
  const bool wasInStage = std::exchange(mIsInStage, stage && stage->IsBegin && soldier);
  if (!mIsInStage) return;
  // `!wasInStage` has to be tested first: at the first stage `mEntries` is still empty, and
  // `back()` would be undefined.
  if (!wasInStage || mEntries.back().stageId != stage->CurStageId()) {
    mEntries.push_back({.stageId = stage->CurStageId(),
                        .power = stage->CurPower(),
                        .health = static_cast<float>(soldier->Property.MaxHp()),
                        .defence = soldier->Property.Defend(),
                        .attack = MainWeaponDamageRate(stage->InitParam->InputProperty),
                        .skills = DB().PlayerBattleSkillProxy->mSkillSelectIdList});
  }

  Entry& entry = mEntries.back();
  // Once set, a win stays set, which also stops the entry's clock below.
  entry.isWon |= soldier->IsWin();
  // Counts the change from alive to dead, not each frame spent dead.
  entry.deaths += !std::exchange(mIsDead, soldier->Dead) && soldier->Dead;
  entry.lowestHealth = std::min(entry.lowestHealth, soldier->GetBloodPercent());
  if (!entry.isWon && !soldier->Dead && Time::Scale() > 0) entry.seconds += Time::RealDelta();
}

}  // namespace kestrow
