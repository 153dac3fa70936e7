/*
 * Shows one task list at a time, where rewards are claimed and tasks replaced or followed to their
 * place in the game. Opening, changing tab and renewal all pass through `RefreshTasks`, which
 * stores the shown type and redraws the box, the list and the countdown. A row looks its task up
 * by index in the list of the window's shown type, so that type has to be set before the list is
 * filled. Task events redraw the rows without the rest of that path. A looped timer, registered in
 * `OnShow` and cancelled in `OnHide`, keeps the countdown and starts the renewal.
 */
#include "ui/shop/tasks/task_win.h"

#include <algorithm>

#include "base/text/format.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/time/timer_manager.h"
#include "core/util/date_time_util.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/hall_jump.h"
#include "data/items/item_rules.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/item_rows.h"
#include "data/tables/shop_rows.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/widgets.h"
#include "platform/ads/player_pop_ads_proxy.h"
#include "platform/ads/player_video_proxy.h"
#include "platform/shop/player_task_proxy.h"
#include "ui/common/items/item_picture.h"

namespace kestrow {
namespace {

constexpr int kRewardCells = 2;
constexpr int kLessonStep = 3;
constexpr float kListWidth = 580, kDailyListHeight = 621, kLongListHeight = 761;

PlayerTaskProxy& Tasks() { return *DB().PlayerTaskProxy; }

/// One task: its text, rewards and progress, and what can be done with it.
class TaskItemView : public LoopItemView {
 public:
  void UpdateData(int index) override {
    const TaskList* list = Tasks().GetDatasByType(GetWindow<TaskWin>()->ShownType());
    // With no list, or an index past its end, the row keeps what it showed before.
    if (!list || index >= std::ssize(*list)) return;
    const TaskProgressData& task = (*list)[static_cast<size_t>(index)];
    mType = task.Type;
    mId = task.id;
    const TaskData& row = task.Row();
    nameText->SetText(Format(LanguageUtil::GetLanguage(row.taskDescribe), task.MaxValue()));
    for (int i = 0; i < kRewardCells; ++i) {
      // A cell needs both an item and a count: with two items but one number only the first cell
      // shows. Rewards beyond the second are not drawn.
      const bool has = i < std::ssize(row.rewards) && i < std::ssize(row.num);
      mRewardCells[i].SetActive(has);
      mRewards[i].Show(has ? row.rewards[static_cast<size_t>(i)] : 0);
      mRewardCounts[i]->SetText(
          has ? Format(LanguageUtil::GetLanguage("SignRewardCount_01"), row.num[static_cast<size_t>(i)]) : "");
    }
    // A task without a target reads as full, which also avoids dividing by zero; 3 of 12 gives
    // 0.25.
    progresSlider->SetValue(task.MaxValue().ToFloat() > 0 ? task.Progress().ToFloat() / task.MaxValue().ToFloat() : 1);
    // Whole units only, so that a count just short of its target never reads as reached.
    progressText->SetText(Format("{0}/{1}", task.Progress().Floor(), task.MaxValue()));
    // Going and replacing are offered only for an unfinished task with a link. An unfinished task
    // whose `linkTo` is 0 shows none of the four controls below.
    const bool isDoing = !task.IsAchieve() && !task.IsComplete();
    const bool canGo = isDoing && row.linkTo != 0;
    goButton.SetActive(canGo);
    getButton.SetActive(task.IsAchieve());
    completeButton.SetActive(task.IsComplete());
    ReplaceButton.SetActive(canGo && Tasks().CanReplace(task.Type));
    mLink = static_cast<JumpType>(row.linkTo);
  }

 private:
  void OnCreate() override {
    // The link, type and index are read at the tap, not when the handler is added, so a row
    // redrawn for another task acts on that one.
    goButton->OnClick.Add(this, [this] {
      LogicUtil::OnJump(mLink);
      GetWindow<TaskWin>()->Hide();
    });
    getButton->OnClick.Add(this, [this] { Tasks().Claim(mType, Index(), getButton.GetNode()->Position()); });
    ReplaceButton->OnClick.Add(this, &TaskItemView::OnClickNextButton);
  }

