/*
 * Puts one odd value into a saved record, starts the game over it and checks that the player can
 * still open the gear tab, close it and get into a battle.
 */
#include "base/json/record.h"
#include "data/save/client_data_manager.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/scenarios.h"
#include "support/game/driven_test.h"

namespace kestrow {
namespace {

/// A field of the record, and a value for it that parses but that the game would never have written.
using Oddity = std::pair<const char*, const char*>;

class OddRecord : public DrivenTest, public ::testing::WithParamInterface<Oddity> {};

TEST_P(OddRecord, StillLeadsThroughTheGearTabIntoABattle) {
  mOptions.prepare = [] {
    ClientDataManager& saves = ClientDataManager::Instance();
    saves.Init();
    // The value is read as JSON, so the text fields in the list carry their own quotes, while 7
    // stays a number. The name must be a field of PlayerSimpleData, as the result is dereferenced
    // at once.
    FindField<PlayerSimpleData>(GetParam().first)->Set(PlayerRecord(), Json::Parse(GetParam().second));
    saves.SaveClientData();
    saves.Clear();
  };
  StartAsVeteran(mOptions);
  Launch();
  EnterHall(Drive());
  Run("tap EquipToggle\ntap MainWeaponSlot\ntap CloseButton\nwait 1\ntap ChatperToggle");
  Autoplayer(Drive()).PlayToBattle();
}

// The index keeps the names of the two StageId cases apart; test names must be unique.
INSTANTIATE_TEST_SUITE_P(, OddRecord,
                         ::testing::Values(Oddity{"StageId", "7"}, Oddity{"StageId", "1002999"},
                                           Oddity{"CurrentEquipUidListStr", R"("x")"},
                                           Oddity{"EquipBagListStr", R"("{")"},
                                           Oddity{"AttackTalentDataStr", R"("0,30101|9,5")"}),
                         [](const auto& info) { return info.param.first + std::to_string(info.index); });

}  // namespace
}  // namespace kestrow
