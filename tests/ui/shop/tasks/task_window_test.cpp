// The task window, by touch.

#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "data/items/player_base_proxy.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/shop_rows.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/layout/ui_rect.h"
#include "platform/shop/player_task_proxy.h"
#include "support/game/player_data_test.h"
#include "ui/hall/hall_fixture.h"
#include "ui/shop/sections/hall_shop_view.h"
#include "ui/shop/tasks/task_win.h"

namespace kestrow {
namespace {

class TaskWindowTest : public HallFixture {
 protected:
  void SetUp() override {
    Enter(1002001);
    // The flag stands for a finished task tutorial, so the button is there without playing the
    // lesson.
    DB().PlayerKVProxy->SetFlag(PlayerKVProxy::KVKey::IsShowUnlockTask);
    // Leaves the chapter tab and returns to it, so that it is shown anew with the flag set.
    GetWindow<HallWin>()->JumpChildView(HallChildViewType::Equip);
    GetWindow<HallWin>()->JumpChildView(HallChildViewType::Chapter);
    Drive().Wait(0.5f);
  }

  static PlayerTaskProxy& Tasks() { return *DB().PlayerTaskProxy; }
  /// Brings a task to its target, and reports it as the counting does.
  static void Reach(TaskList& list, size_t index) {
    TaskProgressData& task = list.at(index);
    // Progress equal to the maximum is exactly the target, and the event then tells the listeners,
    // which a bare change of the field would not do.
    task.mProgress = task.mMaxValue;
    Events().Trigger(EventName::EVENT_TASK_ACHIEVE, task.id, task.Type);
  }
  /// Leaves the daily list with one task that has a go target, and a second that has none (every daily task has one,
  /// so that one is borrowed from another list).
  static void TwoDailyTasks() {
    TaskList daily;
    // Two passes fix the order: the task with a go target lands at index 0 and the one without at
    // index 1. The checks on the list's size stop each pass after its first match. If the first
    // finds nothing, the second adds nothing either, and the assertion below catches it.
    for (const auto& [id, row] : Tables().CfgTask.Dic) {
      if (row.taskType == 1 && row.linkTo != 0 && daily.empty()) daily.emplace_back(row, TaskType::Daily);
    }
    for (const auto& [id, row] : Tables().CfgTask.Dic) {
      if (row.linkTo == 0 && daily.size() == 1) daily.emplace_back(row, TaskType::Daily);
    }
    ASSERT_EQ(daily.size(), 2u);
    Tasks().DailyDatas = daily;
  }
};

TEST_F(TaskWindowTest, OpensOnTheFirstListWithARewardAndPaysAClaimOnce) {
  TwoDailyTasks();
  // No daily task is finished, so the weekly list is the first with a reward. The task is reached
  // at index 2 on purpose, to see it brought to the front.
  Reach(Tasks().WeekDatas, 2);
  Run("tap TaskButton\nwait 1");
  ASSERT_TRUE(Drive().IsShown("TaskWin"));
  EXPECT_EQ(GetWindow<TaskWin>()->ShownType(), TaskType::Week);
  EXPECT_FALSE(Shown("DailySupplyBoxRoot")) << "only on the daily tab";

  const Decimal gold = DB().PlayerBaseProxy->Gold();
  // Read after the window has opened, when the claimable task is expected at index 0. It must also
  // be read before the claim, which moves that task to the end.
  const TaskData& row = Tasks().WeekDatas.at(0).Row();
  Run("tap getButton\nwait 2");
  EXPECT_FALSE(Shown("getButton"));
  EXPECT_TRUE(Tasks().WeekDatas.back().IsComplete()) << "claimed tasks go last";
  Decimal paid;
  // A row's rewards and amounts run in parallel, and only the gold ones are added up. With rewards
  // of 500 gold and 20 of something else, paid is 500.
  for (size_t i = 0; i < row.rewards.size(); ++i) paid += row.rewards[i] == AppConst::GoldId ? row.num[i] : 0;
  EXPECT_EQ(DB().PlayerBaseProxy->Gold(), gold + paid);

  Run("tap DailyToggle\nwait 0.5");
  EXPECT_TRUE(Shown("DailySupplyBoxRoot"));
  // The weekly claim must not count towards the daily box, so it still stands at none of two.
  EXPECT_EQ(TextOf("DailySupplyBoxCount"), "0/2");
  EXPECT_FALSE(Shown("DailySupplyBoxButton"));
  Run("tap CloseButton\nwait 1");
  EXPECT_FALSE(Drive().IsShown("TaskWin"));
}

TEST_F(TaskWindowTest, HalfTheDayDoneOffersSwapsOnlyWhereThereIsAWayToGo) {
  TwoDailyTasks();
  Run("tap TaskButton\nwait 1");
  EXPECT_TRUE(Shown("goButton"));
  EXPECT_FALSE(Shown("ReplaceButton")) << "none of two is done";
  // Closed before the list is changed, so that the window reads the new order when it opens again.
  GetWindow<TaskWin>()->Hide();
  Drive().Wait(1);

  // One done of two: the other, which has a go target, can be swapped.
  std::swap(Tasks().DailyDatas[0], Tasks().DailyDatas[1]);
  // After the swap, index 0 holds the task without a go target. Finishing it makes one of two,
  // which is half the day, and leaves open the task that has somewhere to go.
  Reach(Tasks().DailyDatas, 0);
  Run("tap TaskButton\nwait 1");
  EXPECT_TRUE(Shown("ReplaceButton"));
  EXPECT_EQ(TextOf("DailySupplyBoxCount"), "1/2");
}

TEST_F(TaskWindowTest, TheDailyBoxIsTakenOnceTheDayIsDone) {
  TwoDailyTasks();
  // Both tasks are finished but neither is claimed: reaching the targets is enough for the box.
  Reach(Tasks().DailyDatas, 0);
  Reach(Tasks().DailyDatas, 1);
  EXPECT_TRUE(Shown("TaskRedPoint"));
  Run("tap TaskButton\nwait 1\ntap DailySupplyBoxButton\nwait 1");
  EXPECT_TRUE(Tasks().IsGetTodaySupplyBox());
  // Taking the box also ends the right to it, so it cannot be taken twice in a day.
  EXPECT_FALSE(Tasks().IsCanGetDailySupplyBox());
}

TEST_F(TaskWindowTest, ARowWritesItsTargetProgressAndRewardsInFullDigits) {
  TaskList month;
  for (const auto& [id, row] : Tables().CfgTask.Dic) {
    if (row.taskType == 3 && row.conditionType == static_cast<int>(TaskCondition::Hurt))
      month.emplace_back(row, TaskType::Month);
  }
  // These assertions pin the table's values, because the texts expected below are written out from
  // them.
  ASSERT_EQ(month.size(), 1u);
  ASSERT_EQ(month[0].MaxValue(), 1'000'000);
  ASSERT_EQ(month[0].Row().num, (std::vector<int>{50'000, 150}));
  // Makes 999999.5, just half a point short. Rounding would show 1000000 and look finished, so the
  // fraction has to be cut off to give 999999.
  month[0].mProgress = Decimal(9'999'995) / 10;
  Tasks().MonthDatas = month;
  GetWindow<TaskWin>()->ShowByType(TaskType::Month);
  Drive().Wait(1);
  EXPECT_EQ(TextOf("nameText"), "Deal 1000000 damage in total");
  EXPECT_EQ(TextOf("progressText"), "999999/1000000") << "a count short of its target never reads as reached";
  EXPECT_EQ(Shown("Reward0")->Find("CountText")->GetComponent<Text>()->GetText(), "x50000");
  EXPECT_EQ(Shown("Reward1")->Find("CountText")->GetComponent<Text>()->GetText(), "x150");
}

/// A player of the dam, where the tasks open, with the Patrol and the shop's free diamonds long unlocked.
class TaskGoTest : public HallFixture {
 protected:
  void SetUp() override {
    Enter(1005001);
    CloseSignIn();
  }
};

TEST_F(TaskGoTest, EarningAndWatchingTasksGoWhereTheGoldAndTheVideosAre) {
  struct Case {
    TaskCondition condition;
    HallChildViewType tab;
    const char* section;  // in the shop, at the top of its scroll
  };
  const Case cases[] = {
      {TaskCondition::GainGold, HallChildViewType::Task, nullptr},
      {TaskCondition::WatchVideo, HallChildViewType::Shop, "FreeDiamondSection"},
      {TaskCondition::GainDiamond, HallChildViewType::Shop, "FreeDiamondSection"},
  };
  for (const Case& task : cases) {
    SCOPED_TRACE(static_cast<int>(task.condition));
    TaskList daily;
    // Only the first row with the condition is taken, which leaves a single task in the daily list
    // and so a single go button to tap.
    for (const auto& [id, row] : Tables().CfgTask.Dic) {
      if (row.conditionType == static_cast<int>(task.condition)) {
        daily.emplace_back(row, TaskType::Daily);
        break;
      }
    }
    ASSERT_EQ(daily.size(), 1u);
    DB().PlayerTaskProxy->DailyDatas = daily;
    // The round before ended on another tab, so each one goes back to the chapter tab, where the
    // task button is tapped.
    Hall().JumpChildView(HallChildViewType::Chapter);
    Run("wait 0.5\n tap TaskButton\n wait 1\n tap goButton\n wait 1");
    EXPECT_FALSE(Drive().IsShown("TaskWin"));
    EXPECT_EQ(Hall().CurChildViewType(), task.tab);
    // The gold task leads to a tab outside the shop, so there is no section whose place could be
    // checked.
    if (!task.section) continue;
    const Ref<Node> shop = Hall().GetChildView(HallChildViewType::Shop)->GetNode();
    const auto top = [](const Ref<Node>& node) { return node->GetComponent<UiRect>()->ScreenBounds().max.y; };
    // Equal top edges, within one unit, show that the shop was scrolled to the section and not
    // merely opened.
    EXPECT_NEAR(top(shop->FindDescendant(task.section)), top(shop->FindDescendant("ScrollView")), 1);
  }
}

}  // namespace
}  // namespace kestrow
