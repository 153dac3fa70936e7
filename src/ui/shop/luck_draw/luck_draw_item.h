#pragma once

#include "core/windows/ui_behavior.h"
#include "data/items/item_type.h"
#include "engine/ui/widgets.h"

namespace kestrow {

/// Which of a prize's four icon images shows an item of that kind: gear and materials in the first, the small items in
/// the second, locks, manuals and chip boxes in the third, accessory tickets in the fourth.
int LuckDrawIconImage(ItemType kind);

/// Shows the prize's icon in the image for its kind, and hides the others.
void ShowLuckDrawIcon(const Widgets<Image>& images, int itemId, const std::string& icon);

/// One prize of the luck-draw wheel: its icon, quality frame and amount (or, for gear, its name), and the highlight
/// that runs round the wheel during a spin.
class LuckDrawItem : public UIComponent {
 public:
  /// Fills the cell from the row and hides the highlight.
  void ShowItem(int drawId);
  void ShowHighLight() { HighlighObj.SetActive(true); }
  void HideHighLight() { HighlighObj.SetActive(false); }

 private:
  Widgets<Image> ItemImageList{this, "ItemImage", 4};
  Widget<Text> ItemCntText{this, "ItemCntText"};
  Widget<Image> ColorImage{this, "ColorImage"};
  Widget<Node> mEquipStarView{this, "Stars"};
  Widget<Node> HighlighObj{this, "HighlighObj"};
};

}  // namespace kestrow
