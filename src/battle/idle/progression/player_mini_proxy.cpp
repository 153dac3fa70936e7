/*
 * Keeps the player's place on the ladder of idle stages and derives the rest from it. The stored
 * index is the source: the window of stage nodes is rebuilt from it whenever it moves. A challenge
 * moves the index on as it begins and makes a skill level due as it ends, which
 * `AddCurrentIndexSkillLevel` pays out later; a quick challenge crosses several stages and adds
 * their levels at once. The last methods compare the bags two stages can drop, to find newly
 * available equipment.
 */
#include "battle/idle/progression/player_mini_proxy.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/ranges.h"
#include "base/seam.h"
#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "battle/progression/enemy_drop_util.h"
#include "battle/progression/player_chapter_proxy.h"
#include "data/game_db.h"
#include "data/save/client_data_manager.h"
#include "data/save/stored_text.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/idle_rows.h"

namespace kestrow {

KESTROW_PROXY(PlayerMiniProxy);

EventTable PlayerMiniProxy::Handlers() {
  // Whether the current node is open depends on the chapter progress, so a stage change rebuilds
  // the window.
  return {{EventName::EVENT_STAGE_CHANGE, {this, &PlayerMiniProxy::ComputeStageData}},
          {EventName::EVENT_BATTLE_BEGIN, {this, &PlayerMiniProxy::OnBeginBattle}},
          {EventName::EVENT_MINI_CHALLENGE_FINISH, {this, &PlayerMiniProxy::OnChallengeFinish}}};
}

void PlayerMiniProxy::Init() {
  Seam<IdleStagePrice>::Connect(this);
  // The order matters: the check of the stored index needs the highest one, and the window needs a
  // checked index. Events are registered last, so no handler meets a half-built state.
  ComputeMaxStage();
  CheckStoredStage();
  ComputeStageData();
  ComputeSkill();
  ResumeAuto();
  Events().Register(Handlers());
}

void PlayerMiniProxy::Uninit() {
  StopAuto();
  mManualSkillMap.clear();
  mPassivitySkillMap.clear();
  Events().Unregister(Handlers());
  mMiniStageItemMap.clear();
}

bool PlayerMiniProxy::IsNeedLevelUp() const { return PlayerRecord().IsNeedMiniLevelUp; }

void PlayerMiniProxy::ComputeMaxStage() {
  mMaxIndex = 0;
  for (const auto& [id, row] : Tables().CfgFangZhiStage.Dic) mMaxIndex = std::max(mMaxIndex, id);
}

void PlayerMiniProxy::CheckStoredStage() {
  int& index = PlayerRecord().MiniStageIndex;
  if (index >= 1 && index <= mMaxIndex) return;
  ReportDamagedText("MiniStageIndex", std::to_string(index));
  // Writes through the reference into the record. With 50 stages a stored 0 becomes 1 and a stored
  // 60 becomes 50. The inner max keeps the upper bound from falling below the lower one when the
  // table is empty.
  index = std::clamp(index, 1, std::max(mMaxIndex, 1));
}

void PlayerMiniProxy::ComputeStageData() {
  const int current = PlayerRecord().MiniStageIndex;
  // The usual window runs from two below the current index to three above: 10 shows 8 to 13. Index
  // 1 shows 1 to 7. With 50 stages, 49 shows 46 to 50, while 48 asks for 46 to 51 and the missing
  // 51 is skipped below.
  int first = current - 2;
  int last = current + 3;
  if (current - 2 < 0) {
    first = 1;
    last = 7;
  } else if (current + 2 > mMaxIndex) {
    first = mMaxIndex - 4;
    last = mMaxIndex;
  }
  const PlayerChapterProxy& chapters = *DB().PlayerChapterProxy;
  OrderedMap<int, MiniStageItem> nodes;
  for (int index = first; index <= last; ++index) {
    const FangZhiStageData* row = Tables().CfgFangZhiStage.Find(index);
    if (!row) continue;
    MiniStageItem node{index, row->stageId, MiniStageStatus::NonArrival};
    if (index < current) {
      node.Status = MiniStageStatus::Pass;
    } else if (index == current) {
      // Reaching the stage is not enough, the player must be beyond it: a node of stage 30 stays
      // locked at 30 and opens at 31. With every chapter passed the node is open whatever the
      // stage.
      const bool isOpen = chapters.EasyStageId() > row->stageId || chapters.IsEasyPassAllChapter();
      node.Status = isOpen ? MiniStageStatus::CurrentUnlock : MiniStageStatus::CurrentLock;
    }
    nodes.emplace(index, node);
  }
  mMiniStageItemMap = std::move(nodes);
}

std::optional<MiniStageItem> PlayerMiniProxy::GetCurrentStageItem() const {
  for (const auto& [index, node] : mMiniStageItemMap) {
    if (node.Status == MiniStageStatus::CurrentUnlock || node.Status == MiniStageStatus::CurrentLock) return node;
  }
  return std::nullopt;
}

int PlayerMiniProxy::GetCurrentFangZhiIndex() const {
  if (const auto current = GetCurrentStageItem()) return current->Index;
  // With no current node in the window the last one stands in; an empty window gives 0.
  return mMiniStageItemMap.empty() ? 0 : mMiniStageItemMap.back().second.Index;
}

int PlayerMiniProxy::GetCurrentFangZhiChapterIndex() const {
  const auto node = GetStageItemByIndex(GetCurrentFangZhiIndex());
  return node ? LogicUtil::GetShowChapterByChapterId(LogicUtil::GetChapterByStageId(node->StageId)) : 0;
}

std::optional<MiniStageItem> PlayerMiniProxy::GetStageItemByIndex(int index) const {
  // The window goes first, since only its nodes know whether the current stage is open. Outside it
  // a row can only be passed or not arrived at.
  if (const MiniStageItem* node = FindValue(mMiniStageItemMap, index)) return *node;
  const FangZhiStageData* row = Tables().CfgFangZhiStage.Find(index);
  if (!row) return std::nullopt;
  const bool isPassed = index < PlayerRecord().MiniStageIndex;
  return MiniStageItem{index, row->stageId, isPassed ? MiniStageStatus::Pass : MiniStageStatus::NonArrival};
}

// Answers the index to stand on after passing everything in reach, not the last one passed. From
// index 3, with stages 20, 30 and 40 at 4, 5 and 6 and the player at 30, it answers 6. Each index
// on the way is looked up, so the ids must have no gaps.
int PlayerMiniProxy::GetCanChallengeBossMaxIndex() const {
  const int reached = DB().PlayerChapterProxy->EasyStageId();
  for (int index = GetCurrentFangZhiIndex() + 1;; ++index) {
    if (index > mMaxIndex) return mMaxIndex;
    if (Tables().CfgFangZhiStage.At(index).stageId > reached) return index;
  }
}

void PlayerMiniProxy::BeginChallenge() {
  // A second begin during a challenge is ignored, so one challenge moves the index by one stage at
  // most.
  if (mIsChallengeBoss) return;
  mIsChallengeBoss = true;
  const int before = PlayerRecord().MiniStageIndex;
  TryUnlockStage();
  mIsChallengeMovingOn = PlayerRecord().MiniStageIndex != before;
  Events().Trigger(EventName::EVENT_MINI_CHALLENGE_BEGIN);
}

void PlayerMiniProxy::OnChallengeFinish() {
  mIsChallengeBoss = false;
  // A challenge of the last stage leaves the index where it is. A level-up due there would raise a skill that a
  // restart does not count, so it makes none due.
  if (std::exchange(mIsChallengeMovingOn, false)) SetNeedLevelUp();
}

/// A main battle ends the idle battle, and with it a challenge, which is never lost.
void PlayerMiniProxy::OnBeginBattle() {
  if (mIsChallengeBoss) OnChallengeFinish();
}

void PlayerMiniProxy::TryUnlockStage() {
  const int current = PlayerRecord().MiniStageIndex;
  // No skill level is added here; it waits until the challenge has finished.
  if (current != mMaxIndex) ChangeStage(current + 1, false);
}

void PlayerMiniProxy::SetNeedLevelUp() { PlayerRecord().IsNeedMiniLevelUp = true; }

void PlayerMiniProxy::AddCurrentIndexSkillLevel() {
  PlayerRecord().IsNeedMiniLevelUp = false;
  // The index already stands on the stage the challenge moved to, so that stage's skill gains the
  // level. The due mark is not tested here: each call adds a level, so callers ask `IsNeedLevelUp`
  // first.
  AddIndexSkillLevel(PlayerRecord().MiniStageIndex);
}

void PlayerMiniProxy::BeginQuicklyChallenge() { ChangeStage(GetCanChallengeBossMaxIndex(), true); }

void PlayerMiniProxy::ChangeStage(int index, bool isAddSkill) {
  const int old = std::exchange(PlayerRecord().MiniStageIndex, index);
  if (isAddSkill) {
    // Starts after the old index, whose own skill is already counted: going from 3 to 6 adds the
    // skills of 4, 5 and 6. This comes before the event, so listeners see the new levels.
    for (int crossed = old + 1; crossed <= index; ++crossed) AddIndexSkillLevel(crossed);
  }
  ComputeStageData();
  Events().Trigger(EventName::EVENT_MINI_STAGE_CHANGE);
}

void PlayerMiniProxy::AddIndexSkillLevel(int index) {
  const FangZhiStageData* row = Tables().CfgFangZhiStage.Find(index);
  if (row && row->unlockSkill > 0) AddSkillLevel(row->unlockSkill);
}

std::vector<BaseItem> PlayerMiniProxy::HaveBossRewards(int stage) { return EnemyDropUtil::DropFangZhiBossItems(stage); }

std::vector<int> PlayerMiniProxy::DropBossBagIds(int stageId) {
  // The argument is a key of the idle stage table, that is a ladder index, not the `stageId` held
  // in its row. An unknown one gives no bags, which then count as nothing new.
  return Tables().CfgFangZhiStage.Has(stageId) ? EnemyDropUtil::GetFangZhiCanDropBagIds(stageId) : std::vector<int>{};
}

std::vector<int> PlayerMiniProxy::FreeChangeBossGetEquip(const std::vector<int>& mList) {
  return EnemyDropUtil::GetDropBagItems(mList);
}

int PlayerMiniProxy::GetStartStage() { return DB().PlayerFangZhiProxy->ChallegeStageNum; }

bool PlayerMiniProxy::IsHaveNewBags(const std::vector<int>& Bags1, const std::vector<int>& Bags2) {
  // Looks one way only: {1, 2, 3} against {1, 2} has a new bag, {1, 2} against {1, 2, 3} has none.
  return std::ranges::any_of(Bags1, [&Bags2](int bag) { return !Contains(Bags2, bag); });
}

std::vector<BaseItem> PlayerMiniProxy::GetNewEquips(const std::vector<int>& Bags2) {
  std::vector<BaseItem> pieces;
  for (const int id : FreeChangeBossGetEquip(Bags2)) pieces.push_back({id, 1});
  return pieces;
}

std::optional<std::vector<BaseItem>> PlayerMiniProxy::CompareNewEquip(bool CheckNum) {
  PlayerFangZhiProxy& income = *DB().PlayerFangZhiProxy;
  const int newStage = income.GetMiniGameStage(CheckNum ? 1 : 0);
  // With `CheckNum` the comparison is with the stage the income started from, and there is no
  // answer when that is below 1. Otherwise it is with the stage before: 5 against 4, while 1 is
  // compared with itself and so shows nothing new.
  const int oldStage = CheckNum ? GetStartStage() : std::max(newStage - 1, 1);
  if (CheckNum && oldStage < 1) return std::nullopt;
  // The new stage's bags are the ones to show: those of the old stage were there to see already.
  const std::vector<int> newBags = DropBossBagIds(newStage);
  if (!IsHaveNewBags(newBags, DropBossBagIds(oldStage))) return std::nullopt;
  return GetNewEquips(newBags);
}

}  // namespace kestrow
