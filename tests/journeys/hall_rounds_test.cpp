#include "base/json/json.h"
#include "base/text/text.h"
#include "core/config/app_const.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/save/client_data_manager.h"
#include "data/save/kv_key.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/logbook.h"
#include "driver/scenarios.h"
#include "platform/daily/player_sign_proxy.h"
#include "support/game/driven_test.h"

namespace kestrow {
namespace {

constexpr int kTalentManual = 1015;

using HallRounds = DrivenTest;

/// Of a stored task list, "id,progress,state|…", how many tasks have been claimed.
int Claimed(const Json& tasks) {
  int count = 0;
  for (const std::string& task : Split(tasks.ToText(), '|')) count += task.ends_with(",1");
  return count;
}

// Halfway through the delta, with the wheel, the chips, the patrol, the events and the tasks open, a stage chest to
// take and manuals enough for a first talent.
TEST_F(HallRounds, BeforeHisNextBattleACarefulPlayerTakesWhatTheHallOffers) {
  mOptions.prepare = [] {
    ClientDataManager& saves = ClientDataManager::Instance();
    saves.Init();
    Json kv = Json::Parse(PlayerRecord().KV);
    kv.Set(std::string(KVKey::IsShowUnlockTask), "1");
    PlayerRecord().KV = kv.Dump();
    PlayerRecord().StuffDicStr = fmt::format("{},5", kTalentManual);
    // A recruit's gear, which the shop's gear offer beats.
    const PlayerSimpleData recruit;
    PlayerRecord().EquipBagListStr = recruit.EquipBagListStr;
    PlayerRecord().CurrentEquipUidListStr = recruit.CurrentEquipUidListStr;
    PlayerRecord().EquipValidUid = recruit.EquipValidUid;
    saves.SaveClientData();
    saves.Clear();
  };
  StartAsVeteran(mOptions, 1006004);
  Launch();
  Autoplayer player(Drive());
  player.PlayToHall();
  const Json before = Drive().State()["record"];
  const Logbook logbook(Drive());
  player.PlayUntil([&] { return player.BattlesStarted() > 0; }, 1800);

  const Json after = Drive().State()["record"];
  EXPECT_EQ(after["TodaySignState"].AsInt(), static_cast<int>(SignState::CanNotSignAndLastSignIsDouble));
  EXPECT_NE(after["PassStageRewardStateList"].ToText().find("1006003_"), std::string::npos);
  EXPECT_GT(Claimed(after["DaliyTaskDataStr"]), Claimed(before["DaliyTaskDataStr"]));
  EXPECT_GT(after["PrevPickFangZhiReward"].AsDouble(), before["PrevPickFangZhiReward"].AsDouble());
  EXPECT_GT(Json::Parse(after["KV"].ToText())[KVKey::TodayGetQuicklyRecieveCount].ToText(), "0");
  EXPECT_EQ(after["PlayerShopBuyEquipment"].ToText().front(), '1')
      << "the gear offer behind a video, which beats the rifle";
  EXPECT_EQ(after["DailyLuckDrawNum"].AsInt(), 3);
  EXPECT_EQ(after["SupplyFreeDailyBuyNum"].AsInt(), 5);
  EXPECT_GT(after["TotalGem"].AsDouble(), before["TotalGem"].AsDouble()) << "he takes the free diamonds";
  EXPECT_NE(after["AttackTalentDataStr"].ToText() + after["DefenseTalentDataStr"].ToText() +
                after["AuxiliaryTalentDataStr"].ToText(),
            "");
  EXPECT_NE(DB().PlayerEquipProxy->GetCurrentEquipByType(EquipType::Chip1), nullptr);
  // The zombie siege is open on the driver's day.
  EXPECT_TRUE(std::ranges::any_of(logbook.Entries(), [](const Logbook::Entry& entry) {
    return entry.stageId / 1000 == AppConst::ZombieActivityChapterId;
  }));
  EXPECT_TRUE(Drive().Errors().empty());
}

// On a day's first visit the chores take minutes; a player on his way to a battle leaves them for later.
TEST_F(HallRounds, OnHisWayToABattleHeLeavesTheChoresForLater) {
  StartAsVeteran(mOptions, 1006004);
  Launch();
  Autoplayer player(Drive());
  player.PlayToHall();
  player.PlayToBattle();

  const Json after = Drive().State()["record"];
  EXPECT_EQ(after["DailyLuckDrawNum"].AsInt(), 0);
  EXPECT_EQ(after["SupplyFreeDailyBuyNum"].AsInt(), 0);
  EXPECT_EQ(after["PassStageRewardStateList"].ToText().find("1006003_"), std::string::npos);
  EXPECT_TRUE(Drive().Errors().empty());
}

}  // namespace
}  // namespace kestrow
