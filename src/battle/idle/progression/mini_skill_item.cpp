/*
 * Carries one idle skill through its cast and turns its level into bonuses. A cast that the battle
 * accepts, or that meets no battle, starts the cooldown and the opening together; the end of the
 * opening starts the run, while the cooldown counts on by itself. A phase is on as long as its end
 * time is above zero, so each timer sets that time back to zero before it raises its event.
 */
#include "battle/idle/progression/mini_skill_item.h"

#include <algorithm>

#include "base/seam.h"
#include "battle/idle/progression/idle_battle.h"
#include "core/events/event_manager.h"
#include "core/time/timer_manager.h"
#include "core/util/date_time_util.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/idle_rows.h"

namespace kestrow {
namespace {

double Now() { return DateTimeUtil::GetTimeNow(); }

constexpr int kOpened = 1;
constexpr int kRanOut = 2;
constexpr int kLevelGained = 3;

}  // namespace

MiniSkillItem::MiniSkillItem(int skillId) : Id(skillId) {
  const FangZhiSkillData& row = Tables().CfgFangZhiSkill.At(skillId);
  // The opening is part of `duration`: with 10 seconds and a `groupcd` of 3 the skill opens for 3
  // and runs for 7. A `groupcd` longer than `duration` gives a run of 0, not a negative one.
  RunningDuration = std::max(0.f, row.duration - row.groupcd);
  CDDuration = row.cd;
  BeginningDuration = row.groupcd;
  IsManual = row.isManual;
  ComputeSkillAddition();
}

MiniSkillItem::~MiniSkillItem() {
  // The timer callbacks write to this object, so none may fire once it is gone.
  mCDTimer.Cancel();
  mBeginningTimer.Cancel();
  mRunningTimer.Cancel();
}

void MiniSkillItem::LevelUP() {
  ++Level;
  // The bonuses are worked out before the event, so listeners already read those of the new level.
  ComputeSkillAddition();
  Events().Trigger(EventName::EVENT_MINI_SKILL_CHANGE, Id, kLevelGained);
}

void MiniSkillItem::ComputeSkillAddition() {
  CurrentSkillAddition = {};
  AutoSkillAddition = {};
  if (Level < 1) return;
  const FangZhiSkillData& row = Tables().CfgFangZhiSkill.At(Id);
  // Level 1 gives the bare base. A base of 0.2 with an addition of 0.05 gives 0.2 + 0.05 * 2 = 0.3
  // at level 3.
  const auto current = [this](float base, float addition) { return base + addition * static_cast<float>(Level - 1); };
  CurrentSkillAddition = {current(row.goldBase, row.goldAddition), current(row.expBase, row.expAddition),
                          current(row.hurtBase, row.hurtAddition), current(row.speedBase, row.speedAddition)};
  if (!IsManual) return;
  if (CurrentSkillAddition[0] > 0) AutoSkillAddition[0] = CurrentSkillAddition[0];
  if (CurrentSkillAddition[1] > 0) AutoSkillAddition[1] = CurrentSkillAddition[1];
}

void MiniSkillItem::DoSkill(Answer callback) {
  IdleBattle* battle = Seam<IdleBattle>::Find();
  if (!battle) {
    Start();
    return callback(DoSkillResult::Success);
  }
  battle->UseSkill(Id, {this, [this, callback](bool isOk) {
                          // The phases start before the caller hears of success. A refusal starts
                          // neither the opening nor the cooldown.
                          if (isOk) Start();
                          callback(isOk ? DoSkillResult::Success : DoSkillResult::Ohter);
                        }});
}

void MiniSkillItem::Start() {
  BeginCD();
  BeginBeginning();
}

void MiniSkillItem::BeginCD() {
  CDEndTime = Now() + CDDuration;
  Events().Trigger(EventName::EVENT_MINI_CD_BEGIN, Id);
  // On a new cast the timer of the old one would otherwise zero the new end time too early.
  mCDTimer.Cancel();
  mCDTimer = TimerManager::Instance().Register(CDDuration,
                                               {this,
                                                [this] {
                                                  CDEndTime = 0;
                                                  Events().Trigger(EventName::EVENT_MINI_CD_COMPLETE, Id);
                                                }},
                                               {.useRealTime = true, .owner = this});
}

void MiniSkillItem::BeginBeginning() {
  BeginningEndTime = Now() + BeginningDuration;
  Events().Trigger(EventName::EVENT_MINI_SKILL_CHANGE, Id, kOpened);
  mBeginningTimer.Cancel();
  mBeginningTimer = TimerManager::Instance().Register(BeginningDuration,
                                                      {this,
                                                       [this] {
                                                         BeginningEndTime = 0;
                                                         // The run begins before the event goes out, so its
                                                         // listeners find the skill still active.
                                                         BeginRunning();
                                                         Events().Trigger(EventName::EVENT_MINI_BEGINNING_COMPLETE);
                                                       }},
                                                      {.useRealTime = true, .owner = this});
}

void MiniSkillItem::BeginRunning() {
  RunningEndTime = Now() + RunningDuration;
  mRunningTimer.Cancel();
  mRunningTimer =
      TimerManager::Instance().Register(RunningDuration,
                                        {this,
                                         [this] {
                                           RunningEndTime = 0;
                                           Events().Trigger(EventName::EVENT_MINI_SKILL_CHANGE, Id, kRanOut);
                                         }},
                                        {.useRealTime = true, .owner = this});
}

float MiniSkillItem::GetCDRatio() const {
  if (!IsCDing() || CDDuration <= 0) return 0;
  // With a cooldown of 20 seconds and 5 left this gives 0.25. The clamp covers a timer that fires
  // late, when the end time has already passed.
  return std::clamp(static_cast<float>(CDEndTime - Now()) / CDDuration, 0.f, 1.f);
}

}  // namespace kestrow