  /// The video may answer after the list was sorted again: the pressed task is found by its id.
  void OnClickNextButton() {
    // Copied because the row may show another task by the time the video answers; the callback
    // therefore does not capture the row.
    const TaskType type = mType;
    const int id = mId, index = Index();
    DB().PlayerVideoProxy->ShowVideo(EVideoType::Task, [type, id, index] {
      const TaskList* list = Tasks().GetDatasByType(type);
      if (!list) return;
      const auto isIt = [id](const TaskProgressData& task) {
        // A task that was achieved or completed in the meantime no longer matches, so nothing is
        // replaced.
        return task.id == id && !task.IsAchieve() && !task.IsComplete();
      };
      // The old place is tried first, then the whole list. If the task was pressed at index 4 and
      // now stands at 1, the check at 4 fails and the search gives 1.
      int at = index;
      if (at >= std::ssize(*list) || !isIt((*list)[static_cast<size_t>(at)])) {
        const auto found = std::ranges::find_if(*list, isIt);
        if (found == list->end()) return;
        at = static_cast<int>(found - list->begin());
      }
      Tasks().ReplaceSingleTask(type, at);
      // `RedrawRows` uses the window's widgets, so it runs only while they are bound. It redraws
      // the list shown now, which may be of another type than the replaced task.
      if (TaskWin* window = GetWindow<TaskWin>(); window->IsBindUI()) window->RedrawRows();
    });
  }

