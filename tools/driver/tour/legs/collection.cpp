/*
 * Walks through the collection's windows and looks at each in turn. A window that needs an
 * argument is first opened through its own method and then visited by its sight's name alone,
 * while the others are opened by Visit itself.
 */
#include "core/windows/panel_manager.h"
#include "driver/driver.h"
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"
#include "ui/collection/tu_jian_equip_win.h"

namespace kestrow::tour {

void CollectionLeg(Tour& tour) {
  tour.Visit("collection/figure", ViewName::TuJian, 1);
  // The Visit above has closed the window, so it is shown again and given time to settle before
  // the taps.
  PanelManager::Instance().GetWindow(ViewName::TuJian)->Show();
  tour.driver.Wait(kSettleTime);
  tour.driver.Tap("ShowEquipmentButton");
  tour.driver.Tap("HelmetToggle");
  tour.Look("collection/one piece");
  tour.Visit("collection/levels", ViewName::TuJianCollection);
  GetWindow<TuJianEquipWin>()->ShowByLook(kRifle);
  tour.Visit("collection/family");
  GetWindow<TuJianEquipWin>()->ShowByLook(1000099);
  tour.Visit("collection/family found nowhere");
  tour.Visit("collection/skin bonuses", ViewName::FashionAddition);
  tour.Visit("collection/suits", ViewName::SuitIllustrated);
  tour.Visit("collection/legend", ViewName::Legend, 1);
}

}  // namespace kestrow::tour
