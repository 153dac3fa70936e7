/*
 * Builds one row for each legend item of the open tab and turns taps on a row into rewards. A tap
 * goes from a reward slot to the window, which checks the item's status, adds the reward and moves
 * the status on through the proxy; when EVENT_LEGEND_CHANGED arrives, the same rows are filled
 * again. The slots keep bare pointers into the proxy's vectors, so a vector that reallocates makes
 * them stale until the next fill. A changed tab replaces the rows, then sets the bar, then the
 * scroll position, and last may offer a video.
 */
#include "ui/collection/legend_win.h"

#include <cmath>

#include "base/seam.h"
#include "base/text/format.h"
#include "core/analytics/statistics_tools.h"
#include "core/language/language_util.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/items/base_item.h"
#include "data/items/item_rules.h"
#include "data/items/item_type.h"
#include "data/items/reward_display.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/widgets.h"
#include "platform/ads/player_pop_ads_proxy.h"
#include "platform/ads/player_video_proxy.h"
#include "ui/common/items/loop_item_base_view.h"

namespace kestrow {
namespace {

constexpr int kSlots = 2;
constexpr float kScrollSpeed = 2400;

PlayerLegendProxy& Legend() { return *DB().PlayerLegendProxy; }

// Counts a row after its free claim as well, because the extra reward by video is still open
// there. Scrolling, the video offer and the check on closing share this test.
bool IsClaimable(LegendRewardStatus status) {
  return status == LegendRewardStatus::Complete || status == LegendRewardStatus::GetOrigin;
}

Vec3 CenterOf(const Widget<Button>& button) { return button->GetComponent<UiRect>()->WorldCenter(); }

}  // namespace

/// One reward of a row, on the left or the right of the ladder.
class LegendSingleRewardView : public UIComponent {
 public:
  void OnCreate() override {
    m_OriginRewardButton->OnClick.Add(this, [this] { Claim(&LegendWin::OnClickOriginReward, m_OriginRewardButton); });
    m_DoubleRewardButton->OnClick.Add(this, [this] { Claim(&LegendWin::OnClickDoubleReward, m_DoubleRewardButton); });
    m_ExtraRewardButton->OnClick.Add(this, [this] { Claim(&LegendWin::OnClickExtraReward, m_ExtraRewardButton); });
  }

  // Stores the pointer before the null check, so that a hidden slot has no item and Claim does
  // nothing for it.
  void UpdateData(LegendItem* item) {
    mData = item;
    GetNode()->SetActive(item != nullptr);
    if (!item) return;
    m_Reward->UpdateData(BaseItem{item->RewardId, Decimal(item->RewardCount)});
    using enum LegendRewardStatus;
    const LegendRewardStatus status = item->Status;
    m_DoingTag.SetActive(status == Doing || status == GetDouble);
    m_CompleteTag.SetActive(status == Complete || status == GetOrigin);
    m_OriginRewardButton.SetActive(status == Complete);
    m_DoubleRewardButton.SetActive(status == Complete);
    m_ExtraRewardButton.SetActive(status == GetOrigin);
    m_GetOriginTag.SetActive(status == GetOrigin || status == GetDouble);
    m_GetAllTag.SetActive(status == GetDouble);
    m_CanGetEffect.SetActive(IsClaimable(status));
    const int kind = static_cast<int>(item->Type);
    // Chapter rows show only the last three digits of the value: 2015 reads 15. The other types
    // show it whole.
    const int value = item->Type == LegendType::Chapter ? item->CompleteValue % 1000 : item->CompleteValue;
    m_Condition->SetText(Format(LanguageUtil::GetLanguage(fmt::format("LegendTitle_0{}", kind)), value));
    // Both states put a video button on screen, the double one or the extra one, so both are
    // reported.
    if (status == Complete || status == GetOrigin) StatisticsTools::TriggerAdButtonShow(EVideoType::Legend);
  }

  LegendItem* Data() const { return mData; }
  // Takes the same path as a tap, so an accepted offer passes the same status checks and its
  // reward starts from the same button.
  void ClickDouble() { Claim(&LegendWin::OnClickDoubleReward, m_DoubleRewardButton); }
  void ClickExtra() { Claim(&LegendWin::OnClickExtraReward, m_ExtraRewardButton); }

 private:
  // The member pointer picks the window's handler, and the button gives the point that the reward
  // sets off from, measured at the moment of the tap.
  void Claim(void (LegendWin::*claim)(LegendItem&, const Vec3&), const Widget<Button>& button) {
    if (mData) ((*GetWindow<LegendWin>()).*claim)(*mData, CenterOf(button));
  }

