/*
 * Builds the event list when the choice window shows and hands the picked event on to the event's
 * own window. OnShow collects the ids and gives them to the loop list, whose cells look up the
 * table row by id and draw it open or closed. A tap on an open cell comes back to the window
 * through Enter, which records the choice in PlayerActivityProxy::Chosen() for the next window to
 * read.
 */
#include "ui/activity/event_choice_win.h"

#include "core/language/language_util.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/activity/player_activity_proxy.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/widgets.h"
#include "ui/activity/event_win.h"

namespace kestrow {
namespace {

// Offered and completed in the same cell, so both calls must name the same step.
constexpr int kEnterStep = 3;
constexpr float kCellGuideDelay = 0.1f;
// The event list's authored cards (the choice window's layout).
constexpr float kEventCardHeight = 300, kEventCardGap = 12, kEventListPadding = 10, kEventListHeight = 640;

PlayerActivityProxy& Activities() { return *DB().PlayerActivityProxy; }

/// An event of the choice, and whether it runs now.
struct ActiveItem {
  int mid = 0;
  bool misShow = false;
};

class MiniGameStageView : public LoopItemView {
 public:
  void UpdateData(int) override {
    const std::optional<ActiveItem> item = GetData<ActiveItem>();
    const ActivityBaseData* row = item ? Tables().CfgActivityBase.Find(item->mid) : nullptr;
    // An id without a table row hides the cell, and the fields of the cell's last row are left as
    // they were.
    GetNode()->SetActive(row != nullptr);
    if (!row) return;
    mId = item->mid;
    IsOpen = item->misShow;
    UITools::FillIcon(LanguageUtil::GetLanguage(row->activityNameIcon), MiniGameTitle.Get());
    UITools::FillIcon(row->titleIcon, BgIcon.Get());
    MiniGameName->SetText(LanguageUtil::GetLanguage(row->acyivityName));
    MiniGameOpen.SetActive(IsOpen);
    RedPoint.SetActive(IsOpen);
    MiniGameClose.SetActive(!IsOpen);
    UITools::SetImageGray(BgIcon.Get(), !IsOpen);
    EnterGameButton.SetActive(IsOpen);
    // IsOpen is read when the delay ends, so a cell that has been refilled as closed by then
    // offers no guide step.
    After(Seconds(kCellGuideDelay), [this] {
      if (IsOpen)
        DB().PlayerGuideProxy->TryActiveGuideStep(GuideType::Activity, kEnterStep, {EnterGameButton.GetNode()});
    });
  }

 private:
  void OnActive() override {
    EnterGameButton->OnClick.Add(this, [this] {
      if (!IsOpen) return;
      DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Activity, kEnterStep);
      GetWindow<MiniGameChangeWin>()->Enter(mId);
    });
  }
  // Undoes OnActive, so a cell that sleeps and wakes does not gather a second handler.
  void OnSleep() override { EnterGameButton->OnClick.Clear(); }

  int mId = 0;
  bool IsOpen = false;
  Widget<Node> MiniGameOpen{this, "MiniGameOpen"};
  Widget<Node> MiniGameClose{this, "MiniGameClose"};
  Widget<Image> MiniGameTitle{this, "MiniGameTitle"};
  Widget<Text> MiniGameName{this, "MiniGameName"};
  Widget<Image> BgIcon{this, "BgIcon"};
  Widget<Button> EnterGameButton{this, "EnterGameButton"};
  Widget<Node> RedPoint{this, "RedPoint"};
};

}  // namespace

struct MiniGameChangeBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<LoopList> CorpseGame1{this, "CorpseGame1"};
};

KESTROW_COMPONENT(MiniGameStageView);
KESTROW_COMPONENT(MiniGameChangeBhvr);
KESTROW_WINDOW(MiniGameChangeWin, MiniGameChange);

void MiniGameChangeWin::OnSetBehavior() {
  mUIRes()->CloseButton->OnClick.Add(this, [this] { Hide(); });
}

void MiniGameChangeWin::OnShow() {
  Window::OnShow();
  // Each show lists each event once: the list is made anew.
  std::vector<ActiveItem> items;
  const std::vector<int> running = Activities().GetRunningActives();
  for (const int id : running) items.push_back({id, true});
  const int weekDay = PlayerActivityProxy::TodayWeekDay();
  for (const auto& [id, row] : Tables().CfgActivityBase.Dic) {
    const bool isDue = std::ranges::find(row.weekTime, weekDay) != row.weekTime.end();
    // A closed card needs three things: no festival row, not due today, and not already listed as
    // running. A weekday event that is due but not running is therefore left out altogether.
    if (!row.festivalActivity && !isDue && std::ranges::find(running, id) == running.end())
      items.push_back({id, false});
  }
  // The well is as tall as its cards, up to its authored two, so a lone event leaves no empty half.
  const float height = kEventCardHeight * static_cast<float>(std::max<size_t>(1, items.size())) +
                       kEventCardGap * static_cast<float>(std::max<size_t>(1, items.size()) - 1) +
                       2 * kEventListPadding;
  mUIRes()->CorpseGame1->ShowRows(std::move(items));
  // One card gives 300 + 20 = 320 and two give 600 + 12 + 20 = 632, while three would need 944 and
  // are held to 640. An empty list is sized as one card, which also keeps size() - 1 from wrapping
  // round. The height is worked out before the rows are moved away.
  mUIRes()->CorpseGame1->GetComponent<UiRect>()->SetHeight(std::min(height, kEventListHeight));
}

void MiniGameChangeWin::Enter(int activityId) {
  const ActivityBaseData* row = Tables().CfgActivityBase.Find(activityId);
  if (!row) return;
  // Set before Show, as the event window finds its title, art and row through this choice.
  PlayerActivityProxy::Chosen() = {activityId, row->chapterId};
  GetWindow<SpringFestivalWin>()->Show();
  Hide();
}

}  // namespace kestrow
