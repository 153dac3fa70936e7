#pragma once

#include "core/windows/ui_behavior.h"
#include "engine/ui/widgets.h"
#include "ui/common/items/item_picture.h"

namespace kestrow {

/// One input or result slot of a compose area.
struct EquipComposeShowItemView : UIComponent {
  ItemPicture Picture{this};
};

/// The pieces that are chosen for a compose, in the order of their choosing, and the result once they are complete.
class EquipComposeView : public UIComponent {
 public:
  void ShowComposeView(const std::vector<int>& inputIds, int targetId);

 private:
  Widget<Node> mInputs{this, "Inputs"};
  ItemPicture ComposeTargetItem{this, "Target"};
};

/// The material that is chosen for a compose, its result, and the choice of how many to make. Every change of that
/// number goes to the compose proxy and raises `EVENT_CLICK_MATERIAL_COMPOSE_ITEM`.
class MaterialComposeView : public UIComponent {
 public:
  /// Starts at the most that the stock allows. 0 shows no material.
  void ShowComposeView(int composeItemId);

 private:
  void OnCreate() override;
  int GetCanComposeMaxNum() const;
  void Choose(int count);

  ItemPicture ComposeBaseItem{this, "Base"};
  ItemPicture ComposeTargetItem{this, "Target"};
  Widget<Button> SubBtn{this, "SubBtn"};
  Widget<Button> PlusBtn{this, "PlusBtn"};
  Widget<Button> MaxBtn{this, "MaxBtn"};
  Widget<Text> BaseNumText{this, "BaseNumText"};
  Widget<Text> TargetNumText{this, "TargetNumText"};
  Widget<Text> MixTipText{this, "MixTipText"};
  Widget<Text> CurNumText{this, "CurNumText"};

  int mCurComposeId = 0;
  int mTragetId = 0;
  int curComposeNum = 0;
};

}  // namespace kestrow
