/*
 * Shows a whole list of rewards at once and hands them over on a single click. The list pulls each
 * row from mItems through the source set in OnSetBehavior, so ShowByReward only replaces the items
 * and refills by count.
 */
#include "ui/hall/rewards/common_reward_win.h"

#include "core/windows/loop_item_view.h"
#include "engine/ui/widgets.h"
#include "ui/common/fly_effect.h"

namespace kestrow {

struct CommonRewardBhvr : UIBehavior {
  Widget<Button> GetButton{this, "GetButton"};
  Widget<LoopList> ScrollRect{this, "ScrollRect"};
};

KESTROW_COMPONENT(CommonRewardBhvr);
KESTROW_WINDOW(CommonRewardWin, CommonReward);

void CommonRewardWin::ShowByReward(std::vector<BaseItem> items, Action get) {
  mItems = std::move(items);
  mGetAction = std::move(get);
  Show([this](UIWindow&) { mUIRes()->ScrollRect->RefillWith(mItems.size()); });
}

void CommonRewardWin::OnSetBehavior() {
  mUIRes()->ScrollRect->SetSource([this](int index) { return mItems.at(static_cast<size_t>(index)); });
  mUIRes()->GetButton->OnClick.Add(this, &CommonRewardWin::OnClickGetButton);
}

void CommonRewardWin::OnClickGetButton() {
  const Vec3 from = mUIRes()->GetButton.GetNode()->Position();
  // Emptied as it runs, so a further click cannot run the same action again.
  std::exchange(mGetAction, {})();
  for (const BaseItem& item : mItems) FlyEffect::Fly(item.id, item.value, from);
  Hide();
}

}  // namespace kestrow
