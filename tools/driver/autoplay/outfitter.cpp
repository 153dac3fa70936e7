/*
 * Improves the player's equipment by touching the hall's widgets, while the data proxies decide
 * what is worth doing. A run composes first, then wears, then strengthens, then turns to the
 * chips, so that each stage works on what the earlier ones left. The loops ask the proxies again
 * in each round and end when the data says that nothing is left. When something else takes the
 * screen, Hand throws, which unwinds the whole run, and ImproveGear turns that into false.
 */
#include "driver/autoplay/outfitter.h"

#include <algorithm>

#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_compose_proxy.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/items/player_stuff_proxy.h"
#include "driver/autoplay/hand.h"
#include "driver/driver.h"

namespace kestrow {
namespace {

/// In the order in which scarce gold is spent.
constexpr EquipType kGearSlots[] = {EquipType::MainWeapon, EquipType::BodyArmor, EquipType::Helmet,
                                    EquipType::Accessory,  EquipType::UAV,       EquipType::SubWeapon};
constexpr EquipType kChipSlots[] = {EquipType::Chip1, EquipType::Chip2, EquipType::Chip3, EquipType::Chip4,
                                    EquipType::Chip5};

PlayerEquipProxy& Equips() { return *DB().PlayerEquipProxy; }
PlayerEquipComposeProxy& Compose() { return *DB().PlayerEquipComposeProxy; }

/// The best piece in the bag comes first in its list. A chip slot counts only once its chapter is passed.
bool HasBetterPiece(EquipType slot) {
  if (LogicUtil::IsEquipChip(slot) && !LogicUtil::CheckChipUnlock(slot)) return false;
  const PlayerEquipProxy::Pieces spare = Equips().GetSortedEquipItemsExceptCurEquip(slot);
  const EquipItemPtr worn = Equips().GetCurrentEquipByType(slot);
  // An empty slot takes any spare piece. Otherwise the first spare must sort ahead of the worn one
  // and also have strictly more ability, so a tie of 120 against 120 leaves the worn piece on.
  // Judging the front alone is enough because WearBest taps row 0.
  return !spare.empty() &&
         (!worn || (EquipItem::SortBase(spare.front(), worn) && spare.front()->Ability() > worn->Ability()));
}

/// The place in the material grid of a stack that is worth composing.
std::optional<int> FindWorthwhileMaterial() {
  Compose().SetMaterialHighestQualityDicData();
  const std::vector<BagCell> cells = Compose().GetDatasByBagViewType(ComposeItemType::Material);
  const auto found = std::ranges::find_if(cells, [](const BagCell& cell) {
    return Compose().CheckMaterialIsCanShowRedPoint(static_cast<const StuffItem&>(*cell)) &&
           !DB().PlayerStuffProxy->IsFull(PlayerEquipComposeProxy::GetCurTargetComposeMaterialId(cell->GetId()));
  });
  // The index counts from zero in the proxy's own order, and ComposeAll passes it to TapCell as
  // the row: a match in the third cell gives 2.
  return found == cells.end() ? std::nullopt : std::optional(static_cast<int>(found - cells.begin()));
}

bool CanStrengthen(EquipType slot) {
  const EquipItemPtr piece = Equips().GetCurrentEquipByType(slot);
  return piece && piece->ComputeCanStrengthen();
}

class Outfitter {
 public:
  explicit Outfitter(Driver& driver) : mHand(driver) {}

  void Run() {
    // Asked before the first touch, so a run with nothing to do leaves the screen as it was.
    if (!HasGearToImprove()) return;
    mHand.Tap("EquipToggle");
    // A tutorial may have left the tab on its chip panel, where the workbench is out of reach.
    if (Hand::Sees("SwitchChipToEquipButton")) mHand.Tap("SwitchChipToEquipButton");
    if (Compose().IsHaveCanComposeEquip()) ComposeAll();
    // Wearing comes after composing, which may have put a better piece in the bag, and before
    // strengthening, so that gold goes into the piece that stays on.
    for (const EquipType slot : kGearSlots) {
      if (HasBetterPiece(slot)) WearBest(slot);
    }
    // Each slot is raised as far as it goes before the next one is looked at.
    for (const EquipType slot : kGearSlots) Strengthen(slot);
    if (std::ranges::any_of(kChipSlots, HasBetterPiece)) WearChips();
    // An interrupted run doesn't get here, so it may leave another tab or a window open.
    mHand.Tap("ChatperToggle");
  }

