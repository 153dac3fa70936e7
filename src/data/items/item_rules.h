#pragma once

#include <string_view>
#include <vector>

#include "base/math.h"
#include "data/items/base_item.h"

/// The only way in and out for everything that the player can own. A real change is reported to analytics and arms
/// the delayed save. `reason` is one of `StatisticsTools::ResouceChangeReason`.
namespace kestrow::LogicUtil {

/// Grants `count` of an item; an amount of 0 or less grants nothing, and a full store takes no more.
///
/// With `isPlayFlyEffect` its icons fly from `flyFromGlobalPos` to their counter, which shows gold and diamonds when
/// they land. With `followUpShowChange` alone, the caller shows them later through `PlayerBaseProxy`.
void AddItem(int id, const Decimal& count, std::string_view reason, bool isPlayFlyEffect = false,
             const Vec3& flyFromGlobalPos = Vec3(0), bool followUpShowChange = false);

/// Spends gold, diamonds, energy or a material, down to zero at most. Callers test first that the player can pay.
void CostItem(int id, const Decimal& count, std::string_view reason, std::string_view reasonDetail = {});

/// What `addCount` more fragments come to, once those that the skin has no room for are turned into diamonds.
std::vector<BaseItem> WillAddFragmentOverReplaceInActivity(int fragmentId, int addCount);
int GetFragmentToDimaondValue(int fragmentCount);

/// The gifts of the two compensations for players of earlier versions.
std::vector<BaseItem> NewVersionCompensation();
std::vector<BaseItem> NewVersionCompensation1();

}  // namespace kestrow::LogicUtil