  Widget<Button> m_OriginRewardButton{this, "OriginRewardButton"};
  Widget<Button> m_DoubleRewardButton{this, "DoubleRewardButton"};
  Widget<Button> m_ExtraRewardButton{this, "ExtraRewardButton"};
  Widget<Node> m_GetOriginTag{this, "GetOriginTag"};
  Widget<Node> m_GetAllTag{this, "GetAllTag"};
  Widget<Node> m_DoingTag{this, "DoingTag"};
  Widget<Node> m_CompleteTag{this, "CompleteTag"};
  Widget<Node> m_CanGetEffect{this, "CanGetEffect"};
  Widget<LoopItemBaseView> m_Reward{this, "Reward"};
  Widget<Text> m_Condition{this, "Condition"};
  // Not owned. It points into the proxy's vector for the row's type and is null while the slot is
  // hidden.
  LegendItem* mData = nullptr;
};

/// A row of the ladder: even rows use the left slot, odd rows the right.
class LegendItemView : public UIComponent {
 public:
  void UpdateData(int index, LegendItem* item) {
    Index = index;
    // Both slots are written each time. Row 5 gives 5 % 2 = 1, so slot 1 gets the item and slot 0
    // gets null, which hides it.
    for (int slot = 0; slot < kSlots; ++slot) m_SingleRewardViews[slot]->UpdateData(index % 2 == slot ? item : nullptr);
  }
  LegendSingleRewardView& Slot(int slot) const { return *m_SingleRewardViews[slot]; }

  int Index = -1;

 private:
  Widgets<LegendSingleRewardView> m_SingleRewardViews{this, "Slot", kSlots};
};

struct LegendBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Toggle> LevelToggle{this, "LevelToggle"};
  Widget<Toggle> EquipToggle{this, "EquipToggle"};
  Widget<Toggle> ChapterToggle{this, "ChapterToggle"};
  Widget<LegendItemView> LegendItemViewTemplate{this, "LegendItemViewTemplate"};
  Widget<UiRect> ScrollViewContent{this, "Content"};
  Widget<UiRect> ProgressImage{this, "ProgressImage"};
  Widget<ScrollArea> ScrollRect{this, "ScrollRect"};
  Widget<Node> LevelRedTag{this, "LevelRedTag"};
  Widget<Node> EquipRedTag{this, "EquipRedTag"};
  Widget<Node> ChapterRedTag{this, "ChapterRedTag"};
};

KESTROW_COMPONENT(LegendSingleRewardView);
KESTROW_COMPONENT(LegendItemView);
KESTROW_COMPONENT(LegendBhvr);
KESTROW_WINDOW(LegendWin, Legend);

float LegendWin::FilledHeight(float share, float height) {
  const float filled = share * height;
  const float unit = ProgressUnitHeight;
  const float below = unit * std::trunc(filled / unit);
  return filled - below < below + unit - filled ? below : below + unit;
}

EventTable LegendWin::ListenEvents() { return {{EventName::EVENT_LEGEND_CHANGED, {this, &LegendWin::OnDataChanges}}}; }

void LegendWin::OnSetBehavior() {
  LegendBhvr& view = *mUIRes();
  view.CloseButton->OnClick.Add(this, &LegendWin::OnClickClose);
  const std::pair<const Widget<Toggle>*, LegendType> tabs[] = {{&view.LevelToggle, LegendType::Level},
                                                               {&view.EquipToggle, LegendType::Equip},
                                                               {&view.ChapterToggle, LegendType::Chapter}};
  for (const auto& [toggle, type] : tabs) {
    (*toggle)->OnValueChanged.Add(this, [this, type](bool on) {
      // The toggle that loses the choice reports too, with false, and must not switch the tab.
      if (on) ChangeToggle(type);
    });
  }
  // The template itself is never a row. It is only cloned, and measured for the height of a row.
  view.LegendItemViewTemplate.SetActive(false);
}

void LegendWin::OnShow() {
  UIWindow::OnShow();
  // ChangeToggle returns early for the tab that is already open, so the type is reset to have the
  // rows built on each show.
  mViewType = LegendType::None;
  mItemViews.clear();
  mUIRes()->LevelToggle->SetOn(true);
  // A toggle that was already on may report no change. The type is then still None, and the tab is
  // opened by hand.
  if (mViewType == LegendType::None) ChangeToggle(LegendType::Level);
  UpdateRedTag();
}

void LegendWin::OnHide() {
  mItemViews.clear();
  // With None set, OnDataChanges ignores events that come while the window is closed.
  mViewType = LegendType::None;
  UIWindow::OnHide();
}