  // What the last `UpdateData` drew; the button handlers act on these.
  TaskType mType = TaskType::None;
  int mId = 0;
  JumpType mLink = JumpType::None;
  Widget<Text> nameText{this, "nameText"};
  Widget<Node> mRewardCells[kRewardCells] = {{this, "Reward0"}, {this, "Reward1"}};
  ItemPicture mRewards[kRewardCells] = {ItemPicture(this, "Reward0"), ItemPicture(this, "Reward1")};
  Widget<Text> mRewardCounts[kRewardCells] = {{this, "Reward0/CountText"}, {this, "Reward1/CountText"}};
  Widget<Button> goButton{this, "goButton"};
  Widget<Button> getButton{this, "getButton"};
  Widget<Node> completeButton{this, "completeButton"};
  Widget<Slider> progresSlider{this, "progresSlider"};
  Widget<Text> progressText{this, "progressText"};
  Widget<Button> ReplaceButton{this, "ReplaceButton"};
};

}  // namespace

struct TaskBhvr : UIBehavior {
  Widget<Toggle> DailyToggle{this, "DailyToggle"};
  Widget<Toggle> WeekToggle{this, "WeekToggle"};
  Widget<Toggle> MonthToggle{this, "MonthToggle"};
  Widget<Text> RefreshText{this, "RefreshText"};
  Widget<LoopList> LoopVerticalScroll{this, "LoopVerticalScroll"};
  Widget<Node> DailySupplyBoxRoot{this, "DailySupplyBoxRoot"};
  Widget<Text> DailySupplyBoxCount{this, "DailySupplyBoxCount"};
  Widget<Button> DailySupplyBoxButton{this, "DailySupplyBoxButton"};
  Widget<Node> DoingSupplyBoxRoot{this, "DoingSupplyBoxRoot"};
  Widget<Node> CompleteSupplyBoxRoot{this, "CompleteSupplyBoxRoot"};
  Widget<Node> SupplyBoxAnimation{this, "SupplyBoxAnimation"};
  Widget<Image> TaskBoxIcon{this, "TaskBoxIcon"};
  Widget<Button> CloseButton{this, "CloseButton"};
};

KESTROW_COMPONENT(TaskItemView);
KESTROW_COMPONENT(TaskBhvr);
KESTROW_WINDOW(TaskWin, Task);

// The type is stored before `Show` because `OnShow` reads it. `OnShow` also clears it, so it holds
// for one opening only.
void TaskWin::ShowByType(TaskType type) {
  mToTaskType = type;
  Show();
}

EventTable TaskWin::ListenEvents() {
  return {{EventName::EVENT_TASK_ACHIEVE, {this, &TaskWin::OnTaskDataChange}},
          {EventName::EVENT_TASK_COMPLETE, {this, &TaskWin::OnTaskDataChange}}};
}

void TaskWin::OnSetBehavior() {
  TaskBhvr& view = *mUIRes();
  const auto onTab = [this](Widget<Toggle>& toggle, TaskType type) {
    toggle->OnValueChanged.Add(this, [this, type](bool isOn) {
      // The tab being turned off is ignored, so that only the newly chosen one draws its list.
      if (isOn) RefreshTasks(type);
    });
  };
  onTab(view.DailyToggle, TaskType::Daily);
  onTab(view.WeekToggle, TaskType::Week);
  onTab(view.MonthToggle, TaskType::Month);
  view.DailySupplyBoxButton->OnClick.Add(this, &TaskWin::OnClickGetSupplyBox);
  view.CloseButton->OnClick.Add(this, &TaskWin::OnClickClose);
}

void TaskWin::OnShow() {
  Window::OnShow();
  TaskBhvr& view = *mUIRes();
  mTimer = TimerManager::Instance().Register(1, [this] { OnTick(); }, {.isLooped = true, .owner = this});
  const TaskType first = Tasks().GetFirstViewType();
  // The asked type wins, then the one `GetFirstViewType` names, then daily. The result is thus
  // never `None`, which would give index -1 into the tabs below.
  const TaskType type = mToTaskType != TaskType::None ? mToTaskType : first != TaskType::None ? first : TaskType::Daily;
  mToTaskType = TaskType::None;
  // The order must follow the enum: the index `type - 1` relies on daily, week and month being 1,
  // 2 and 3.
  Widget<Toggle>* tabs[] = {&view.DailyToggle, &view.WeekToggle, &view.MonthToggle};
  // All tabs are cleared first, so the one from the last showing does not stay on. Setting them
  // silently keeps `OnValueChanged` from drawing the list in addition to the call below.
  for (Widget<Toggle>* tab : tabs) (*tab)->SetOnSilently(false);
  (*tabs[static_cast<int>(type) - 1])->SetOnSilently(true);
  RefreshTasks(type);
  if (const ItemBaseData* box = Tables().CfgItemBase[AppConst::TaskChest])
    UITools::FillIcon(box->icon, view.TaskBoxIcon.Get());
}

void TaskWin::OnOpenAniComplete() {
  Window::OnOpenAniComplete();
  // The task lesson's last step: a word about the window, ended by a tap anywhere.
  GuideOptions options;
  options.handRotation = GuideHandRotation::TopToBottom;
  options.clickBgAction = [] { DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::NewTask, kLessonStep); };
  DB().PlayerGuideProxy->TryActiveGuideStep(GuideType::NewTask, kLessonStep, {}, options);
}

void TaskWin::OnHide() {
  mTimer.Cancel();
  Window::OnHide();
}

void TaskWin::RefreshTasks(TaskType type) {
  TaskBhvr& view = *mUIRes();
  // Set before anything else, as the calls below and the rows read it.
  mCurViewType = type;
  // Lets the ad button be reported once more for the list now being shown.
  mIsAlreadyCheckAdShow = false;
  CheckAdShow();
  UpdateDailySupplyBox();
  // Needed before `OnTick` at the end, which works out the countdown from it.
  mNextRefreshTime = Tasks().GetNextRefreshTime(type);
  view.LoopVerticalScroll.GetNode()->GetComponent<UiRect>()->SetSize(
      {kListWidth, type == TaskType::Daily ? kDailyListHeight : kLongListHeight});
  view.LoopVerticalScroll->RefillWith(Tasks().GetDatasByType(type)->size());
  OnTick();
}

