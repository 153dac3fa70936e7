#pragma once

#include "core/windows/ui_behavior.h"
#include "data/equipment/equip_item.h"
#include "engine/ui/controls/button.h"
#include "ui/common/items/item_picture.h"

namespace kestrow {

/// One worn slot of the equipment tab; the field `equipType` says which. It draws itself when it becomes active, and
/// the tab redraws it when a piece lands there. Gear, chips and skins each have a subclass.
class CurrentEquipItemBaseView : public UIComponent {
 public:
  void Describe(Fields& f) override;
  virtual void UpdateView();
  /// Whether the slot shows that its piece can be strengthened now; only gear slots do.
  virtual bool IsCanStrengthen() const { return false; }

  kestrow::EquipType EquipType = kestrow::EquipType::None;

 protected:
  void OnCreate() override;
  void OnEnable() override { UpdateView(); }
  /// A tap on an empty slot does nothing.
  virtual void OnClick(const EquipItem& piece) = 0;
  /// Null while the slot is empty.
  EquipItemPtr Worn() const;

 private:
  ItemPicture mPicture{this};
  Widget<Button> mButton{this, ""};
  Widget<Node> mEmptyBg{this, "EmptyBg"};
};

}  // namespace kestrow
