#pragma once

#include "base/enum_names.h"

namespace kestrow {

/// The sections of the hall's shop tab; the argument of `EVENT_JUMP_TO_SHOP_BY_TYPE`.
enum class ShopType { None, VIP, FreeDimaond, Supply, LuckDraw, Accessory, Diamond, Gold };
KESTROW_ENUM_NAMES(ShopType, None, VIP, FreeDimaond, Supply, LuckDraw, Accessory, Diamond, Gold)

}  // namespace kestrow
