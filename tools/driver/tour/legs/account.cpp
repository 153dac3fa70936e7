/*
 * Takes the tour through five views of the player's account, one after another, each under its own
 * "account/" name.
 */
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"

namespace kestrow::tour {

void AccountLeg(Tour& tour) {
  tour.Visit("account/profile", ViewName::RoleInfo);
  tour.Visit("account/name", ViewName::ChangeName);
  tour.Visit("account/code", ViewName::GiftCode);
  tour.Visit("account/rate", ViewName::Comment);
  tour.Visit("account/feedback", ViewName::FeedBack);
}

}  // namespace kestrow::tour
