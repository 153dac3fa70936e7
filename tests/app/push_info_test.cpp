#include <gmock/gmock.h>

#include "data/game_db.h"
#include "support/game/phone_test.h"

namespace kestrow {
namespace {

using ::testing::SizeIs;

using PushInfoTest = PhoneTest;

TEST_F(PushInfoTest, LeavingSchedulesWhatTheSlotsWillOfferAndReturningRemovesThem) {
  LaunchToHall();
  mPhone.Calls("AddNotify");
  const size_t removedBefore = mPhone.Calls("RemoveNotify").size();
  Run("away 60");
  const std::vector<ScriptedNativeSide::Args> added = mPhone.Calls("AddNotify");
  // A new player has neither watched today's free-diamond video nor opened the free chest: every slot offers one.
  ASSERT_THAT(added, SizeIs(35));
  for (size_t id = 0; id < added.size(); ++id) {
    EXPECT_EQ(added[id].at(0), NativeValue(static_cast<std::int64_t>(id)));
    EXPECT_NE(added[id].at(1), NativeValue(std::string()));
  }
  EXPECT_THAT(mPhone.Calls("RemoveNotify"), SizeIs(removedBefore + 35));
}

}  // namespace
}  // namespace kestrow
