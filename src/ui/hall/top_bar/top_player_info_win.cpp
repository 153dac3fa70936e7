/*
 * Keeps one shared bar in step with the windows that ask for it. Show and hide events add window
 * configurations to mCallQueue and remove them, and RefreshView takes the buttons and the layer
 * from the last entry. The bar's own buttons lead to the energy purchase and to the hall's shop
 * pages. Hiding the bar leaves the list as it is, except during a relogin.
 */
#include "ui/hall/top_bar/top_player_info_win.h"

#include <algorithm>

#include "core/app_state.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "platform/shop/player_shop_currency_proxy.h"
#include "ui/hall/hall_win.h"
#include "ui/hall/top_bar/player_base_view.h"
#include "ui/shop/top_up/buy_energy_win.h"

namespace kestrow {

struct TopPlayerInfoBhvr : UIBehavior {
  // The member shares its class's name, so the type is qualified; the bare name would change its
  // meaning within the struct, which C++ does not allow.
  Widget<kestrow::PlayerBaseView> PlayerBaseView{this, "PlayerBaseView"};
  Widget<Button> RolInfoButton{this, "RolInfoButton"};
  Widget<Button> BuyEnergy{this, "BuyEnergy"};
  Widget<Button> BuyGold{this, "BuyGold"};
  Widget<Button> BuyGoldGray{this, "BuyGoldGray"};
  Widget<Button> BuyDiamond{this, "BuyDiamond"};
};

KESTROW_COMPONENT(TopPlayerInfoBhvr);
KESTROW_WINDOW(TopPlayerInfoWin, TopPlayerInfo);

EventTable TopPlayerInfoWin::ListenEvents() {
  return {{EventName::EVENT_GAME_UI_HIDE, {this, &TopPlayerInfoWin::OnUIHide}},
          {EventName::EVENT_GAME_UI_SHOW, {this, &TopPlayerInfoWin::OnUIShow}}};
}

void TopPlayerInfoWin::OnSetBehavior() {
  // Only while another pack still fits under the ceiling.
  mUIRes()->BuyEnergy->OnClick.Add([] {
    if (DB().PlayerShopCurrencyProxy->CheckIsShowBuyEnergy()) GetWindow<BuyEnergyWin>()->Show();
  });
  mUIRes()->BuyGold->OnClick.Add([] { GetWindow<HallWin>()->ShowShopPage(ShopType::Gold); });
  mUIRes()->BuyDiamond->OnClick.Add([] { GetWindow<HallWin>()->ShowShopPage(ShopType::FreeDimaond); });
}

void TopPlayerInfoWin::OnShow() {
  Window::OnShow();
  const UIBehavior* hall = PanelManager::Instance().GetWindow(ViewName::Hall)->Behavior();
  // The hall becomes the bottom entry when nothing else is listed, so that RefreshView has a
  // configuration to apply. It is left out while the hall has no behavior.
  if (mCallQueue.empty() && hall) mCallQueue.push_back(hall->TopPlayerWinConfig);
  RefreshView();
  // Runs at every show, so the numbers appear without rolling and the flight targets are taken
  // again.
  mUIRes()->PlayerBaseView->Initialize();
}

void TopPlayerInfoWin::OnHide() {
  Window::OnHide();
  if (AppState::Instance().IsInRelogin) mCallQueue.clear();
}

void TopPlayerInfoWin::OnUIShow(ViewName name, Ref<UIBehavior> view) {
  // The bar's own show event is ignored, or the bar could end up in its own list.
  if (name == ViewName::TopPlayerInfo || !view || !view->TopPlayerWinConfig.IsActiveTopPlayer) return;
  if (std::ranges::count(mCallQueue, name, &TopPlayerWinConfig::ViewName) == 0) {
    mCallQueue.push_back(view->TopPlayerWinConfig);
  }
  // Also for a window that is listed already: by showing, it has come in front of the bar.
  if (IsActive()) return RefreshView();
  // OnShow refreshes the view itself, so no call is needed here.
  Show();
}

void TopPlayerInfoWin::OnUIHide(ViewName name) {
  const auto setting = std::ranges::find(mCallQueue, name, &TopPlayerWinConfig::ViewName);
  if (setting == mCallQueue.end()) return;
  // Has to be worked out before the erase, which invalidates the iterator. With Hall, A and B
  // listed, losing A changes nothing, while losing B hands the bar to A.
  const bool wasTop = std::next(setting) == mCallQueue.end();
  mCallQueue.erase(setting);
  if (wasTop) RefreshView();
}

void TopPlayerInfoWin::RefreshView() {
  // With nothing listed the bar keeps its last look and layer.
  if (mCallQueue.empty()) return;
  const TopPlayerWinConfig& top = mCallQueue.back();
  mUIRes()->RolInfoButton->SetInteractable(top.IsActiveRoleInfo);
  TopPlayerInfoBhvr& view = *mUIRes();
  for (const auto* button : {&view.BuyEnergy, &view.BuyGold, &view.BuyDiamond}) {
    (*button)->SetInteractable(top.IsActiveRoleInfo);
  }
  // The gold packs are idle income, so before the idle battle opens the button shows its locked look.
  const bool onBase = top.ViewLayer == ViewLayer::Base;
  const bool goldOpen = DB().PlayerGuideProxy->isUnlockGuideType(GuideType::FangZhi);
  // On the base layer exactly one of the two gold buttons shows; on other layers no purchase
  // button does.
  view.BuyGold.SetActive(onBase && goldOpen);
  view.BuyGoldGray.SetActive(onBase && !goldOpen);
  view.BuyEnergy.SetActive(onBase);
  view.BuyDiamond.SetActive(onBase);
  mUIRes()->ViewLayer = top.ViewLayer;
  PanelManager::Instance().ChangeLayer(mUIRes()->GetNode(), top.ViewLayer);
}

}  // namespace kestrow
