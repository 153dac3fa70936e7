/*
 * Drives the running game through a fixed order of legs and keeps account of which windows were on
 * screen on the way. TourWindows hands one Tour to each leg in turn, then asks it what was missed.
 * A sight reaches the caller's callback through Look, and Visit adds the clearing of the screen
 * afterwards. The set of seen view names is shared by all the legs, so a window that any one of
 * them caught counts as shown.
 */
#include "driver/tour/window_tour.h"

#include "battle/session/game_play_mode.h"
#include "core/config/app_const.h"
#include "core/windows/panel_manager.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "driver/driver.h"
#include "driver/scenarios.h"
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"

namespace kestrow {
namespace tour {

const std::vector<BaseItem>& Belongings() {
  static const std::vector<BaseItem> items{{AppConst::GoldId, 48210},
                                           {AppConst::DiamondId, 1260},
                                           {kRifle, 1},
                                           {kSpareRifle, 3},
                                           {kSidearm, 1},
                                           {kDrone, 1},
                                           {kHelmet, 1},
                                           {kArmor, 1},
                                           {kAccessory, 1},
                                           {kChip, 1},
                                           {kSkin, 1},
                                           {kMaterial, 24}};
  return items;
}

// Searches piece by piece, since the dictionary is keyed by uid. Where several pieces share the
// id, the first in the dictionary's order is answered.
int64_t UidOf(int equipId) {
  for (const auto& [uid, piece] : DB().PlayerEquipProxy->GetAllHaveEquipDic()) {
    if (piece->EquipId() == equipId) return uid;
  }
  throw DriveError(fmt::format("the player has no {}", equipId));
}

// Notes the active windows only after the wait, so one that opens and closes between two looks
// still counts as missed.
void Tour::Look(const std::string& sight, float after) {
  driver.Wait(after);
  for (const auto& [type, window] : PanelManager::Instance().Windows()) {
    if (window->IsActive()) mSeen.insert(type->viewName);
  }
  mLook(sight);
}

void Tour::Visit(const std::string& sight, float after) {
  Look(sight, after);
  for (const auto& [type, window] : PanelManager::Instance().Windows()) {
    const ViewName name = type->viewName;
    // These three stay up as the ground that the next sight is reached from.
    if (name != ViewName::Hall && name != ViewName::TopPlayerInfo && name != ViewName::Battle) window->Hide();
  }
  driver.Wait(kSettleTime);
}

void Tour::Visit(const std::string& sight, ViewName window, float after) {
  PanelManager::Instance().GetWindow(window)->Show();
  Visit(sight, after);
}

// Compares view names but answers controller names. Ask only after the last leg, or windows still
// to come are listed too.
std::vector<std::string> Tour::Missed() const {
  std::vector<std::string> missed;
  for (const auto& [type, window] : PanelManager::Instance().Windows()) {
    if (!mSeen.contains(type->viewName)) missed.emplace_back(type->controllerName);
  }
  return missed;
}

}  // namespace tour

void PrepareWindowTour(DriverOptions& options) { StartAsVeteran(options, MakeStageId(tour::kChapter, 3)); }

std::vector<std::string> TourWindows(Driver& driver, const std::function<void(const std::string&)>& look) {
  tour::Tour guide(driver, look);
  for (const auto leg : {
           tour::StartLeg,   tour::HallLeg,   tour::DailyLeg,         tour::TasksLeg,     tour::HallTabsLeg,
           tour::AccountLeg, tour::GearLeg,   tour::CollectionLeg,    tour::WorkbenchLeg, tour::MessagesLeg,
           tour::MailLeg,    tour::EventsLeg, tour::ShopLeg,          tour::LuckDrawLeg,  tour::IdleLeg,
           tour::SkillsLeg,  tour::FightLeg,  tour::BattleWindowsLeg, tour::ResultsLeg,
       }) {
    leg(guide);
  }
  return guide.Missed();
}

}  // namespace kestrow
