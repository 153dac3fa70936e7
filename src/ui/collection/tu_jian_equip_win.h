#pragma once

#include "core/windows/ui_window.h"
#include "data/equipment/equip_item.h"

namespace kestrow {

struct TuJianEquipBhvr;

/// One family of the collection as a sample piece that belongs to nobody: its head, its level (the worn piece's of the
/// same type), its base properties and where it is found, with ways to that chapter.
class TuJianEquipWin : public Window<TuJianEquipBhvr> {
 public:
  std::string UIPath() const override { return "Builds/tujian/tujianEquip"; }

  void ShowByLook(int equipId);
  const EquipItemPtr& Sample() const { return mEquipItem; }
  /// The chapter in which the sample's family is found; 0 or less when no way is known.
  int WayChapter() const;

  void OnClickWay1();
  void OnClickWay2();
  void OnClickWay3();

 private:
  void OnSetBehavior() override;
  void OnShow() override;

  void FillBaseProperty();
  void FillGetWay();
  void LeaveFor(Action go);

  EquipItemPtr mEquipItem;
};

}  // namespace kestrow
