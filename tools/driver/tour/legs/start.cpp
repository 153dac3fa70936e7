/*
 * Takes the game from the consent through the title to the hall, and then gives the player the
 * things that later legs look up with UidOf.
 */
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "driver/driver.h"
#include "driver/scenarios.h"
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"
#include "ui/account/privacy_dialogs.h"

namespace kestrow::tour {

void StartLeg(Tour& tour) {
  tour.driver.Until("PrivacyDialog");
  tour.Look("start/consent");
  tour.driver.Tap("ButtonYes");
  // The button has to take a touch and not merely exist, or the tap on it below would be lost.
  tour.driver.WaitFor([&] { return tour.driver.FindTouchable("StartButton") != nullptr; });
  tour.Look("start/title");
  AgeTipDialog::Instance()->Show();
  tour.Look("start/age");
  tour.driver.Tap("CloseButton");
  tour.driver.Tap("StartButton");
  tour.driver.Until("StartWin");
  // Looks without any settling, before the loading is over.
  tour.Look("start/loading", 0);
  EnterHall(tour.driver);

  for (const BaseItem& item : Belongings()) LogicUtil::AddItem(item.id, item.value, {});
  // The pieces must be in the bag before UidOf can find them, so this comes after the loop above.
  for (const int worn : {kSidearm, kDrone, kHelmet, kArmor}) DB().PlayerEquipProxy->Equip(UidOf(worn));
}

}  // namespace kestrow::tour
