/*
 * Holds the idle skills in a manual and a passive map, derives their levels from the stage table
 * and the stored stage, and sums their bonuses. Casts go through TryDoSkill, which lets one
 * request at a time wait for its answer. The automatic mode lasts until an end time kept in the
 * player's record: a timer reports the time left and the close, while a coroutine hands the
 * learned manual skills to TryDoSkill in turn. BeginAuto starts both, and StopAuto has to end the
 * old pair first.
 */
#include <algorithm>
#include <utility>

#include "base/ordered_map.h"
#include "battle/idle/progression/player_mini_proxy.h"
#include "core/config/app_const.h"
#include "core/time/coroutine_util.h"
#include "core/time/timer_manager.h"
#include "core/util/date_time_util.h"
#include "data/save/client_data_manager.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/idle_rows.h"

namespace kestrow {
namespace {

double Now() { return DateTimeUtil::GetTimeNow(); }

/// How long the rotation waits before it tries a refused skill again.
constexpr float kRetryWait = 0.5f;

using Bonuses = PlayerMiniProxy::Bonuses;

void Add(Bonuses& sum, const Bonuses& more) {
  for (size_t slot = 0; slot < sum.size(); ++slot) sum[slot] += more[slot];
}

/// Adds only the gold and exp slots, which are all that the automatic mode and the passive skills sum.
void AddGoldAndExp(Bonuses& sum, const Bonuses& more) {
  sum[0] += more[0];
  sum[1] += more[1];
}

}  // namespace

PlayerMiniProxy::SkillMap& PlayerMiniProxy::MapOf(int skillId) {
  return Tables().CfgFangZhiSkill.At(skillId).isManual ? mManualSkillMap : mPassivitySkillMap;
}

// Replays the ladder from the player's record: a skill that any stage names gets an entry, and one
// level for each such stage already done. If stages 2, 4 and 6 name the same skill, a player at
// stage 5 has it at two level-ups. The old items leave the maps, so a pointer from
// GetSkillBySkillId must not be kept across this call.
void PlayerMiniProxy::ComputeSkill() {
  mManualSkillMap.clear();
  mPassivitySkillMap.clear();
  mValidManualSkillIds.clear();
  const PlayerSimpleData& record = PlayerRecord();
  for (const auto& [id, row] : Tables().CfgFangZhiStage.Dic) {
    if (row.unlockSkill < 1) continue;
    const SkillMap& map = MapOf(row.unlockSkill);
    if (!FindValue(map, row.unlockSkill))
      MapOf(row.unlockSkill).emplace(row.unlockSkill, std::make_shared<MiniSkillItem>(row.unlockSkill));
    // The current stage counts only once its level-up is no longer due; otherwise the pending
    // level-up would grant the same level a second time.
    if (record.MiniStageIndex > id || (record.MiniStageIndex == id && !record.IsNeedMiniLevelUp)) {
      AddSkillLevel(row.unlockSkill);
    }
  }
}

void PlayerMiniProxy::AddSkillLevel(int skillId) {
  const SkillMap& map = MapOf(skillId);
  if (!FindValue(map, skillId)) MapOf(skillId).emplace(skillId, std::make_shared<MiniSkillItem>(skillId));
  const std::shared_ptr<MiniSkillItem> item = *FindValue(map, skillId);
  item->LevelUP();
  if (item->IsManual) mValidManualSkillIds.push_back(skillId);
}

MiniSkillItem* PlayerMiniProxy::GetSkillBySkillId(int id) const {
  if (const auto* item = FindValue(mManualSkillMap, id)) return item->get();
  if (const auto* item = FindValue(mPassivitySkillMap, id)) return item->get();
  return nullptr;
}

void PlayerMiniProxy::TryDoSkill(int skillId, MiniSkillItem::Answer callback) {
  // This refusal goes past done, because the flag belongs to the earlier request and must stay set
  // until that one is answered.
  if (mIsHaveDoingSkill) return callback(DoSkillResult::PrevOperateUnfinish);
  mIsHaveDoingSkill = true;
  // The flag is cleared before the caller hears the result, so the callback may itself ask for the
  // next cast.
  const Delegate<void(DoSkillResult)> done{this, [this, callback](DoSkillResult result) {
                                             mIsHaveDoingSkill = false;
                                             callback(result);
                                           }};
  // One manual skill in its opening phase blocks them all, while a cooldown blocks just its own
  // skill. When both apply, the answer is Beginning.
  const bool isAnyOpening =
      std::ranges::any_of(mManualSkillMap, [](const auto& entry) { return entry.second->IsBeginning(); });
  if (isAnyOpening) return done(DoSkillResult::Beginning);
  const auto* skill = FindValue(std::as_const(mManualSkillMap), skillId);
  // Only manual skills are cast; the bar offers no other.
  if (!skill) return done(DoSkillResult::Ohter);
  if ((*skill)->IsCDing()) return done(DoSkillResult::SelfCD);
  (*skill)->DoSkill(done);
}

std::vector<int> PlayerMiniProxy::GetRunningManualSkill() const {
  std::vector<int> ids;
  for (const auto& [id, skill] : mManualSkillMap) {
    if (skill->IsActive()) ids.push_back(id);
  }
  return ids;
}

// In automatic mode the phase of a manual skill does not matter, and the damage and fire speed
// slots stay 0.
Bonuses PlayerMiniProxy::GetTimeNowSkillAddition() const {
  if (IsAuto()) return GetAutoSkillAddition();
  Bonuses sum{};
  for (const auto& [id, skill] : mManualSkillMap) {
    if (skill->IsActive()) Add(sum, skill->CurrentSkillAddition);
  }
  for (const auto& [id, skill] : mPassivitySkillMap) Add(sum, skill->CurrentSkillAddition);
  return sum;
}

Bonuses PlayerMiniProxy::GetAutoSkillAddition() const {
  Bonuses sum{};
  for (const auto& [id, skill] : mManualSkillMap) AddGoldAndExp(sum, skill->AutoSkillAddition);
  for (const auto& [id, skill] : mPassivitySkillMap) AddGoldAndExp(sum, skill->CurrentSkillAddition);
  return sum;
}

Bonuses PlayerMiniProxy::GetPassivitySkillAddition() const {
  Bonuses sum{};
  for (const auto& [id, skill] : mPassivitySkillMap) AddGoldAndExp(sum, skill->CurrentSkillAddition);
  return sum;
}

float PlayerMiniProxy::GetWeaponAddition() const {
  float sum = 0;
  for (const auto& [id, skill] : mManualSkillMap) {
    // Skill 4 is left out because GetBoomAddition reports its damage slot separately.
    if (id != 4 && skill->IsActive()) sum += skill->CurrentSkillAddition[2];
  }
  for (const auto& [id, skill] : mPassivitySkillMap) sum += skill->CurrentSkillAddition[2];
  return sum;
}

float PlayerMiniProxy::GetWeaponSpeedAddition() const {
  float sum = 0;
  for (const auto& [id, skill] : mManualSkillMap) {
    if (skill->IsActive()) sum += skill->CurrentSkillAddition[3];
  }
  for (const auto& [id, skill] : mPassivitySkillMap) sum += skill->CurrentSkillAddition[3];
  return sum;
}

float PlayerMiniProxy::GetBoomAddition() const {
  const auto* grenade = FindValue(mManualSkillMap, 4);
  return grenade && (*grenade)->IsActive() ? (*grenade)->CurrentSkillAddition[2] : 0.f;
}

bool PlayerMiniProxy::IsAuto() const { return PlayerRecord().AutoSkillEndTime > Now(); }
double PlayerMiniProxy::AutoSkillEndTime() const { return PlayerRecord().AutoSkillEndTime; }

void PlayerMiniProxy::BeginAuto(double remainTime) {
  // Only a fresh start writes the end time; a resume relies on ResumeAuto having stored it
  // already.
  if (remainTime == 0) {
    remainTime = AppConst::MiniSkillAutoDuration;
    PlayerRecord().AutoSkillEndTime = Now() + remainTime;
  }
  // Without this, a second start would leave two timers and two rotations running side by side.
  StopAuto();
  mAutoTimer = TimerManager::Instance().Register(
      static_cast<float>(remainTime), {this, &PlayerMiniProxy::OnAutoComplete},
      {.onUpdate = {this, [this](float) { OnUpdateAutoTime(); }}, .useRealTime = true, .owner = this});
  Events().Trigger(EventName::EVENT_MINI_AUTO_BEGIN);
  mCheckNextSkillCoroutine = CoroutineUtil::StartCoroutine(CheckNextSkillAuto(0));
  OnUpdateAutoTime();
}

/// A stored end time further ahead than the mode lasts (a clock set back) is cut to the mode's length, and kept so.
void PlayerMiniProxy::ResumeAuto() {
  double& end = PlayerRecord().AutoSkillEndTime;
  if (end <= 0) return;
  // If the mode lasts 600 and the stored end lies 5000 ahead, left becomes 600 and the end is
  // rewritten to 600 from now.
  const double left = std::min(end - Now(), static_cast<double>(AppConst::MiniSkillAutoDuration));
  if (left <= 0) return;
  end = Now() + left;
  BeginAuto(left);
}

void PlayerMiniProxy::StopAuto() {
  mAutoTimer.Cancel();
  CoroutineUtil::StopCoroutine(std::exchange(mCheckNextSkillCoroutine, nullptr));
}

void PlayerMiniProxy::OnUpdateAutoTime() {
  Events().Trigger(EventName::EVENT_MINI_AUTO_TIMER, std::max(0.0, PlayerRecord().AutoSkillEndTime - Now()));
}

// The stored end time stays as it is; IsAuto turns false by itself once that time has passed.
void PlayerMiniProxy::OnAutoComplete() {
  CoroutineUtil::StopCoroutine(std::exchange(mCheckNextSkillCoroutine, nullptr));
  Events().Trigger(EventName::EVENT_MINI_AUTO_END);
}

/// Casts the learned manual skills in turn for as long as the mode lasts. A skill that cools down is passed over; one
/// that cannot start now is tried again half a second later.
Routine PlayerMiniProxy::CheckNextSkillAuto(int index) {
  mAutoPosition = index;
  mAutoWait = 0;
  while (IsAuto()) {
    // A wait of 0 still yields for a frame, so a list whose skills are all cooling down is walked
    // one entry per frame and cannot spin.
    const Wait wait = mAutoWait > 0 ? Seconds(mAutoWait) : NextFrame();
    co_await wait;
    if (!IsAuto() || mValidManualSkillIds.empty()) break;
    // The position only grows and the list can change during a wait, so it is wrapped right before
    // use: position 3 in a list of three becomes 0.
    mAutoPosition %= static_cast<int>(mValidManualSkillIds.size());
    // Set before the cast because the answer may come at once or much later. An immediate answer
    // overwrites it; until a late one arrives, the loop comes back every half second.
    mAutoWait = kRetryWait;
    TryDoSkill(
        mValidManualSkillIds[mAutoPosition],
        Delegate<void(DoSkillResult)>{this, [this](DoSkillResult result) {
                                        mAutoWait = 0;
                                        if (result == DoSkillResult::Success || result == DoSkillResult::SelfCD) {
                                          ++mAutoPosition;
                                        } else {
                                          mAutoWait = kRetryWait;
                                        }
                                      }});
  }
}

}  // namespace kestrow
