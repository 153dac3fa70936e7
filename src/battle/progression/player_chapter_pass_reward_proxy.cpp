/*
 * Works out which stage chests can be taken, pays them and keeps their states as text in the
 * player record. Only chests whose state was set are stored; for the others the state follows from
 * the chapter progress. A claim checks the state, grants the reward and then stores the next
 * state, either at once or when the video has been answered. The remaining queries scan the
 * chapter table for chests that are still claimable.
 */
#include "battle/progression/player_chapter_pass_reward_proxy.h"

#include <regex>
#include <string>

#include "base/seam.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/log.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "data/items/reward_display.h"
#include "data/save/client_data_manager.h"
#include "data/save/stored_text.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"
#include "platform/ads/player_video_proxy.h"

namespace kestrow {
namespace {

using enum ChapterStagePassRewardState;

constexpr std::string_view kField = "PassStageRewardStateList";

bool IsClaimable(ChapterStagePassRewardState state) { return state == CanGetSingleAndDouble || state == CanGetExtra; }

}  // namespace

KESTROW_PROXY(PlayerChapterPassRewardProxy);

// Entries have the form stage_state: "101_2|102_3" means that stage 101 still has its extra claim
// and stage 102 is empty. A text of "0" stands for no entries.
void PlayerChapterPassRewardProxy::Init() {
  mPassStageRewardStateDic.clear();
  mStageId = 0;
  const std::string& text = PlayerRecord().PassStageRewardStateList;
  if (text == "0") return;
  for (const std::string& entry : Split(text, '|', EmptyFields::Skip)) {
    const std::vector<std::string> parts = Split(entry, '_');
    const auto stageId = parts.size() == 2 ? TryParse<int>(parts[0]) : std::nullopt;
    const auto state = parts.size() == 2 ? TryParse<int>(parts[1]) : std::nullopt;
    // Only 0 to 3 pass, which is what lets `GetRewardStateByChapterStageId` cast a stored number
    // straight to the enum.
    if (!stageId || !state || *state < static_cast<int>(Close) || *state > static_cast<int>(Empty)) {
      ReportDamagedText(kField, entry);
      continue;
    }
    mPassStageRewardStateDic[*stageId] = *state;  // a later entry of a stage wins
  }
}

void PlayerChapterPassRewardProxy::Serialize() {
  std::vector<std::string> entries;
  for (const auto& [stageId, state] : mPassStageRewardStateDic) {
    entries.push_back(std::to_string(stageId) + "_" + std::to_string(state));
  }
  PlayerRecord().PassStageRewardStateList = Join(entries, "|");
}

ChapterStagePassRewardState PlayerChapterPassRewardProxy::GetRewardStateByChapterStageId(int stageId) const {
  const int reached = DB().PlayerChapterProxy->GetStageIdByChapter(LogicUtil::GetChapterByStageId(stageId));
  // The progress is asked before the stored state, so a stored entry cannot open a stage that is
  // not reached. A chapter ahead of the player answers -1, which closes all its stages, and a
  // chapter behind him answers its last stage, which opens them all.
  if (reached < stageId) return Close;
  const int* stored = FindValue(mPassStageRewardStateDic, stageId);
  return stored ? static_cast<ChapterStagePassRewardState>(*stored) : CanGetSingleAndDouble;
}

// With a reward of 50, a plain claim pays 50 and leaves a second 50 for a video, while a double
// claim pays 100 after one video. `isDouble` matters only for an untouched chest, as the extra
// claim goes through a video either way. A closed or empty chest does nothing.
void PlayerChapterPassRewardProxy::GetChapterStagePassReward(int stageId, bool isDouble) {
  const ChapterStagePassRewardState state = GetRewardStateByChapterStageId(stageId);
  if (state == CanGetSingleAndDouble && !isDouble) {
    AddRewardItem(stageId, false);
    SetChapterStagePassRewardState(stageId, CanGetExtra);
    return;
  }
  if (!IsClaimable(state)) return;
  DB().PlayerVideoProxy->ShowVideo(EVideoType::ChapterPassReward, Action(this, [this, stageId, state] {
                                     // An answer that finds the chest moved on since pays nothing.
                                     if (GetRewardStateByChapterStageId(stageId) != state) return;
                                     // The state from before the video decides the amount: ×2 for
                                     // an untouched chest, ×1 for the extra claim. Both leave the
                                     // chest empty.
                                     AddRewardItem(stageId, state == CanGetSingleAndDouble);
                                     SetChapterStagePassRewardState(stageId, Empty);
                                   }));
}

void PlayerChapterPassRewardProxy::SetChapterStagePassRewardState(int stageId, ChapterStagePassRewardState state) {
  mPassStageRewardStateDic[stageId] = static_cast<int>(state);
  // Raised after the state is stored, so that listeners who ask again get the new one.
  Events().Trigger(EventName::EVENT_REFRESH_CHAPTER_PASS_REWARD);
}

void PlayerChapterPassRewardProxy::AddRewardItem(int stageId, bool isDouble) {
  std::vector<BaseItem> granted;
  // Each reward is a copy, so doubling it leaves the list's entry unchanged, and the display is
  // handed the amounts that were really granted.
  for (BaseItem reward : GetChapterStageRewardList(stageId)) {
    if (isDouble) reward.value = reward.value * 2;
    LogicUtil::AddItem(reward.id, reward.value, StatisticsTools::ResouceChangeReason::ChapterPassReward);
    granted.push_back(reward);
  }
  // Set before the reveal, so that a display which asks for `StageId` gets this stage and not the
  // one before.
  mStageId = stageId;
  if (RewardDisplay* display = Seam<RewardDisplay>::Find()) display->Reveal(std::move(granted), {});
}

std::vector<BaseItem> PlayerChapterPassRewardProxy::GetChapterStageRewardList(int stageId) {
  const ChapterStageData* stage = Tables().CfgChapterStage.Find(stageId);
  return stage ? ReadStageRewards(stageId, stage->stageReward) : std::vector<BaseItem>{};
}

// "{1,50}{7,2.5}" gives 50 of item 1 and 2.5 of item 7. Text outside the braces is ignored, and so
// is anything after the second field.
std::vector<BaseItem> PlayerChapterPassRewardProxy::ReadStageRewards(int stageId, const std::string& text) {
  std::vector<BaseItem> rewards;
  static const std::regex kGroup(R"(\{([^}]*)\})");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kGroup); it != std::sregex_iterator(); ++it) {
    const std::vector<std::string> pieces = Split((*it)[1].str(), ',', EmptyFields::Skip);
    const auto id = pieces.size() >= 2 ? TryParse<int>(pieces[0]) : std::nullopt;
    const auto amount = pieces.size() >= 2 ? Decimal::TryParse(pieces[1]) : std::nullopt;
    if (!id || !amount) {
      Log::Error("Stage {} has a chest entry that is no reward: {}", stageId, (*it)[0].str());
      continue;
    }
    rewards.push_back({*id, *amount});
  }
  return rewards;
}

