#pragma once

#include <initializer_list>
#include <vector>

#include "data/equipment/equip_types.h"

namespace kestrow {

struct EquipmentData;

/// The steps from a piece's row and its bonuses to its properties. All sums are floats, taken in list order.
namespace EquipProperties {

struct Addition {
  EquipProperty property;
  PropertyAdditionWay way;
  float value;
};
using Additions = std::vector<Addition>;

/// What reaches a piece from outside it. Flat health and defence are already shared among the worn armour.
struct OtherSystems {
  Additions talents;
  Additions armour;
  Additions suits;
  Additions skins;
  Additions chips;
};

/// How many of a piece's lines are in effect at a strengthen level.
size_t UnlockedLineCount(int strengthenCount);

Additions ReadTransformProperty(const std::vector<int>& transformIds);
Additions ComputeStrengthenProperty(const EquipmentData& row, int strengthenCount);
OtherSystems ReadOtherSystems(EquipType type);

/// Joins the lists, turning bonuses meant for this kind of weapon into its plain attack and critical properties.
Additions CombinePropertyDatas(const EquipmentData& row, std::initializer_list<Additions> lists);

/// (1 + fractions) * (base + amounts).
float ComputeAProperty(EquipProperty property, float base, const Additions& additions);
PropertyMap Compute(const EquipmentData& row, const Additions& additions);

}  // namespace EquipProperties
}  // namespace kestrow
