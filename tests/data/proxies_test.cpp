#include "data/game_db.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

class ProxiesTest : public PlayerDataTest {};

// A listed proxy that no source file registers stops the start in a debug build and is logged in any other, which
// fails this test too.
TEST_F(ProxiesTest, EveryListedProxyIsMadeAtTheStart) {
#define KESTROW_PROXY_ENTRY(Type) EXPECT_TRUE(DB().Type) << #Type;
  KESTROW_PROXIES(KESTROW_PROXY_ENTRY)
#undef KESTROW_PROXY_ENTRY
}

}  // namespace
}  // namespace kestrow
