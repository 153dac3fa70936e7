/*
 * Looks at composing and salvaging gear and at the warnings that go with them. The compose window
 * stays open through its first look, so that the automatic composing can be opened from it by a
 * tap.
 */
#include "core/windows/panel_manager.h"
#include "driver/driver.h"
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"
#include "ui/hall/hall_win.h"
#include "ui/hall/workbench/decompose_warnings.h"
#include "ui/hall/workbench/decompose_windows.h"
#include "ui/hall/workbench/equip_compose_win.h"

namespace kestrow::tour {

void WorkbenchLeg(Tour& tour) {
  GetWindow<EquipComposeWin>()->ShowByComposeType(ComposeItemType::LargeItem);
  tour.Look("workbench/compose");
  tour.driver.Tap("AutoComposeButton");
  tour.Visit("workbench/automatic");
  tour.Visit("workbench/salvage", ViewName::DecomposeBatch);
  GetWindow<DeComposeWin>()->ShowBySelectId(UidOf(kRifle), {});
  tour.Visit("workbench/salvage one");
  GetWindow<MessageWithToggleWin>()->ShowByData(1);
  tour.Visit("workbench/warning");
  tour.Visit("workbench/new piece warning", ViewName::MessageWithNewEquip);
  // The hall may still stand on the gear tab from GearLeg, so it is turned to the chapter tab.
  GetWindow<HallWin>()->JumpChildView(HallChildViewType::Chapter);
}

}  // namespace kestrow::tour