// The order of the steps matters: JumpToReward reads the bar's height that UpdateProgress sets,
// and OfferForcedVideo reads the items that CreateItems has put into the slots.
void LegendWin::ChangeToggle(LegendType type) {
  if (type == mViewType) return;
  mViewType = type;
  CreateItems();
  UpdateProgress();
  JumpToReward(false);
  OfferForcedVideo();
}

void LegendWin::CreateItems() {
  LegendBhvr& view = *mUIRes();
  for (const Ref<LegendItemView>& row : mItemViews) {
    if (row) row->GetNode()->DestroyNow();
  }
  mItemViews.clear();
  const Ref<Node> templ = view.LegendItemViewTemplate.GetNode();
  const size_t rows = Legend().GetDatasByType(mViewType).size();
  for (size_t i = 0; i < rows; ++i) {
    const Ref<Node> row = templ->Clone(templ->Parent());
    // The clone comes from a template that OnSetBehavior switched off, so it has to be switched
    // on.
    row->SetActive(true);
    mItemViews.push_back(row->GetComponent<LegendItemView>());
  }
  RefreshDatas();
}

void LegendWin::RefreshDatas() {
  std::vector<LegendItem>& items = Legend().GetDatasByType(mViewType);
  // The item list may have changed in length since the rows were built, so only indices that both
  // have are filled.
  const int count = static_cast<int>(std::min(items.size(), mItemViews.size()));
  // A negative index, when the proxy finds no row, becomes the first row.
  const int start = std::max(Legend().GetFirstCanGetRewardIndexOrProgressNearIndex(mViewType), 0);
  const auto fill = [&](int i) {
    if (i >= 0 && i < count) mItemViews[static_cast<size_t>(i)]->UpdateData(i, &items[static_cast<size_t>(i)]);
  };
  fill(start);
  // Works outward from the start row, so the rows around it are filled first. With 5 rows and
  // start 3 the order is 3, 4, 2, 1, 0; indices past an end are skipped by fill, and the loop
  // stops once both sides are out of range.
  for (int d = 1; start - d >= 0 || start + d < count; ++d) {
    fill(start + d);
    fill(start - d);
  }
  UpdateRedTag();
}

// Sets all three tags whichever tab is open, since a reward may wait in a tab that is not shown.
void LegendWin::UpdateRedTag() {
  LegendBhvr& view = *mUIRes();
  view.LevelRedTag.SetActive(Legend().GetIsCanGetReward(LegendType::Level));
  view.EquipRedTag.SetActive(Legend().GetIsCanGetReward(LegendType::Equip));
  view.ChapterRedTag.SetActive(Legend().GetIsCanGetReward(LegendType::Chapter));
}

void LegendWin::UpdateProgress() {
  LegendBhvr& view = *mUIRes();
  // The bar is as tall as the rows; they may not have been laid out yet.
  const float rowHeight = view.LegendItemViewTemplate->GetComponent<UiRect>()->Size().y;
  const float height = rowHeight * static_cast<float>(Legend().GetDatasByType(mViewType).size());
  view.ProgressImage->SetHeight(FilledHeight(Legend().GetProgress(mViewType), height));
}

// Centres the view on a claimable row. The animated form, used after a data change, leaves the
// scroll position alone when no such row is left; the direct form then goes to the top of the
// filled bar.
void LegendWin::JumpToReward(bool isAnimated) {
  LegendBhvr& view = *mUIRes();
  const std::vector<LegendItem>& items = Legend().GetDatasByType(mViewType);
  int target = -1;
  // Searches from the back, so of several claimable rows the one nearest the bottom is chosen.
  for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
    if (IsClaimable(items[static_cast<size_t>(i)].Status)) {
      target = i;
      break;
    }
  }
  if (isAnimated && target == -1) return;
  const float rowHeight = view.LegendItemViewTemplate->GetComponent<UiRect>()->Size().y;
  const float content = rowHeight * static_cast<float>(items.size());
  const float viewHeight = view.ScrollRect->GetComponent<UiRect>()->Size().y;
  // The chosen row, or the top of the filled bar, in the middle of the view.
  const float middle =
      target >= 0 ? (static_cast<float>(target) + 0.5f) * rowHeight : content - view.ProgressImage->Size().y;
  // Offsets count from the top. With ten rows of 200 and a view of 600, row 7 has its middle at
  // 1500 and gives 1200; row 9 would give 1600 and is held at 1400, the end of the content. The
  // inner max keeps the upper bound from falling below zero when the content is shorter than the
  // view.
  const float offset = std::clamp(middle - 0.5f * viewHeight, 0.f, std::max(content - viewHeight, 0.f));
  if (isAnimated) {
    view.ScrollRect->ScrollTo(offset, kScrollSpeed);
  } else {
    view.ScrollRect->SetOffset(offset);
  }
}

