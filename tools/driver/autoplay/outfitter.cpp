#include "driver/autoplay/outfitter.h"

#include <algorithm>

#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_compose_proxy.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/player_stuff_proxy.h"
#include "driver/driver.h"
#include "engine/ui/controls/recycling_list.h"

namespace kestrow {
namespace {

constexpr float kPatience = 4;
constexpr float kThinkingTime = 0.2f;

/// In the order in which scarce gold is spent.
constexpr EquipType kGearSlots[] = {EquipType::MainWeapon, EquipType::BodyArmor, EquipType::Helmet,
                                    EquipType::Accessory,  EquipType::UAV,       EquipType::SubWeapon};

PlayerEquipProxy& Equips() { return *DB().PlayerEquipProxy; }
PlayerEquipComposeProxy& Compose() { return *DB().PlayerEquipComposeProxy; }

/// The best piece in the bag comes first in its list.
bool HasBetterPiece(EquipType slot) {
  const PlayerEquipProxy::Pieces spare = Equips().GetSortedEquipItemsExceptCurEquip(slot);
  const EquipItemPtr worn = Equips().GetCurrentEquipByType(slot);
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
  return found == cells.end() ? std::nullopt : std::optional(static_cast<int>(found - cells.begin()));
}

class Outfitter {
 public:
  /// Thrown when a widget cannot be reached, because something else has the screen.
  struct Interrupted {};

  explicit Outfitter(Driver& driver) : mDriver(driver) {}

  void Run() {
    const bool hasWork = Compose().IsHaveCanComposeEquip() || !Equips().GetCanStrengthenEquip().empty() ||
                         std::ranges::any_of(kGearSlots, HasBetterPiece);
    if (!hasWork) return;
    Tap("EquipToggle");
    if (Compose().IsHaveCanComposeEquip()) ComposeAll();
    for (const EquipType slot : kGearSlots) {
      if (HasBetterPiece(slot)) WearBest(slot);
    }
    for (const EquipType slot : kGearSlots) Strengthen(slot);
    Tap("ChatperToggle");
  }

 private:
  void ComposeAll() {
    Tap("BatchDecomposeButton");
    for (const ComposeItemType tab : {ComposeItemType::LargeItem, ComposeItemType::SmallItem}) {
      while (Compose().CheckIsHaveEquipCanCompose(tab)) {
        OpenComposeTab(tab);
        Tap("AutoComposeButton");
        Tap("ConfirmButton");
        TakeResults();
      }
    }
    while (const std::optional<int> place = FindWorthwhileMaterial()) {
      OpenComposeTab(ComposeItemType::Material);
      if (!TapCell("BagView/SmallScrollRect", *place)) break;
      Tap("ComposeButton");
      TakeResults();
    }
    Close("EquipComposeWin");
  }

  void OpenComposeTab(ComposeItemType tab) { Tap(fmt::format("Toggle{}", static_cast<int>(tab))); }

  void TakeResults() {
    Await([&] { return mDriver.IsShown("CommonRewardNewWin"); });
    while (mDriver.IsShown("CommonRewardNewWin")) Tap("GetButton");
    Await([&] { return !mDriver.IsShown("EquipAutoComposeWin"); });
  }

  void WearBest(EquipType slot) {
    Tap(fmt::format("{}Toggle", EnumName(slot)));
    if (!TapCell(LogicUtil::IsUseEquipLargeView(slot) ? "BigScrollRect" : "SmallScrollRect", 0)) throw Interrupted();
    Tap("EquipButton");
  }

  void Strengthen(EquipType slot) {
    const EquipItemPtr piece = Equips().GetCurrentEquipByType(slot);
    if (!piece || !piece->ComputeCanStrengthen()) return;
    Tap(fmt::format("{}Slot", EnumName(slot)));
    while (piece->ComputeCanStrengthen()) Tap("LevelUpButton");
    Close("EquipDetailWin");
  }

  void Close(std::string_view window) {
    Tap("CloseButton");
    Await([&] { return !mDriver.IsShown(window); });
  }

  void Tap(std::string_view name) {
    Await([&] { return mDriver.FindTouchable(name) != nullptr; });
    mDriver.Tap(name);
    mDriver.Wait(kThinkingTime);
  }

  /// False for a cell that is out of sight.
  bool TapCell(std::string_view listName, int index) {
    Await([&] { return mDriver.FindTouchable(listName) != nullptr; });
    const Ref<Node> cell = mDriver.FindTouchable(listName)->GetComponent<RecyclingList>()->CellAt(index);
    if (!mDriver.TouchPoint(cell)) return false;
    mDriver.Tap(cell);
    mDriver.Wait(kThinkingTime);
    return true;
  }

  void Await(const std::function<bool()>& condition) {
    const auto isInGuide = [] { return DB().PlayerGuideProxy->IsInGuide(); };
    if (!mDriver.WaitFor([&] { return isInGuide() || condition(); }, kPatience) || isInGuide()) throw Interrupted();
  }

  Driver& mDriver;
};

}  // namespace

bool ImproveGear(Driver& driver) {
  try {
    Outfitter(driver).Run();
    return true;
  } catch (const Outfitter::Interrupted&) {
    return false;
  }
}

}  // namespace kestrow
