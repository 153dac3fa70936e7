#pragma once

#include "ui/hall/equip_detail/piece_window.h"

namespace kestrow {

struct EquipChipDetailBhvr;

/// One chip and its bonus. It can be worn once its slot is open; until then the window names the chapter that opens it.
class EquipChipDetailWin : public PieceWindow<EquipChipDetailBhvr> {
 public:
  std::string UIPath() const override { return "Builds/Hall/equipxinpian"; }

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnOpenAniComplete() override;
};

}  // namespace kestrow
