/*
 * Registers the two star row components, whose behaviour is in the header.
 */
#include "ui/common/items/equip_star_view.h"

namespace kestrow {

KESTROW_COMPONENT(EquipStarView);
KESTROW_COMPONENT(EquipStarView2);

}  // namespace kestrow
