/*
 * Recomputes the red tag of a bag tab's toggle from the equipment proxy, on being enabled and on
 * each event that it listens to.
 */
#include "ui/hall/equip_tab/equip_toggle_red_tag.h"

#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "engine/scene/fields.h"

namespace kestrow {

KESTROW_COMPONENT(EquipToggleRedTag);

void EquipToggleRedTag::Describe(Fields& f) { f("bagTab", m_Type); }

EventTable EquipToggleRedTag::Handlers() {
  EventTable handlers;
  for (const std::string_view name : std::initializer_list<std::string_view>{
           EventName::EVENT_EQUIP_DATA_CHANGE, EventName::EVENT_GAME_MAIN_GOLD, EventName::EVENT_STUFF_DATA_CHANGE,
           EventName::EVENT_NEW_EQUIP_TAG_CHANGE, EventName::EVENT_REMOVE_NEW_FRAGMENT_TAG}) {
    handlers.push_back({name, {this, &EquipToggleRedTag::CheckRed}});
  }
  return handlers;
}

void EquipToggleRedTag::OnEnable() {
  Events().Register(Handlers());
  // Events raised while the component was disabled did not reach it, so the tag is brought up to
  // date here.
  CheckRed();
}

void EquipToggleRedTag::CheckRed() {
  const PlayerEquipProxy& equips = *DB().PlayerEquipProxy;
  // A tab without a listed type gives an empty optional, which equals no type, so its tag stays
  // dark.
  const auto isOfTab = [type = LogicUtil::GetListedEquipType(m_Type)](EquipType other) { return other == type; };
  const auto isGearOrChipOfTab = [&](EquipType type) { return isOfTab(type) && !LogicUtil::IsEquipSkin(type); };
  // New skins are left out of the first test, so a skin tab lights for fragments but not for a new
  // skin. Fragments count only while the tab is not the open one.
  m_RedTag.SetActive(equips.HasAnyOfType(equips.GetNewGetEquips(), isGearOrChipOfTab) ||
                     (!m_Toggle->IsOn() && equips.HasAnyOfType(equips.GetNewFragments(), isOfTab)) ||
                     equips.HasAnyOfType(equips.GetCanStrengthenEquip(), isOfTab));
}

}  // namespace kestrow
