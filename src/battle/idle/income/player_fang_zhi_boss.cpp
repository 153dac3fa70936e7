/*
 * Pays for the bosses a player passes during a free challenge. RecodeStageNum notes the starting
 * stage in memory and raises a flag in the key-value store; FreeRewardShow later sums the boss
 * rewards from that stage up to the current one, and GetFreeChallegeRewards adds them to the
 * player's items.
 */
#include "battle/idle/income/player_fang_zhi_proxy.h"

#include <vector>

#include "base/text/format.h"
#include "battle/idle/income/income_shared.h"
#include "battle/idle/progression/player_mini_proxy.h"
#include "core/analytics/statistics_tools.h"
#include "data/items/item_rules.h"
#include "data/save/player_kv_proxy.h"

// The bookkeeping of the free boss challenge.

namespace kestrow {

using namespace idle_income;

void PlayerFangZhiProxy::RecodeStageNum() {
  ChallegeStageNum = GetMiniGameStage(1);
  Store().SetFlag(KVKey::IsFangZhiFreeChallege);
}

std::vector<BaseItem> PlayerFangZhiProxy::FreeRewardShow() {
  const int current = GetMiniGameStage(1);
  std::vector<BaseItem> rewards;
  // A challenge that began in an earlier run of the app left no stage to count from.
  if (ChallegeStageNum < 1) return rewards;
  // Both ends pay: with a start at 12 and the current stage at 14, the bosses of 12, 13 and 14 are
  // merged by item id.
  for (int stage = ChallegeStageNum; stage <= current; ++stage) {
    const OwnDraws draws(mDraws);
    for (const BaseItem& item : PlayerMiniProxy::HaveBossRewards(stage)) AddTo(rewards, item);
  }
  return rewards;
}

std::vector<BaseItem> PlayerFangZhiProxy::GetFreeChallegeRewards(bool isfree, int index) {
  std::vector<BaseItem> granted = isfree ? FreeRewardShow() : PlayerMiniProxy::HaveBossRewards(index);
  for (const BaseItem& item : granted)
    LogicUtil::AddItem(item.id, item.value, StatisticsTools::ResouceChangeReason::FangZhi);
  return granted;
}

bool PlayerFangZhiProxy::MiniGameCanClick() const { return Mini().IsChallengeBoss() || Mini().IsNeedLevelUp(); }

void PlayerFangZhiProxy::ResetStageNum() { Store().Set(KVKey::IsFangZhiFreeChallege, "0"); }

bool PlayerFangZhiProxy::IsFreeChallege() const {
  const std::string flag = Store().Get(KVKey::IsFangZhiFreeChallege);
  // Text that is not a whole number counts as 0, and so as no free challenge.
  return !flag.empty() && TryParse<int>(flag).value_or(0) > 0;
}

}  // namespace kestrow
