#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "data/game_db.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ProxiesTest : public PlayerDataTest {};

// A listed proxy that no source file registers stops the start in a checked build and is logged in any other, which
// fails this test too.
TEST_F(ProxiesTest, EveryListedProxyIsMadeAtTheStart) {
#define KESTROW_PROXY_ENTRY(Type) EXPECT_TRUE(DB().Type) << #Type;
  KESTROW_PROXIES(KESTROW_PROXY_ENTRY)
#undef KESTROW_PROXY_ENTRY
}

/// A build whose source file of the VIP proxy is left out: the registration is taken back for the test.
class UnregisteredProxyTest : public PlayerDataTest {
 protected:
  ~UnregisteredProxyTest() override {
    GameDB::RegisterProxy(kName, mFactory);
    RestartProxies();
  }

  static constexpr std::string_view kName = "PlayerVipProxy";
  static constexpr std::string_view kMessage =
      "GameDB: PlayerVipProxy is listed in KESTROW_PROXIES, but no source file registers it with KESTROW_PROXY";
  const GameDB::ProxyFactory mFactory = GameDB::UnregisterProxy(kName);
};

TEST_F(UnregisteredProxyTest, StopsTheStartOfACheckedBuildAndIsLoggedInAnyOther) {
  ASSERT_TRUE(mFactory);
#ifdef KESTROW_CHECKED
  try {
    RestartProxies();
    ADD_FAILURE() << "the start went on without " << kName;
  } catch (const std::logic_error& error) {
    EXPECT_EQ(error.what(), kMessage);
  }
  EXPECT_THAT(TakeErrors(), IsEmpty());
#else
  RestartProxies();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(kMessage)));
  EXPECT_FALSE(DB().PlayerVipProxy);
  EXPECT_TRUE(DB().PlayerBeginProxy) << "the proxies after it start";
#endif
}

}  // namespace
}  // namespace kestrow
