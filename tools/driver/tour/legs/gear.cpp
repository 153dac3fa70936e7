/*
 * Opens the gear tab and then the detail windows, each on a piece that the player owns. The
 * windows ask for the uid of a piece and not for its kind, so UidOf looks it up, and StartLeg must
 * have given the player his things before.
 */
#include "core/config/app_const.h"
#include "core/windows/panel_manager.h"
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"
#include "ui/hall/equip_detail/equip_chip_detail_win.h"
#include "ui/hall/equip_detail/equip_compare_win.h"
#include "ui/hall/equip_detail/equip_detail_win.h"
#include "ui/hall/equip_detail/equip_skin_detail_win.h"
#include "ui/hall/equip_detail/free_level_up_win.h"
#include "ui/hall/hall_win.h"

namespace kestrow::tour {

void GearLeg(Tour& tour) {
  // Visit does not close the hall, so it stays on this tab after the leg; WorkbenchLeg ends by
  // turning it to the chapter tab.
  GetWindow<HallWin>()->JumpChildView(HallChildViewType::Equip);
  tour.Visit("gear/tab");
  GetWindow<EquipDetailWin>()->ShowByData(UidOf(kRifle));
  tour.Visit("gear/piece");
  // StartLeg has put the drone on but not the rifle, so the same window is seen for both cases.
  GetWindow<EquipDetailWin>()->ShowByData(UidOf(kDrone));
  tour.Visit("gear/worn piece");
  GetWindow<EquipCompareWin>()->ShowByData(UidOf(kRifle), UidOf(AppConst::InitMainWeaponId));
  tour.Visit("gear/compare");
  GetWindow<EquipChipDetailWin>()->ShowByData(UidOf(kChip));
  tour.Visit("gear/chip");
  GetWindow<EquipSkinDetailWin>()->ShowByData(UidOf(kSkin));
  tour.Visit("gear/skin");
  GetWindow<FreeLevelUpWin>()->ShowByData(true, 5, {}, EVideoType::FreeLevelUpEquip);
  tour.Visit("gear/free level");
  tour.Visit("gear/bonus lines", ViewName::EquipTransformDetail);
}

}  // namespace kestrow::tour
