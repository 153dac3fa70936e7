/*
 * Shows a rolled air drop and hands it over. Entry asks the supply proxy for a drop and reads its
 * contents from the chest proxy; the show then fills the rows and picks one of two buttons by the
 * chest's kind. Both buttons end in the same take, the video one by way of its callback, which
 * grants the rewards and closes the window.
 */
#include "ui/shop/air_drop/supply_win.h"

#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "data/items/item_type.h"
#include "engine/ui/widgets.h"
#include "platform/ads/player_video_proxy.h"
#include "platform/shop/player_supply_proxy.h"
#include "ui/common/fly_effect.h"
#include "ui/common/items/loop_item_base_view.h"
#include "ui/hall/rewards/common_reward_new_win.h"

namespace kestrow {
namespace {

constexpr float kCloseDelay = 2;
constexpr std::string_view kShopReason = StatisticsTools::ResouceChangeReason::Shop;

}  // namespace

/// The air-drop window's view.
struct SupplyBhvr : UIBehavior {
  Widget<Button> FreeButton{this, "FreeButton"};
  Widget<Button> WatchButton{this, "WatchButton"};
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Image> SupplyBoxIcon{this, "SupplyBoxIcon"};
  Widget<LoopList> ItemViews{this, "ItemViews"};

  /// Runs the action once, that many seconds of game time from now.
  void DalayDoSth(float seconds, Action action) { After(Seconds(seconds), std::move(action)); }
};

KESTROW_COMPONENT(SupplyBhvr);
KESTROW_WINDOW(SupplyWin, Supply);

// An `Invalid` answer from `PrepareDrop` leaves the kind and items of the last call, and the
// window opens with those.
void SupplyWin::ShowByEnter() {
  const ChestBoxType offered = DB().PlayerSupplyProxy->PrepareDrop();
  if (offered != ChestBoxType::Invalid) {
    curType = offered;
    _baseItems = DB().PlayerChestProxy->GetSupplyFlyLastReward();
  }
  Show();
}

void SupplyWin::OnSetBehavior() {
  const SupplyBhvr& view = *mUIRes();
  view.CloseButton->OnClick.Add(this, &SupplyWin::OnClickClose);
  view.FreeButton->OnClick.Add(this, &SupplyWin::OnClickFreeButton);
  view.WatchButton->OnClick.Add(this, &SupplyWin::OnClickWatchButton);
}

void SupplyWin::OnShow() {
  Window::OnShow();
  const SupplyBhvr& view = *mUIRes();
  // Until the delay runs out the close button is hidden and `OnClickClose` refuses as well. Taking
  // the drop hides the window without asking this flag.
  _isCanHide = false;
  view.CloseButton.SetActive(false);
  mUIRes()->DalayDoSth(kCloseDelay, {this, [this] {
                                       _isCanHide = true;
                                       mUIRes()->CloseButton.SetActive(true);
                                     }});
  view.ItemViews->ShowRows(_baseItems);
  view.FreeButton.SetActive(curType == ChestBoxType::OrangeC);
  // Each kind but `OrangeC` goes by video, so exactly one of the two buttons shows.
  view.WatchButton.SetActive(curType != ChestBoxType::OrangeC);
  UITools::FillIcon(SupplyIcon(curType), view.SupplyBoxIcon);
}

void SupplyWin::OnClickWatchButton() {
  DB().PlayerVideoProxy->ShowVideo(EVideoType::SupplyBox, {this, &SupplyWin::BuySupplyComplete});
}

void SupplyWin::BuySupplyComplete() {
  AddSupplyItemList(DB().PlayerSupplyProxy->TakeDrop());
  // Taken, it may go at once.
  Hide();
}

// Every reward is added to the player's items, whichever way it is shown: gold and diamonds fly,
// the rest are gathered for one reward window.
void SupplyWin::AddSupplyItemList(const std::vector<BaseItem>& rewards) {
  std::vector<BaseItem> reveal;
  for (const BaseItem& reward : rewards) {
    const ItemType kind = LogicUtil::GetTypeById(reward.id);
    if (kind == ItemType::Gold || kind == ItemType::Diamond) {
      FlyEffect::Fly(reward.id, reward.value, Vec3(0));
    } else {
      reveal.push_back(reward);
    }
    LogicUtil::AddItem(reward.id, reward.value, kShopReason);
  }
  // A drop of gold alone leaves nothing to reveal, and an empty reward window must not open.
  if (!reveal.empty()) GetWindow<CommonRewardNewWin>()->ShowByReward(reveal);
}

void SupplyWin::OnClickClose() {
  if (_isCanHide) Hide();
}

void SupplyWin::OnHide() {
  Window::OnHide();
  PlayerSupplyProxy& drops = *DB().PlayerSupplyProxy;
  if (drops.CheckSupplyFlyCanShow()) drops.BeginShowTimer();
}

}  // namespace kestrow
