#pragma once

#include "core/windows/ui_window.h"
#include "data/equipment/equip_types.h"

namespace kestrow {

struct TuJianBhvr;

/// The collection: every equipment family in six tabs, locked until collected, the progress to the next collection
/// level, and a try-on on the collection's figure or as one model. It opens on the figure and the main weapons.
class TuJianWin : public Window<TuJianBhvr> {
 public:
  std::string UIPath() const override { return "Builds/tujian/tujian"; }

  /// Worked out for the shown count: the families needed for the next level, or the last level's at the top.
  static int NextLevelCount();

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnCloseAniComplete() override;

  void OnActiveToggle(EquipBagViewItemType tab);
  void OnChangeSelect(bool isChanged);
  void ShowRole();
  void ShowEquipment();
  void ResetRole();
  void UpdateCollection();
};

/// The ladder of collection levels, with the families each needs and the idle gold it adds.
class TuJianCollectionWin : public Window<struct TuJianCollectionBhvr> {
 public:
  std::string UIPath() const override { return "Builds/tujian/tujianjindu"; }

 private:
  void OnSetBehavior() override;
  void OnShow() override;
};

}  // namespace kestrow
