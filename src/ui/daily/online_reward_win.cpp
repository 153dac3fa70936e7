/*
 * Shows the rewards for time spent online and passes claims on to the online proxy. `RefreshUI`
 * hands each row its index; the row looks up its table entry and state, sets its buttons and keeps
 * the state for the window to read. A claim does not redraw anything directly: the rows change
 * when `EVENT_REFRESH_ONLINE_REWARD` brings `RefreshUI` round again. A one-second timer keeps the
 * time text moving until the maximum is reached. Opening and closing the window also feed the
 * pop-up ads proxy when a reward is waiting.
 */
#include "ui/daily/online_reward_win.h"

#include "base/text/format.h"
#include "core/analytics/statistics_tools.h"
#include "core/language/language_util.h"
#include "core/time/timer_manager.h"
#include "core/util/date_time_util.h"
#include "data/game_db.h"
#include "data/items/base_item.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/widgets.h"
#include "platform/ads/player_pop_ads_proxy.h"
#include "platform/daily/player_daily_online_proxy.h"
#include "ui/common/items/loop_item_base_view.h"

namespace kestrow {
namespace {

constexpr int kCells = 3;

PlayerDailyOnlineProxy& Online() { return *DB().PlayerDailyOnlineProxy; }

// The lights, the pop-up ad and the count on closing share this test, so a new claimable state has
// to be added here as well as to the buttons.
bool IsClaimable(OnlineRewardState state) {
  return state == OnlineRewardState::CanGetReward || state == OnlineRewardState::CanGetExtraReward;
}

}  // namespace

/// One reward of the five.
class OnlineRewardItem : public UIComponent {
 public:
  void ShowItem(int index, bool isHighlight) {
    mIndex = index;
    const OnlineRewardData& row = Tables().CfgOnlineReward.At(PlayerDailyOnlineProxy::GetOnlineIdByIndex(index));
    const OnlineRewardState state = Online().GetRewardStateByIndex(index);
    for (int k = 0; k < kCells; ++k) {
      // A cell needs both an item and a count. A row with three items but two counts fills two
      // cells and hides the third.
      const bool has = static_cast<size_t>(k) < row.items.size() && static_cast<size_t>(k) < row.Counts.size();
      ItemsList[k].SetActive(has);
      LightList[k].SetActive(has && IsClaimable(state));
      if (has) ItemsList[k]->UpdateData(BaseItem{row.items[k], Decimal(row.Counts[k])});
    }
    TitleText->SetText(LanguageUtil::GetLanguage(row.title));
    NoticeText->SetText(LanguageUtil::GetLanguage(row.desc));
    // `IsAnyRowClaimable` and `CheckTDInfo` read this copy, so they see the state as of the last
    // `ShowItem`, not the proxy's present one.
    State = state;
    using enum OnlineRewardState;
    // The single and double buttons appear together as two ways to take the same reward, and the
    // extra button replaces them in its own state.
    SingleButton.SetActive(state == CanGetReward);
    DoubleButton.SetActive(state == CanGetReward);
    ExtraButton.SetActive(state == CanGetExtraReward);
    ImageGetAll.SetActive(state == GetAll);
    NoticeText.SetActive(state == Lock);
    LockBackground.SetActive(state == Lock);
    Highlight.SetActive(isHighlight);
  }

  void OnClickSingleButton() { Claim(SingleButton, false); }
  void OnClickDoubleButton() { Claim(DoubleButton, true); }
  void OnClickExtraButton() { Claim(ExtraButton, false); }

  OnlineRewardState State = OnlineRewardState::Lock;

 protected:
  // Handlers are added on enabling and removed on disabling, in matching pairs. Without the
  // removal, a row enabled twice would send two claims for one tap.
  void OnEnable() override {
    SingleButton->OnClick.Add(this, &OnlineRewardItem::OnClickSingleButton);
    DoubleButton->OnClick.Add(this, &OnlineRewardItem::OnClickDoubleButton);
    ExtraButton->OnClick.Add(this, &OnlineRewardItem::OnClickExtraButton);
  }
  void OnDisable() override {
    SingleButton->OnClick.Remove({this, &OnlineRewardItem::OnClickSingleButton});
    DoubleButton->OnClick.Remove({this, &OnlineRewardItem::OnClickDoubleButton});
    ExtraButton->OnClick.Remove({this, &OnlineRewardItem::OnClickExtraButton});
  }

 private:
  // The proxy gets the world centre of the button used, along with the row's index, so `mIndex`
  // must have been set by `ShowItem` before a claim.
  void Claim(const Widget<Button>& button, bool isDouble) {
    Online().GetOnlineReward(mIndex, button->GetComponent<UiRect>()->WorldCenter(), isDouble);
  }

  Widget<Text> TitleText{this, "TitleText"};
  Widget<Text> NoticeText{this, "NoticeText"};
  Widgets<LoopItemBaseView> ItemsList{this, "Item", kCells};
  Widgets<Node> LightList{this, "Light", kCells};
  Widget<Button> SingleButton{this, "SingleButton"};
  Widget<Button> DoubleButton{this, "DoubleButton"};
  Widget<Button> ExtraButton{this, "ExtraButton"};
  Widget<Node> ImageGetAll{this, "ImageGetAll"};
  Widget<Node> Highlight{this, "Highlight"};
  Widget<Node> LockBackground{this, "LockBackground"};
  int mIndex = 0;
};

struct OnlineRewardBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  // A row's place in this list is the index given to the proxy, and the marker at the same place
  // belongs to it.
  Widgets<OnlineRewardItem> OnlineRewardItems{this, "Row", PlayerDailyOnlineProxy::SlotCount};
  Widgets<Node> Markers{this, "Marker", PlayerDailyOnlineProxy::SlotCount};
  Widget<Text> OnlineTimeText{this, "OnlineTimeText"};
  Widget<Text> TodayDateText{this, "TodayDateText"};
};

