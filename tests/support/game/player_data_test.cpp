/*
 * Brings up an engine, the tables and a player's record without a window, then starts the proxies
 * on hand-set chapter progress.
 */
#include "support/game/player_data_test.h"

#include "base/seam.h"
#include "core/util/date_time_util.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/items/item_rules.h"

namespace kestrow {

void PlayerDataTest::StartGame(EngineConfig config) {
  Restart(std::move(config));
  DateTimeUtil::AnchorToDeviceTime();
  bool isLoaded = false;
  Tables().Init([&](bool) { isLoaded = true; });
  // The tables answer through a callback, so frames run until it comes, 200 at most.
  for (int frame = 0; frame < 200 && !isLoaded; ++frame) RunFrames();
  ASSERT_TRUE(isLoaded);
  LogIn();
}

void PlayerDataTest::LogIn() {
  DB().Clear();
  ClientDataManager& records = ClientDataManager::Instance();
  records.Init();
  if (!records.IsDataValid()) records.CreateClientData();
  RestartProxies();
}

void PlayerDataTest::RestartProxies() {
  // Connected before `Init` too, so that the seam is filled while the proxies start.
  Seam<ChapterProgress>::Connect(&mChapters);
  DB().Init({});
  Seam<ChapterProgress>::Connect(&mChapters);  // in place of the chapter proxy, which has connected itself
}

int64_t PlayerDataTest::GrantPiece(int equipId) {
  Grant(equipId, 1);
  return DB().PlayerEquipProxy->GetNewGetEquips().back();
}

void PlayerDataTest::Grant(int itemId, const Decimal& count) { LogicUtil::AddItem(itemId, count, "test"); }

}  // namespace kestrow
