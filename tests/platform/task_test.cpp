/*
 * Exercises the daily, weekly and monthly task lists through the proxy that keeps them: redraws,
 * progress from events, claims, swaps, the supply box and stored text. Most tests first shape the
 * daily list, with `Hold` or by writing into `DailyDatas`, then trigger events and read tasks back
 * by index. An index holds only until the list is sorted again, which a claim or a finished task
 * can cause. Tests of stored data change the save record and call `RestartProxies`, which loads
 * the lists from that record.
 */
#include "base/text/format.h"
#include "battle/session/actors/hurt_types.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/util/date_time_util.h"
#include "data/items/player_base_proxy.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/shop_rows.h"
#include "platform/shop/player_task_proxy.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

using enum TaskCondition;

class TaskTest : public PlayerDataTest {
 protected:
  static PlayerTaskProxy& Tasks() { return *DB().PlayerTaskProxy; }

  /// A task of the daily list that counts `condition`, with its target set.
  static TaskProgressData Task(TaskCondition condition, int target = 1, TaskType type = TaskType::Daily) {
    // The first row with the condition is taken, so two calls with the same condition give tasks
    // with the same id. The target replaces the table's own, which keeps the expected counts
    // independent of the table.
    for (const auto& [id, row] : Tables().CfgTask.Dic) {
      if (row.conditionType != static_cast<int>(condition)) continue;
      TaskProgressData task(row, type);
      task.mMaxValue = target;
      return task;
    }
    throw std::logic_error("no task counts that");
  }
  /// Makes the daily list these tasks, and empties the others.
  static void Hold(TaskList daily) {
    Tasks().DailyDatas = std::move(daily);
    Tasks().WeekDatas.clear();
    Tasks().MonthDatas.clear();
  }
  static Decimal Progress(size_t index) { return Tasks().DailyDatas.at(index).mProgress; }

  static void Kill(EnemyType rank) {
    Events().Trigger(EventName::EVENT_KILL_ENEMY, Ref<Node>(), 0, EBehurtType::body, rank);
  }
  static void Hit(int damage, EBehurtType shown) { Events().Trigger(EventName::EVENT_HURT_ENEMY, damage, shown); }
};

