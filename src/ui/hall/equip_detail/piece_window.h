#pragma once

#include "core/sound/sound_manager.h"
#include "core/windows/ui_window.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"

namespace kestrow {

/// Base of the windows that show one piece and offer to wear it.
template <class ViewType>
class PieceWindow : public Window<ViewType> {
 public:
  /// Shows nothing for a uid that is not owned. `equipAction` does the wearing, and also runs after a taking off.
  void ShowByData(int64_t uid, Action equipAction = {}) {
    if (EquipItemPtr piece = DB().PlayerEquipProxy->GetEquipByUid(uid)) ShowPiece(std::move(piece), equipAction);
  }

 protected:
  void ShowPiece(EquipItemPtr piece, Action equipAction) {
    // The window goes on with the piece that it has drawn, also while it closes.
    if (this->IsActive()) return;
    mEquipItem = std::move(piece);
    mEquipAction = std::move(equipAction);
    this->Show();
  }

  void OnHide() override {
    mEquipAction = {};
    Window<ViewType>::OnHide();
  }

  bool IsWorn() const { return DB().PlayerEquipProxy->IsCurEquip(mEquipItem->uid()); }

  void Wear() {
    SoundManager::Instance().Play(SoundName::PickupEquipment);
    mEquipAction();
    this->Hide();
  }

  void OnClickUnequip() {
    DB().PlayerEquipProxy->Unequip(mEquipItem->uid());
    mEquipAction();
    this->Hide();
  }

  EquipItemPtr mEquipItem;

 private:
  Action mEquipAction;
};

}  // namespace kestrow