bool PlayerChapterPassRewardProxy::CheckChapterExistCanGetStageReward(int chapterId) const {
  const ChapterData* chapter = Tables().CfgChapter.Find(chapterId);
  if (!chapter) return false;
  for (int stageId = chapter->startStage; stageId <= chapter->endStage; ++stageId) {
    const ChapterStageData* stage = Tables().CfgChapterStage.Find(stageId);
    // The state alone is not enough: a reached stage without a chest also counts as
    // `CanGetSingleAndDouble`, so the reward text has to be there too. Ids missing from the table
    // are stepped over.
    if (stage && !stage->stageReward.empty() && IsClaimable(GetRewardStateByChapterStageId(stageId))) return true;
  }
  return false;
}

bool PlayerChapterPassRewardProxy::GetChapterExistCanGetStageReward(int chapterId, bool isLeft) const {
  const int easyChapter = DB().PlayerChapterProxy->EasyChapter();
  for (const auto& [id, chapter] : Tables().CfgChapter.Dic) {
    const bool isOnThatSide = isLeft ? id < chapterId : id > chapterId;
    // Chapters beyond the progress are left out before their stages are scanned. Seen from chapter
    // 1005 with the progress in 1007, the right side covers 1006 and 1007.
    if (isOnThatSide && id <= easyChapter && CheckChapterExistCanGetStageReward(id)) return true;
  }
  return false;
}

// The first chapter has no left side and the main line's last one no right side, so the search is
// skipped there. For the last chapter this also keeps chapters with higher ids, such as the
// training, from counting.
std::array<bool, 2> PlayerChapterPassRewardProxy::GetLeftAndRightChapterCanGetStageReward(int chapterId) const {
  const bool left = chapterId != AppConst::FirstChapterId && GetChapterExistCanGetStageReward(chapterId, true);
  const bool right =
      chapterId != DB().PlayerChapterProxy->EasyMaxChapter() && GetChapterExistCanGetStageReward(chapterId, false);
  return {left, right};
}

bool PlayerChapterPassRewardProxy::CheckIsExistCanGetChapterStageReward() const {
  const int easyChapter = DB().PlayerChapterProxy->EasyChapter();
  for (const auto& [id, chapter] : Tables().CfgChapter.Dic) {
    if (id <= easyChapter && CheckChapterExistCanGetStageReward(id)) return true;
  }
  return false;
}

}  // namespace kestrow