TEST_F(TaskTest, EachListTurnsAtItsOwnMidnight) {
  struct Case {
    TaskType type;
    DateTime drawn, next;
  };
  const Case cases[] = {
      {TaskType::Daily, {2026, 2, 3, 15}, {2026, 2, 4}},  // a Tuesday afternoon
      {TaskType::Daily, {2026, 2, 28, 23, 59, 59}, {2026, 3, 1}},
      {TaskType::Week, {2026, 2, 2, 0, 30}, {2026, 2, 9}},  // drawn on a Monday: a whole week
      {TaskType::Week, {2026, 2, 8, 23}, {2026, 2, 9}},     // a Sunday
      {TaskType::Month, {2026, 1, 31, 20}, {2026, 2, 1}},
      {TaskType::Month, {2026, 12, 1}, {2027, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn.ToString());
    // All three times get the same moment, so the result depends only on the rule for the type
    // asked for.
    Tasks().mDaliyRefreshTime = Tasks().mWeekRefreshTime = Tasks().mMonthRefreshTime = c.drawn.UnixSeconds();
    EXPECT_EQ(Tasks().GetNextRefreshTime(c.type), c.next.UnixSeconds());
  }
}

TEST_F(TaskTest, OnlyTheListsWhosePeriodHasPassedAreDrawnAtStart) {
  const double now = DateTimeUtil::GetTimeNow();
  Tasks().DailyDatas.at(0).mProgress = 7;
  Tasks().WeekDatas.at(0).mProgress = 7;
  // Going back a full day always crosses a midnight, whatever the hour now. The weekly time stays
  // as it was, so that list must come back from the save with its 7 while the daily one starts at
  // 0.
  Tasks().mDaliyRefreshTime = now - DateTimeUtil::kSecondsPerDay;
  // The restart reads the record, so the changes above must be written into it first.
  DB().Serialize();
  RestartProxies();
  EXPECT_EQ(Progress(0), 0);
  EXPECT_EQ(Tasks().mDaliyRefreshTime, now);
  EXPECT_EQ(Tasks().WeekDatas.at(0).mProgress, 7);
  EXPECT_EQ(Tasks().DailyDatas.size(), static_cast<size_t>(AppConst::DailyTaskCount));
}

TEST_F(TaskTest, EventsAdvanceTheirConditions) {
  // The targets lie well above the expected counts, because an unclaimed task stops counting at
  // its target.
  Hold({Task(KillTarget, 10), Task(KillBoss, 10), Task(DestroyCar, 10), Task(Hurt, 10000000), Task(HitHead, 10),
        Task(GainGold, 10000), Task(PlayerLevel, 10)});
  Kill(EnemyType::Boss);
  Kill(EnemyType::Vehicle);
  Kill(EnemyType::Normal);
  Hit(999999, EBehurtType::head);
  Hit(1000000, EBehurtType::head);  // too big to be true: counts nothing
  Hit(5, EBehurtType::body);
  Grant(AppConst::GoldId, 300);
  DB().PlayerBaseProxy->CostGold(100);
  Events().Trigger(EventName::EVENT_GAME_LEVEL_UP, 7u, 4u);
  // All three kills count for the first task, but only one each for the boss and the car. Damage
  // is 999999 + 5 = 1000004, and the oversized hit is missing from the head count too. Spending
  // 100 gold takes nothing off the 300 gained, and the level event adds 7 - 4 = 3.
  const int expected[] = {3, 1, 1, 1000004, 1, 300, 3};
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(Progress(i), expected[i]) << i;
}

TEST_F(TaskTest, AClaimableTaskWaitsAndAClaimedOneKeepsCountingButPaysOnce) {
  Hold({Task(KillTarget, 2), Task(StageComplete, 1)});
  Kill(EnemyType::Normal);
  Kill(EnemyType::Normal);
  // One kill more than the target of 2: progress must stay at 2 while the reward waits.
  Kill(EnemyType::Normal);
  ASSERT_TRUE(Tasks().DailyDatas[0].IsAchieve());
  EXPECT_EQ(Progress(0), 2);

  // Row and gold are read before the claim, which pays and moves the task from index 0 to index 1.
  const TaskData& row = Tasks().DailyDatas[0].Row();
  const Decimal gold = DB().PlayerBaseProxy->Gold();
  Tasks().Claim(TaskType::Daily, 0, Vec3(0));
  Tasks().Claim(TaskType::Daily, 1, Vec3(0));  // now the claimed one, sorted last
  // The first claim has moved the stage task here, with progress 0 of 1, so this call must pay
  // nothing either.
  Tasks().Claim(TaskType::Daily, 0, Vec3(0));  // in progress
  ASSERT_EQ(row.rewards.front(), AppConst::GoldId);
  EXPECT_EQ(DB().PlayerBaseProxy->Gold(), gold + row.num.front());
  EXPECT_EQ(Tasks().DailyDatas[1].id, row.id);

  // Once claimed, the task counts past its target again: the raw value goes from 2 to 3, while
  // `Progress()` stays capped at 2.
  Kill(EnemyType::Normal);
  EXPECT_TRUE(Tasks().DailyDatas[1].IsComplete());
  EXPECT_EQ(Tasks().DailyDatas[1].mProgress, 3);
  EXPECT_EQ(Tasks().DailyDatas[1].Progress(), 2);
}

TEST_F(TaskTest, AnEventReachesEveryTaskThatTheListHeldWhenItCame) {
  // The claimed task stands first so that the kill also reorders the list: both kill tasks become
  // claimable and move ahead of it. Each of them must still receive the event exactly once,
  // although their places change.
  TaskProgressData claimed = Task(StageComplete);
  claimed.mIsComplete = 1;
  Hold({claimed, Task(KillTarget), Task(KillTarget)});
  Kill(EnemyType::Normal);
  // The claimed task counts as done together with the two claimable ones.
  EXPECT_EQ(Tasks().GetAchieveOrCompleteCount(TaskType::Daily), std::pair(3, 3));
  EXPECT_TRUE(Tasks().DailyDatas[0].IsAchieve() && Tasks().DailyDatas[1].IsAchieve());
  EXPECT_TRUE(Tasks().DailyDatas[2].IsComplete());
}

TEST_F(TaskTest, ASwapTakesThePressedTaskWhileItIsInProgress) {
  Tasks().DailyDatas[3] = Task(KillTarget, 50);
  const int before = Tasks().DailyDatas[3].id;
  // Some progress, but short of 50, keeps the task in progress; the swap must put another task in
  // the same place, starting from 0.
  Tasks().DailyDatas[3].mProgress = 1;
  Tasks().ReplaceSingleTask(TaskType::Daily, 3);
  EXPECT_NE(Tasks().DailyDatas[3].id, before);
  EXPECT_EQ(Tasks().DailyDatas[3].mProgress, 0);

  // Progress equal to the target makes the task claimable, and a swap must then leave it alone, so
  // that its reward isn't lost.
  Tasks().DailyDatas[2].mProgress = Tasks().DailyDatas[2].mMaxValue;
  const int claimable = Tasks().DailyDatas[2].id;
  Tasks().ReplaceSingleTask(TaskType::Daily, 2);
  EXPECT_EQ(Tasks().DailyDatas[2].id, claimable);
}

TEST_F(TaskTest, HalfAListDoneOffersSwaps) {
  struct Case {
    int done;
    bool offered;
  };
  for (const Case c : {Case{3, false}, Case{4, true}, Case{8, true}}) {
    for (size_t i = 0; i < Tasks().DailyDatas.size(); ++i) {
      TaskProgressData& task = Tasks().DailyDatas[i];
      // Each case rewrites the whole list, the first `done` tasks to their target and the rest to
      // 0, so no case builds on the one before.
      task.mProgress = static_cast<int>(i) < c.done ? task.mMaxValue : Decimal(0);
    }
    EXPECT_EQ(Tasks().CanReplace(TaskType::Daily), c.offered) << c.done;
  }
}

TEST_F(TaskTest, TheDailyBoxIsTakenOnceADay) {
  Hold({Task(KillTarget)});
  EXPECT_FALSE(Tasks().IsCanGetDailySupplyBox());
  // The task is finished but never claimed, which is enough for the box.
  Kill(EnemyType::Normal);
  EXPECT_TRUE(Tasks().IsCanGetDailySupplyBox());
  Tasks().GetDailySupplyBox();
  EXPECT_FALSE(Tasks().IsCanGetDailySupplyBox());
  EXPECT_TRUE(Tasks().IsGetTodaySupplyBox());

  // The time of the last box is moved back by a day instead of the clock moving forward, so the
  // held task stays done.
  DB().PlayerKVProxy->Set(PlayerKVProxy::KVKey::TaskDailySupplyBoxTime,
                          ToText(DateTimeUtil::GetTimeNow() - DateTimeUtil::kSecondsPerDay, "R"));
  EXPECT_TRUE(Tasks().IsCanGetDailySupplyBox());
  Hold({});
  EXPECT_TRUE(Tasks().IsTodayComplete()) << "an empty list is done";
}

TEST_F(TaskTest, StoredListsComeBackAndWhatCannotBeReadIsDropped) {
  const TaskList daily = Tasks().DailyDatas;
  // A fraction shows that progress isn't cut to a whole number on its way through the save.
  Tasks().DailyDatas[1].mProgress = Decimal::Parse("12.5");
  Tasks().DailyDatas[1].mIsComplete = 1;
  DB().Serialize();
  RestartProxies();
  ASSERT_EQ(Tasks().DailyDatas.size(), daily.size());
  EXPECT_EQ(Tasks().DailyDatas[1].mProgress, Decimal::Parse("12.5"));
  EXPECT_TRUE(Tasks().DailyDatas[1].IsComplete());

  // Entries are split at "|" and begin with id and progress. Only the first survives: the others
  // are empty, have an unknown id, a progress that is no number, or too few fields.
  PlayerRecord().DaliyTaskDataStr = "1001,3,0||999999,0,0|1002,x,0|1003,1";
  PlayerRecord().WeekTaskDataStr = "0";
  // Only the first time, the daily one, is given. The daily list is therefore kept as stored,
  // while the weekly list is drawn anew.
  PlayerRecord().TaskRefreshTime = std::to_string(DateTimeUtil::GetTimeNow());
  RestartProxies();
  ASSERT_EQ(Tasks().DailyDatas.size(), 1u);
  EXPECT_EQ(Tasks().DailyDatas[0].id, 1001);
  EXPECT_EQ(Progress(0), 3);
  EXPECT_EQ(Tasks().WeekDatas.size(), static_cast<size_t>(AppConst::WeekTaskCount)) << "its missing time is never";

  // One time far too large, one negative and one that is no number: each list is drawn again and
  // its time becomes now.
  PlayerRecord().TaskRefreshTime = "1e300|-5|x";
  RestartProxies();
  const double now = DateTimeUtil::GetTimeNow();
  EXPECT_EQ(std::vector({Tasks().mDaliyRefreshTime, Tasks().mWeekRefreshTime, Tasks().mMonthRefreshTime}),
            std::vector({now, now, now}))
      << "times off the calendar count as never";
}

}  // namespace
}  // namespace kestrow
