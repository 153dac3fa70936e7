/*
 * Shows newly available gear, if there is any, and then hands control on to a continuation. The
 * continuation runs once on either path: at once when there is nothing to show, or after the
 * window is closed by one of its three buttons.
 */
#include "ui/idle/strip/compare_equip_win.h"

#include "battle/idle/progression/player_mini_proxy.h"
#include "core/windows/loop_item_view.h"
#include "engine/ui/widgets.h"

namespace kestrow {

struct CompareEquipBhvr : UIBehavior {
  Widget<Button> CloseBtn{this, "CloseBtn"};
  Widget<Button> BgCloseBtn{this, "BgCloseBtn"};
  Widget<Button> MakeSureBtn{this, "MakeSureBtn"};
  Widget<LoopList> LoopVerticalScroll{this, "LoopVerticalScroll"};
};

KESTROW_COMPONENT(CompareEquipBhvr);
KESTROW_WINDOW(CompareEquipWin, CompareEquip);

void CompareEquipWin::IsHaveNewEquip(bool CheckNum, std::function<void()> ac) {
  std::optional<std::vector<BaseItem>> list = PlayerMiniProxy::CompareNewEquip(CheckNum);
  action = std::move(ac);
  // An absent list means nothing new. The test is for presence, not size, so a list that is
  // present but empty would still open the window.
  if (list) {
    Rewards = std::move(*list);
    Show();
  } else if (const std::function<void()> next = std::exchange(action, {})) {
    next();
  }
}

void CompareEquipWin::OnSetBehavior() {
  CompareEquipBhvr& view = *mUIRes();
  for (const Widget<Button>* button : {&view.CloseBtn, &view.BgCloseBtn, &view.MakeSureBtn})
    (*button)->OnClick.Add(this, &CompareEquipWin::OnClickCloseBtn);
  view.LoopVerticalScroll->SetSource([this](int index) { return Rewards.at(static_cast<size_t>(index)); });
}

void CompareEquipWin::OnShow() {
  CompareEquipBhvr& view = *mUIRes();
  view.LoopVerticalScroll->RefillWith(Rewards.size());
  Window::OnShow();
}

void CompareEquipWin::OnClickCloseBtn() {
  Hide();
  // The window is hidden first and the member emptied before the call, so the continuation may
  // call IsHaveNewEquip again without its new action being wiped or its window closed.
  if (const std::function<void()> next = std::exchange(action, {})) next();
}

}  // namespace kestrow
