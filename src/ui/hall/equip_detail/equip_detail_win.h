#pragma once

#include "ui/hall/equip_detail/piece_window.h"

namespace kestrow {

struct EquipDetailBhvr;

/// One piece of gear with its properties and bonus lines. A worn piece can be strengthened here, and any other worn.
class EquipDetailWin : public PieceWindow<EquipDetailBhvr> {
 public:
  std::string UIPath() const override { return "Builds/equipDetail/equipDetail"; }

  /// A preview, without buttons, of a piece that the player need not own.
  void ShowByLook(int equipId);

  /// The content gives way to the compare window, and comes back.
  void GoCompare();
  void BackFromCompare();

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnOpenAniComplete() override;
  void OnHide() override;

  void FillLevel();
  void SetFolded(bool isFolded);
  void OnStrengthenUp(int64_t uid);

  /// The finger of the advice to strengthen: at the strengthen button while this piece can take a level now, else at
  /// the way out to the next piece.
  void CheckGetStrongGuide();

  void OnClickCloseButton();
  void OnClickEquip();
  void OnClickLevelUp();
  void OnClickCompare();
  void CompleteGuideSteps();
};

}  // namespace kestrow
