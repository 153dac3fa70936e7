#pragma once

#include "data/tables/row.h"

namespace kestrow {

// clang-format off
#define KESTROW_TALENT_ROW(FIELD) \
  FIELD(int, id) FIELD(int, talentType) FIELD(int, index) FIELD(int, equipTId) FIELD(int, unlockTalentId) \
  FIELD(int, nextTalentId) FIELD(std::string, nameKey) FIELD(std::string, descKey) FIELD(int, level) \
  FIELD(bool, isSpecialNode) FIELD(int, auxiliaryTpye) FIELD(float, attribute) FIELD(std::string, icon) \
  FIELD(int, goldCost) FIELD(std::string, itemCost) FIELD(bool, isPercentAddition) FIELD(int, chapterId)
/// One level of a talent. Ids and `attribute` are -1 where there is none.
struct TalentData { KESTROW_RECORD(TalentData, KESTROW_TALENT_ROW) };
// clang-format on

}  // namespace kestrow
