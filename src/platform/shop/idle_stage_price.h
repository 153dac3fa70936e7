#pragma once

#include <array>

namespace kestrow {

/// The idle battle's stage, by which the shop prices its gold packs; the idle ladder plays it.
class IdleStagePrice {
 public:
  virtual ~IdleStagePrice() = default;

  /// The `CfgFangZhiStage` id of the stage that the idle battle is at.
  virtual int GetCurrentFangZhiIndex() const = 0;
  /// The gold and exp shares that the idle passive skills add.
  virtual std::array<float, 2> PassiveGoldAndExp() const = 0;
};

}  // namespace kestrow
