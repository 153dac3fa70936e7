#pragma once

#include <vector>

#include "core/windows/loop_item_view.h"
#include "data/equipment/player_equip_compose_proxy.h"

namespace kestrow {

/// The compose window's grid of candidates. A tap on a cell changes the compose proxy's selection and raises
/// `EVENT_CLICK_COMPOSE_ITEM`.
class EquipComposeBagView : public UIComponent {
 public:
  /// Starts with nothing selected.
  void ShowBag(ComposeItemType tab);
  /// Redraws the cells after a change of the selection.
  void Refresh() { mList->Refresh(); }
  /// Brings the first material that is worth composing into sight; empty when there is none.
  Ref<Node> FindWorthwhileMaterial();

 private:
  Widget<LoopList> mSmallScrollRect{this, "SmallScrollRect"};
  Widget<LoopList> mLargeScrollRect{this, "BigScrollRect"};
  Ref<LoopList> mList;
  std::vector<BagCell> mCurViewDatasList;
};

}  // namespace kestrow
