/*
 * Turns a piece's table row and its bonuses into a map of property values. Transform lines, the
 * strengthen level and the other systems become lists of additions; CombinePropertyDatas joins
 * them and redirects weapon and drone bonuses to the plain property they act on; Compute applies
 * the result to the row's base values. ReadOtherSystems depends on what the player wears at the
 * moment of the call.
 */
#include "data/equipment/equip_properties.h"

#include <algorithm>
#include <optional>

#include "base/ranges.h"
#include "base/text/format.h"
#include "core/config/app_const.h"
#include "core/util/string_util.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "data/talents/player_talent_proxy.h"

namespace kestrow::EquipProperties {
namespace {

using enum EquipProperty;
using Way = PropertyAdditionWay;

constexpr int kLastKey = static_cast<int>(Total) + 1;

// Keeps one entry for a property and way, at the place where the pair first appeared; a repeat
// raises its value.
void Merge(Additions& into, const Addition& addition) {
  const auto same = std::ranges::find_if(
      into, [&](const Addition& other) { return other.property == addition.property && other.way == addition.way; });
  if (same == into.end()) {
    into.push_back(addition);
  } else {
    same->value += addition.value;
  }
}

float Sum(const Additions& additions, EquipProperty property, Way way) {
  float sum = 0;
  for (const Addition& addition : additions) {
    if (addition.property == property && addition.way == way) sum += addition.value;
  }
  return sum;
}

// Negative columns count as 0. A property without a column starts from 0 too, so a Multiple bonus
// alone cannot raise it.
float BaseValue(const EquipmentData& row, EquipProperty property) {
  const std::pair<EquipProperty, float> values[] = {{Attack, row.attack},
                                                    {Defend, row.defend},
                                                    {HP, row.hp},
                                                    {MagicDamage, row.magicDmg},
                                                    {ShootSpeed, row.shootSpeed},
                                                    {RecoveryTime, row.recoveryTime},
                                                    {Accuracy, row.maxAccuracy},
                                                    {Capacity, static_cast<float>(row.capacity)}};
  for (const auto& [key, value] : values) {
    if (key == property) return std::max(value, 0.0f);
  }
  return 0;
}

/// The plain property that a bonus for weapons or drones becomes on this piece.
std::optional<EquipProperty> Converted(const EquipmentData& row, EquipProperty property) {
  const EquipType type = LogicUtil::GetEquipType(row.id);
  if (LogicUtil::IsHandWeapon(type)) {
    // The table pairs a weapon type with the bonus meant for it; a bonus for another type matches
    // nothing and stays under its own key.
    const std::pair typeBonus(row.weaponType, static_cast<int>(property));
    if (property == WeaponAttack || Contains(AppConst::WeaponTypeRelationProperty(), typeBonus)) return Attack;
    if (property == WeaponCriticalStrikesRate) return CriticalStrikesRate;
    if (property == WeaponCriticalStrikesHurt) return CriticalStrikesHurt;
  } else if (type == EquipType::UAV) {
    if (property == UAVHurt) return Attack;
    if (property == UAVCriticalStrikesRate) return CriticalStrikesRate;
    if (property == UAVCriticalStrikesHurt) return CriticalStrikesHurt;
  }
  return std::nullopt;
}

// The worn pieces together give a flat bonus once: 300 HP with 3 worn leaves 100 for one piece.
// Multiple entries stay whole, and with nothing worn the flat share is 0, not a division by zero.
Additions AverageHpOrDefendProperty(Additions additions, size_t wornArmour) {
  for (Addition& addition : additions) {
    if (addition.way != Way::Add || (addition.property != HP && addition.property != Defend)) continue;
    addition.value = wornArmour == 0 ? 0 : addition.value / static_cast<float>(wornArmour);
  }
  return additions;
}

/// A flat attack bonus is damage a second, so it is spread over the shots of a second, reloads included.
float ComputeAttack(float base, const Additions& additions, const PropertyMap& computed) {
  const float capacity = computed.at(Capacity);
  const float shootSpeed = computed.at(ShootSpeed);
  float perShot = 0;
  // With 30 rounds, 600 shots a minute and a 2 second reload, a cycle takes 30 / 10 + 2 = 5
  // seconds. That is 6 shots a second, so a flat bonus of 60 adds 10 to a shot. Without capacity
  // or shoot speed the flat bonus is dropped, which avoids dividing by zero.
  if (capacity > 0 && shootSpeed > 0) {
    const float cycle = capacity / (shootSpeed / 60.0f) + computed.at(RecoveryTime);
    perShot = Sum(additions, Attack, Way::Add) / (capacity / cycle);
  }
  return (1.0f + Sum(additions, Attack, Way::Multiple)) * (base + perShot);
}

}  // namespace

// Drops levels from the end until one is reached, so the configured list must ascend: with 1, 5
// and 10, level 7 gives 2.
size_t UnlockedLineCount(int strengthenCount) {
  const std::vector<int>& levels = AppConst::EquipTransformUnlockLevels;
  size_t count = levels.size();
  while (count > 0 && levels[count - 1] > strengthenCount) --count;
  return count;
}

Additions ReadTransformProperty(const std::vector<int>& transformIds) {
  Additions additions;
  for (const int id : transformIds) {
    const auto* line = Tables().CfgEquipmentTransformation[id];
    if (!line || line->propertyId < 1) continue;
    Merge(additions,
          {static_cast<EquipProperty>(line->propertyId), static_cast<Way>(line->additionType), line->addition});
  }
  return additions;
}

Additions ComputeStrengthenProperty(const EquipmentData& row, int strengthenCount) {
  if (strengthenCount <= 1) return {};
  // The row numbered one below the level holds the gains, so level 5 of Blue reads 2 * 1000 + 4 =
  // 2004. Just this row is read, with no sum over the lower levels.
  const int key = LogicUtil::GetEquipmentEnhancementIndex(strengthenCount - 1, LogicUtil::GetEquipQuality(row.id));
  const EquipmentEnhancementData* gains = Tables().CfgEquipmentEnhancement.Find(key);
  if (!gains) return {};
  Additions additions;
  // A gain goes only to a stat the row itself has, so strengthening cannot give attack to a piece
  // without it.
  if (row.attack > 0) additions.push_back({Attack, Way::Add, gains->attack});
  if (row.defend > 0) additions.push_back({Defend, Way::Add, gains->defend});
  if (row.hp > 0) additions.push_back({HP, Way::Add, gains->hp});
  return additions;
}

OtherSystems ReadOtherSystems(EquipType type) {
  const PlayerEquipProxy& equips = *DB().PlayerEquipProxy;
  const std::vector<EquipItemPtr> armour = equips.GetCurrentArmour();
  const auto shared = [&](const std::vector<int>& transformIds) {
    return AverageHpOrDefendProperty(ReadTransformProperty(transformIds), armour.size());
  };
  const bool isWeapon = LogicUtil::IsHandWeapon(type) || type == EquipType::UAV;
  return {.talents = shared(DB().PlayerTalentProxy->GetAllTalentList()),
          .armour = isWeapon ? shared(PlayerEquipProxy::TransformIdsOf(armour)) : Additions(),
          .suits = shared(equips.SkinSuitTransformationIds()),
          .skins = shared(equips.GetCurrentSkinsTransformIds()),
          .chips = shared(equips.GetCurrentChipsTransformIds())};
}

Additions CombinePropertyDatas(const EquipmentData& row, std::initializer_list<Additions> lists) {
  Additions combined;
  Additions converted;
  for (const Additions& list : lists) {
    for (const Addition& addition : list) {
      if (const auto property = Converted(row, addition.property)) {
        converted.push_back({*property, addition.way, addition.value});
      } else {
        Merge(combined, addition);
      }
    }
  }
  // Converted bonuses are merged after the plain ones. Float sums depend on their order, so
  // merging them inside the loop could change the last digits of a result.
  for (const Addition& addition : converted) Merge(combined, addition);
  return combined;
}

float ComputeAProperty(EquipProperty property, float base, const Additions& additions) {
  return (1.0f + Sum(additions, property, Way::Multiple)) * (base + Sum(additions, property, Way::Add));
}

// Fills keys 1 to 33, gaps in the enum included. A key without a row in CfgEquipmentProperty gets
// 0 instead of being left out, so the lookups in ComputeAttack find their entries.
PropertyMap Compute(const EquipmentData& row, const Additions& additions) {
  PropertyMap properties;
  // Downwards, because attack depends on the three keys after it.
  for (int key = kLastKey; key >= 1; --key) {
    const auto property = static_cast<EquipProperty>(key);
    const float base = BaseValue(row, property);
    float value = 0;
    if (Tables().CfgEquipmentProperty.Has(key)) {
      value =
          property == Attack ? ComputeAttack(base, additions, properties) : ComputeAProperty(property, base, additions);
    }
    properties[property] = value;
  }
  return properties;
}

}  // namespace kestrow::EquipProperties

namespace kestrow {

std::string StringUtil::FormatEquipPropertyValueForView(EquipProperty property, float value) {
  if (property == EquipProperty::RecoveryTime) return FormatF2(value);
  return FormatNumberToString(Decimal(static_cast<double>(value)));
}

// Reload time keeps two decimals, so 1.236 becomes 1.24; accuracy is not rounded, and the rest
// become whole numbers.
float StringUtil::FormatEquipPropertyValueForAbility(EquipProperty property, float value) {
  if (property == EquipProperty::Accuracy) return value;
  return RoundTo(value, property == EquipProperty::RecoveryTime ? 2 : 0, Rounding::HalfAway);
}

}  // namespace kestrow