// Offers a video for the first claimable row from the top and stops there, so one tab change asks
// about one row at most.
void LegendWin::OfferForcedVideo() {
  for (const Ref<LegendItemView>& row : mItemViews) {
    for (int slot = 0; slot < kSlots; ++slot) {
      LegendSingleRewardView& reward = row->Slot(slot);
      const LegendItem* item = reward.Data();
      if (!item || !IsClaimable(item->Status)) continue;
      const Ref<LegendSingleRewardView> asked = &reward;
      const bool isExtra = item->Status == LegendRewardStatus::GetOrigin;
      DB().PlayerPopAdsProxy->CheckPopAdsCount(EPopAdsType::LegendRewardDouble, {asked.Get(), [asked, isExtra] {
                                                                                   // The answer may come after a tab change has
                                                                                   // destroyed the row. If the row lives but its status
                                                                                   // has moved on, ClaimByVideo turns the claim down.
                                                                                   if (!asked) return;
                                                                                   isExtra ? asked->ClickExtra()
                                                                                           : asked->ClickDouble();
                                                                                 }});
      return;
    }
  }
}

// Fills the existing rows again without building new ones, and makes no video offer, so a claim
// does not lead straight to the next offer.
void LegendWin::OnDataChanges() {
  if (!Behavior() || mViewType == LegendType::None) return;
  RefreshDatas();
  UpdateProgress();
  JumpToReward(true);
}

// Equipment is added without a starting point and shown by the reward display instead; if there is
// no display, it is still added. Other items pass on the point where their button was.
void LegendWin::GetReward(int itemId, int count, const Vec3& from) {
  if (LogicUtil::GetTypeById(itemId) == ItemType::Equip) {
    LogicUtil::AddItem(itemId, count, StatisticsTools::ResouceChangeReason::Legend);
    if (RewardDisplay* display = Seam<RewardDisplay>::Find()) display->Reveal({{itemId, Decimal(count)}}, {});
    return;
  }
  LogicUtil::AddItem(itemId, count, StatisticsTools::ResouceChangeReason::Legend, true, from);
}

void LegendWin::OnClickOriginReward(LegendItem& item, const Vec3& from) {
  // The first tap leaves the row at GetOrigin, so a second tap pays nothing.
  if (item.Status != LegendRewardStatus::Complete) return;
  GetReward(item.RewardId, item.RewardCount, from);
  Legend().ChangeStatus(item, LegendRewardStatus::GetOrigin);
}

void LegendWin::OnClickDoubleReward(LegendItem& item, const Vec3& from) {
  // Pays the free share and the video share together. For a count of 50 this gives 100 at once, as
  // much as 50 free and 50 by the extra video.
  ClaimByVideo(item, from, LegendRewardStatus::Complete, 2);
}

void LegendWin::OnClickExtraReward(LegendItem& item, const Vec3& from) {
  ClaimByVideo(item, from, LegendRewardStatus::GetOrigin, 1);
}

void LegendWin::ClaimByVideo(const LegendItem& item, const Vec3& from, LegendRewardStatus waiting, int times) {
  if (item.Status != waiting) return;
  // The id and type are copied because the reference may no longer hold when the video ends; the
  // row is looked up again by them. The answer uses only copies and the static GetReward, so it
  // does not need the window to be open.
  const int id = item.Id;
  const LegendType type = item.Type;
  DB().PlayerVideoProxy->ShowVideo(EVideoType::Legend, {&*DB().PlayerLegendProxy, [id, type, from, waiting, times] {
                                                          // A late answer pays only while the row waits as the claim
                                                          // found it.
                                                          for (LegendItem& row : Legend().GetDatasByType(type)) {
                                                            if (row.Id != id || row.Status != waiting) continue;
                                                            GetReward(row.RewardId, row.RewardCount * times, from);
                                                            Legend().ChangeStatus(row, LegendRewardStatus::GetDouble);
                                                          }
                                                        }});
}

void LegendWin::OnClickClose() {
  // Must be read before Hide, because OnHide resets the view type to None. Only the open tab
  // counts.
  const bool isOfferLeft = std::ranges::any_of(Legend().GetDatasByType(mViewType),
                                               [](const LegendItem& item) { return IsClaimable(item.Status); });
  Hide();
  // Raises the count for the same kind of offer that OfferForcedVideo checks.
  if (isOfferLeft) DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::LegendRewardDouble);
}

}  // namespace kestrow
