#pragma once

#include "data/equipment/player_equip_proxy.h"
#include "data/items/item_rules.h"
#include "data/items/player_base_proxy.h"
#include "data/items/player_stuff_proxy.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/ui_system.h"
#include "ui/hall/hall_fixture.h"

namespace kestrow {

/// A veteran in the hall who wears the two starting weapons, and ways to fill and to touch the bag.
class EquipmentFixture : public HallFixture {
 protected:
  static constexpr int kGold = 1001, kRifle = 1000001, kRiflePlus = 1000601, kFineRifle = 1000101, kShotgun = 2000001,
                       kDrone = 3000001, kHelmet = 4000001, kVest = 5000001, kBoots = 6000001, kChip = 30000001,
                       kRifleBlueprint = 60100;

  EquipmentFixture() { Enter(1002001); }

  static PlayerEquipProxy& Equips() { return *DB().PlayerEquipProxy; }
  static EquipItemPtr Worn(EquipType slot) { return Equips().GetCurrentEquipByType(slot); }
  static Decimal Gold() { return DB().PlayerBaseProxy->RealGold(); }
  static int Held(int stuffId) { return DB().PlayerStuffProxy->GetCount(stuffId); }

  static void Grant(int itemId, int count = 1) { LogicUtil::AddItem(itemId, count, "test"); }
  static int64_t GrantPiece(int equipId) {
    Grant(equipId);
    return Equips().GetNewGetEquips().back();
  }

  /// Taps each in turn, and lets the screen settle after it.
  void Tap(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      Drive().Tap(name);
      Drive().Wait(kSettleTime);
    }
  }

  /// A cell of the frontmost list of that name.
  static Ref<Node> Cell(std::string_view list, int index) {
    return UiSystem::FindVisible(list).at(0)->GetComponent<RecyclingList>()->CellAt(index);
  }
  static bool Has(const Ref<Node>& cell, std::string_view mark) { return cell->FindDescendant(mark)->IsActive(); }

  void TapCell(std::string_view list, int index) {
    Drive().Tap(Cell(list, index));
    Drive().Wait(kSettleTime);
  }

  bool IsBlocked() { return Drive().IsShown("ObstructTouchWin"); }

 private:
  static constexpr float kSettleTime = 0.4f;
};

}  // namespace kestrow
