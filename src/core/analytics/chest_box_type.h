#pragma once

#include "base/enum_names.h"

namespace kestrow {

/// A supply chest's kind, as the chest rules open it and the analytics name it; its item id is 2000 + the value.
enum class ChestBoxType {
  Invalid = -1,
  VideoC = 1,
  DiamondC,
  OrangeC,
  RedC,
  BranchChapterC_1,
  BranchChapterC_2,
  BranchChapterC_3,
  BranchChapterC_4,
  TaskC,
};
KESTROW_ENUM_NAMES(ChestBoxType, Invalid, VideoC, DiamondC, OrangeC, RedC, BranchChapterC_1, BranchChapterC_2,
                   BranchChapterC_3, BranchChapterC_4, TaskC)

}  // namespace kestrow