void TaskWin::OnTick() {
  // `RefreshTasks` ends by calling `OnTick` again, so `CheckTaskValid` must leave this type no
  // longer due, or the two would call each other without end.
  if (Tasks().IsDue(mCurViewType)) {
    Tasks().CheckTaskValid();
    RefreshTasks(mCurViewType);
    return;
  }
  // Held at zero, so a moment already past does not show as negative time.
  const double left = std::max(0.0, mNextRefreshTime - DateTimeUtil::GetTimeNow());
  mUIRes()->RefreshText->SetText(
      Format(LanguageUtil::GetLanguage("TaskRefreshTime"), DateTimeUtil::SecondToStringForDay(left)));
}

void TaskWin::CheckAdShow() {
  if (mIsAlreadyCheckAdShow) return;
  const auto [done, all] = Tasks().GetAchieveOrCompleteCount(mCurViewType);
  // From half the tasks done, rounded down, until all are: with 5 tasks that is 2 to 4. An empty
  // list never qualifies. The flag limits the report to one for each `RefreshTasks`.
  if (done < all && done >= all / 2) {
    StatisticsTools::TriggerAdButtonShow(EVideoType::Task);
    mIsAlreadyCheckAdShow = true;
  }
}

void TaskWin::UpdateDailySupplyBox() {
  TaskBhvr& view = *mUIRes();
  const auto [done, all] = Tasks().GetAchieveOrCompleteCount(TaskType::Daily);
  const bool canTake = Tasks().IsCanGetDailySupplyBox();
  view.DailySupplyBoxCount->SetText(Format("{0}/{1}", done, all));
  view.DailySupplyBoxButton.SetActive(canTake);
  // When the day is complete but the box not yet taken, both of these roots are hidden.
  view.DoingSupplyBoxRoot.SetActive(!Tasks().IsTodayComplete());
  view.CompleteSupplyBoxRoot.SetActive(Tasks().IsGetTodaySupplyBox() && Tasks().IsTodayComplete());
  view.DailySupplyBoxRoot.SetActive(mCurViewType == TaskType::Daily);
  // Switched off first, so that an animation already showing is activated anew.
  view.SupplyBoxAnimation.SetActive(false);
  view.SupplyBoxAnimation.SetActive(canTake);
}

// Only the type matters here, which is why `RedrawRows` can pass 0 as the id. A daily change
// updates the box even while another tab is shown.
void TaskWin::OnTaskDataChange(int, TaskType type) {
  if (type == mCurViewType) {
    mUIRes()->LoopVerticalScroll->SetCount(static_cast<int>(Tasks().GetDatasByType(type)->size()));
    mUIRes()->LoopVerticalScroll->Refresh();
    CheckAdShow();
  }
  if (type == TaskType::Daily) UpdateDailySupplyBox();
}

void TaskWin::RedrawRows() { OnTaskDataChange(0, mCurViewType); }

void TaskWin::OnClickGetSupplyBox() {
  // Asked again at the tap, since the button shows only the state at its last redraw.
  if (!Tasks().IsCanGetDailySupplyBox()) return;
  LogicUtil::AddItem(AppConst::TaskChest, 1, StatisticsTools::ResouceChangeReason::Task);
  Tasks().GetDailySupplyBox();
  UpdateDailySupplyBox();
}

void TaskWin::OnClickClose() {
  const auto [done, all] = Tasks().GetAchieveOrCompleteCount(TaskType::Daily);
  // Counted by the daily tasks whichever tab is open: with 6 of them, closing at 3 to 5 done
  // counts. Leaving by a row's go button calls `Hide` directly and does not count.
  if (done < all && done >= all / 2) DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::DailyTaskChange);
  Hide();
}

}  // namespace kestrow
