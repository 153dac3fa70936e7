#include "driver/logbook.h"

#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/player.h"
#include "data/game_db.h"
#include "driver/driver.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr int kStagesPerChapterId = 1000;

}  // namespace

Logbook::Logbook(Driver& driver) : mDriver(driver) {
  mDriver.AroundFrame = [this](const std::function<void()>& runLogic) {
    runLogic();
    Observe();
  };
}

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
  if (!wasInStage || mEntries.back().stageId != stage->CurStageId()) {
    mEntries.push_back({.stageId = stage->CurStageId(),
                        .power = stage->CurPower(),
                        .skills = DB().PlayerBattleSkillProxy->mSkillSelectIdList});
  }

  Entry& entry = mEntries.back();
  entry.isWon |= soldier->IsWin();
  entry.deaths += !std::exchange(mIsDead, soldier->Dead) && soldier->Dead;
  entry.lowestHealth = std::min(entry.lowestHealth, soldier->GetBloodPercent());
  if (!entry.isWon && !soldier->Dead && Time::Scale() > 0) entry.seconds += Time::RealDelta();
}

}  // namespace kestrow