KESTROW_COMPONENT(OnlineRewardItem);
KESTROW_COMPONENT(OnlineRewardBhvr);
KESTROW_WINDOW(OnlineRewardWin, OnlineReward);

EventTable OnlineRewardWin::ListenEvents() {
  return {{EventName::EVENT_REFRESH_ONLINE_REWARD, {this, &OnlineRewardWin::RefreshUI}}};
}

void OnlineRewardWin::OnSetBehavior() {
  mUIRes()->CloseButton->OnClick.Add(this, &OnlineRewardWin::OnClickCloseButton);
}

void OnlineRewardWin::OnShow() {
  UIWindow::OnShow();
  // The rows must be filled before `CheckTDInfo` looks for a claimable one. On a first opening
  // they would otherwise still hold their initial `Lock`, and none would be found.
  RefreshUI();
  CheckTDInfo();
}

void OnlineRewardWin::OnHide() {
  UIWindow::OnHide();
  mTimer.Cancel();
}

void OnlineRewardWin::RefreshUI() {
  // The refresh event can also arrive when there is no view to write into.
  if (!Behavior()) return;
  OnlineRewardBhvr& view = *mUIRes();
  const int highlight = Online().GetCurHighlightRewardIndex();
  for (int i = 0; i < PlayerDailyOnlineProxy::SlotCount; ++i) {
    view.OnlineRewardItems[i]->ShowItem(i, i == highlight);
    view.Markers[i].SetActive(i == highlight);
  }
  // Each refresh starts its own looped timer, so the previous one has to stop first, or they would
  // pile up. When all rewards are taken, no new one starts.
  mTimer.Cancel();
  if (Online().IsAllRewardGet()) {
    view.OnlineTimeText->SetText(LanguageUtil::GetLanguage("OnlineReward_08"));
  } else {
    // Drawn at once, because the timer's first tick comes only after a second.
    ShowOnlineTime();
    mTimer = TimerManager::Instance().Register(1,
                                               {this,
                                                [this] {
                                                  ShowOnlineTime();
                                                  // The text is written before this test, so the last
                                                  // value shown is the one that reached the maximum.
                                                  if (Online().GetOnlineTime() >= Online().GetMaxOnlineTime()) {
                                                    mTimer.Cancel();
                                                  }
                                                }},
                                               {.isLooped = true, .useRealTime = true, .owner = Behavior()});
  }
  view.TodayDateText->SetText(
      Format(LanguageUtil::GetLanguage("OnlineReward_01"),
             DateTimeUtil::DateTimeToAnnouncement(DateTimeUtil::GetLocalDateTime(DateTimeUtil::GetTimeNow()))));
}

void OnlineRewardWin::ShowOnlineTime() {
  if (!Behavior()) return;
  mUIRes()->OnlineTimeText->SetText(
      Format(LanguageUtil::GetLanguage("OnlineReward_07"),
             DateTimeUtil::SecondToStringNoDay(Online().GetOnlineTime(), DateTimeUtil::TimeLanguage::Character,
                                               DateTimeUtil::TimePrecision::Second)));
}

bool OnlineRewardWin::IsAnyRowClaimable() const {
  for (int i = 0; i < PlayerDailyOnlineProxy::SlotCount; ++i) {
    if (IsClaimable(mUIRes()->OnlineRewardItems[i]->State)) return true;
  }
  return false;
}

// Without a red point nothing is reported. The ad button is reported before the pop-up check, so
// it counts even when no pop-up is due.
void OnlineRewardWin::CheckTDInfo() {
  if (!Online().IsShowRedPonit()) return;
  StatisticsTools::TriggerAdButtonShow(EVideoType::Online);
  PlayerPopAdsProxy& popAds = *DB().PlayerPopAdsProxy;
  if (!popAds.CheckPopAds(EPopAdsType::OnlineRewardDouble)) return;
  for (int i = 0; i < PlayerDailyOnlineProxy::SlotCount; ++i) {
    const Ref<OnlineRewardItem> row = mUIRes()->OnlineRewardItems[i];
    if (!IsClaimable(row->State)) continue;
    // The callback may run after the row is gone, so it tests its reference before acting as a tap
    // on the double button.
    popAds.CheckPopAdsCount(EPopAdsType::OnlineRewardDouble, {row.Get(), [row] {
                                                                if (row) row->OnClickDoubleButton();
                                                              }});
    // Only the first claimable row gets the pop-up: with rows 1 and 3 claimable, row 3 is passed
    // over.
    return;
  }
}

void OnlineRewardWin::OnClickCloseButton() {
  // The rows belong to the view, so they are read before `Hide()`.
  if (IsAnyRowClaimable()) DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::OnlineRewardDouble);
  Hide();
}

}  // namespace kestrow