 private:
  void ComposeAll() {
    mHand.Tap("BatchDecomposeButton");
    for (const ComposeItemType tab : {ComposeItemType::LargeItem, ComposeItemType::SmallItem}) {
      while (Compose().CheckIsHaveEquipCanCompose(tab)) {
        OpenComposeTab(tab);
        mHand.Tap("AutoComposeButton");
        mHand.Tap("ConfirmButton");
        TakeResults();
      }
    }
    // Searched anew each round, because composing changes the stacks and an old index could point
    // at another cell.
    while (const std::optional<int> place = FindWorthwhileMaterial()) {
      OpenComposeTab(ComposeItemType::Material);
      // A failed tap changes nothing in the bag, so another round would find the same place again.
      // Leaving the loop keeps it from repeating without end.
      if (!mHand.TapCell("BagView/SmallScrollRect", *place)) break;
      mHand.Tap("ComposeButton");
      TakeResults();
    }
    mHand.Close("EquipComposeWin");
  }

  // The enumerator's number is part of the widget's name: a tab of value 2 is "Toggle2".
  // Renumbering ComposeItemType would break these taps.
  void OpenComposeTab(ComposeItemType tab) { mHand.Tap(fmt::format("Toggle{}", static_cast<int>(tab))); }

  void TakeResults() {
    Driver& driver = mHand.driver();
    // Without this wait the loop below could look before the window opens, and leave with the
    // reward still to come.
    mHand.Await([&] { return driver.IsShown("CommonRewardNewWin"); });
    while (driver.IsShown("CommonRewardNewWin")) mHand.Tap("GetButton");
    mHand.Await([&] { return !driver.IsShown("EquipAutoComposeWin"); });
  }

  void WearBest(EquipType slot) {
    mHand.Tap(fmt::format("{}Toggle", EnumName(slot)));
    const std::string_view list = LogicUtil::IsEquipChip(slot)           ? "ChipScrollRect"
                                  : LogicUtil::IsUseEquipLargeView(slot) ? "BigScrollRect"
                                                                         : "SmallScrollRect";
    // The caller has just seen a better piece, so a missing first row means that the screen and
    // the data disagree. The run ends here rather than tap the equip button for some other piece.
    if (!mHand.TapCell(list, 0)) throw Hand::Interrupted();
    mHand.Tap("EquipButton");
  }

  /// On the chip panel, whose slots open one chapter after another.
  void WearChips() {
    mHand.Tap("SwitchToChipButton");
    for (const EquipType slot : kChipSlots) {
      if (HasBetterPiece(slot)) WearBest(slot);
    }
    mHand.Tap("SwitchChipToEquipButton");
  }

  void Strengthen(EquipType slot) {
    // Checked before the tap, so the detail window isn't opened for an empty slot or a piece that
    // can't be raised.
    if (!CanStrengthen(slot)) return;
    mHand.Tap(fmt::format("{}Slot", EnumName(slot)));
    while (CanStrengthen(slot)) mHand.Tap("LevelUpButton");
    mHand.Close("EquipDetailWin");
  }

  Hand mHand;
};

}  // namespace

bool HasGearToImprove() {
  // These tests match the stages of Run. A new stage needs its test here too, or Run may return
  // before reaching it.
  return Compose().IsHaveCanComposeEquip() || std::ranges::any_of(kGearSlots, CanStrengthen) ||
         std::ranges::any_of(kGearSlots, HasBetterPiece) || std::ranges::any_of(kChipSlots, HasBetterPiece);
}

// True also when there was nothing to do. After false, the steps already finished stay done, and a
// later call judges afresh from the data.
bool ImproveGear(Driver& driver) {
  try {
    Outfitter(driver).Run();
    return true;
  } catch (const Hand::Interrupted&) {
    return false;
  }
}

}  // namespace kestrow
