#include <functional>

#include "data/equipment/equip_item.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/items/player_base_proxy.h"
#include "driver/autoplay/chores.h"
#include "driver/autoplay/hand.h"
#include "driver/driver.h"
#include "engine/scene/time.h"
#include "platform/shop/player_chest_proxy.h"
#include "platform/shop/player_shop_equipment_proxy.h"

namespace kestrow {
namespace {

constexpr int kMostDrags = 8;
constexpr float kDragShare = 0.3f;
constexpr float kSpinPatience = 12;
constexpr int kOffers = 4;

/// Drags the shop's list a little, up or down, well clear of its buttons.
void Drag(Hand& hand, bool isTowardsTheEnd) {
  const Vec2 screen = hand.driver().ScreenSize();
  const Vec2 from{screen.x * 0.03f, screen.y * (isTowardsTheEnd ? 0.7f : 0.4f)};
  const Vec2 way{0, screen.y * kDragShare * (isTowardsTheEnd ? -1.0f : 1.0f)};
  hand.Drag(from, way);
}

/// Scrolls until a finger reaches the widget: first on towards the end of the list, then back.
Ref<Node> Reveal(Hand& hand, const std::function<Ref<Node>()>& find) {
  if (!find()) return nullptr;
  for (const bool isTowardsTheEnd : {true, false}) {
    for (int drag = 0; drag <= kMostDrags * (isTowardsTheEnd ? 1 : 2); ++drag) {
      if (const Ref<Node> widget = find(); widget && hand.driver().TouchPoint(widget)) return widget;
      Drag(hand, isTowardsTheEnd);
    }
  }
  return nullptr;
}

bool TapRevealed(Hand& hand, const std::function<Ref<Node>()>& find) {
  const Ref<Node> widget = Reveal(hand, find);
  if (!widget) return false;
  hand.Tap(widget);
  return true;
}

bool TapRevealed(Hand& hand, std::string_view section, std::string_view name) {
  return TapRevealed(hand, [section, name] { return Hand::Sees(section, name); });
}

/// The offer's button of that name, when it shows. The offers stand two to a row, in their order.
Ref<Node> OfferButton(int index, std::string_view name) {
  const Ref<Node> section = Hand::Sees("EquipmentSection");
  if (!section) return nullptr;
  std::vector<Ref<Node>> offers;
  for (const Ref<Node>& row : section->Children()) {
    for (const Ref<Node>& offer : row->Children()) {
      if (offer->FindDescendant("OfferBuyButton")) offers.push_back(offer);
    }
  }
  if (index >= static_cast<int>(offers.size())) return nullptr;
  const Ref<Node> button = offers[static_cast<size_t>(index)]->FindDescendant(name);
  return Hand::Shows(button) ? button : nullptr;
}

/// A piece that beats the one worn in its slot, or fills an empty one.
bool IsBetter(int equipId) {
  if (equipId <= 0) return false;
  const auto offered = std::make_shared<EquipItem>(EquipItem::kPlaceholderUid, equipId, 0);
  const EquipItemPtr worn = DB().PlayerEquipProxy->GetCurrentEquipByType(LogicUtil::GetEquipType(equipId));
  return !worn || offered->Ability() > worn->Ability();
}

/// The watch or buy button of the first offer worth having that the player can pay for.
Ref<Node> WorthwhileOffer() {
  const PlayerShopEquipmentProxy& offers = *DB().PlayerShopEquipmentProxy;
  for (int index = 0; index < kOffers; ++index) {
    if (offers.IsSold(index) || !IsBetter(offers.GetmPlayerShopEquipmentListByIndex(index))) continue;
    if (index == 0) return OfferButton(index, "OfferWatchButton");
    if (DB().PlayerBaseProxy->CanCostDiamond(static_cast<uint64_t>(offers.GetPriceByIndex(index)))) {
      return OfferButton(index, "OfferBuyButton");
    }
  }
  return nullptr;
}

/// The wheel turns for some seconds before it shows its prize, and nothing else is touched until then.
bool Spin(Hand& hand) {
  if (!TapRevealed(hand, "LuckDrawSection", "DarwButton")) return false;
  Driver& driver = hand.driver();
  driver.WaitFor([&] { return driver.IsShown("CommonRewardNewWin") || driver.IsShown("GetRewardWin"); }, kSpinPatience);
  return true;
}

}  // namespace

bool Shop(Hand& hand) {
  if (!IsTabOpen(hand, "ShopToggle")) return false;
  OpenTab(hand, "ShopToggle");
  const PlayerChestProxy& chests = *DB().PlayerChestProxy;
  if (TapRevealed(hand, "FreeDiamondSection", "GetButton") || TapRevealed(hand, "SuperSupplyView", "WatchButton") ||
      TapRevealed(hand, "LegendSupplyView", "FreeButton")) {
    return true;
  }
  if (DB().PlayerBaseProxy->CanCostDiamond(PlayerChestProxy::GetSupplyPrice(ChestBoxType::DiamondC)) &&
      chests.GetSupplyState(ChestBoxType::DiamondC) == ShopSupplyStateType::Buy &&
      TapRevealed(hand, "LegendSupplyView", "BuyButton")) {
    return true;
  }
  if (Spin(hand)) return true;
  return TapRevealed(hand, WorthwhileOffer);
}

}  // namespace kestrow
