#pragma once

#include "base/decimal.h"

namespace kestrow {

/// What a VIP mail brings: the mail box builds it on the device from the VIP state.
class VipMailGift {
 public:
  virtual ~VipMailGift() = default;

  virtual Decimal VipMailGold() const = 0;
  virtual Decimal VipMailDiamonds() const = 0;
};

}  // namespace kestrow
