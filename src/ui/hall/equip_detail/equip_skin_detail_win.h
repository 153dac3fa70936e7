#pragma once

#include "ui/hall/equip_detail/piece_window.h"

namespace kestrow {

struct EquipSkinDetailBhvr;

/// One skin, to wear or to take off.
class EquipSkinDetailWin : public PieceWindow<EquipSkinDetailBhvr> {
 public:
  std::string UIPath() const override { return "Builds/Hall/equipzhuangshi"; }

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnOpenAniComplete() override;
  void OnClickEquip();
};

}  // namespace kestrow
