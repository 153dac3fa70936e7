/*
 * Damages one stored value at a time and checks that the game still starts and keeps the rest of
 * the player's progress. For each pair from kLists and kDamages, RecordWith builds a save with the
 * damaged value, which is written as player.data, loaded, played for two seconds, saved and loaded
 * again. Afterwards the diamonds, gold, materials, worn pieces and stage must be as they were,
 * with no error logged. Since the cases come from the two tables, a new list or damage is covered
 * by adding an entry.
 */
#include <regex>

#include "data/equipment/player_equip_proxy.h"
#include "data/items/player_base_proxy.h"
#include "data/items/player_stuff_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/save/storage_util.h"
#include "engine/io/file_system.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

/// A stored list of the hall's features (a field of the record, or else a key of its store), as the game writes it.
struct StoredList {
  const char* key;
  // The undamaged text. Four of the five damages are made from it, and three of those replace its
  // digits, so a text without digits would pass them unchanged.
  const char* sound;
};

// Taken from a player of the sixth chapter who has been through every tab.
constexpr StoredList kLists[] = {
    {"SignDays", "3"},
    {"LastSignTime", "1769860810.0"},
    {"TodaySignState", "2"},
    {"OnlineDailyRewardList", "2|1|0|0|0"},
    {"OnlineDailyRewardListShow", "2|1|0|0|0"},
    {"DailyOnlineTime", "600"},
    {"TaskRefreshTime", "1769860807.28|1769860807.28|1769860807.28"},
    {"DaliyTaskDataStr", "1008,1,0|1006,2,1|1007,8293,0|1002,0,0"},
    {"WeekTaskDataStr", "2006,10,0|2009,5,0|2007,15486,1"},
    {"MonthTaskDataStr", "3011,0,0|3008,20,0|3007,15486,0"},
    {"DailyLuckDrawNum", "1"},
    {"LuckDrawChapter", "1006"},
    {"DailyLuckDrawItemIdList", "100610|100601|100602|100603|100605|100606|100607|100609"},
    {"LuckDrawBottomIndexNumList", "1|1|1|1|1|1|1|1"},
    {"PlayerShopEquipment", "4000802|5000803|2000303|2000906"},
    {"PlayerShopBuyEquipment", "1|0|0|0"},
    {"SupplyFreeDailyBuyNum", "5"},
    {"DailyWatchVideoNum", "2"},
    {"DailyWatchVideoGetRewardList", "1|2"},
    {"PassStageRewardStateList", "1001001,1|1001002,2"},
    {"SaoDangRewards", "60200,7.2|60400,7.2|60600,7.2"},
    {"FangZhiAddUpEnergy", "4"},
    {"DailyJumpStageNum", "1"},
    {"FDLVC", "1"},
    {"FDLFT", "1769862316.81"},
    {"GQR7", "1001,6481|1003,2160|60600,22|1000003,1"},
    {"TGQR", "1"},
    {"LGQT", "1769860807.28"},
    {"GOT", "1769863220.91"},
    {"ATI2", "2063|2061|2064|2062"},
    {"CJATR2", "1769860807.28#2061%2001,1*60205,2^2062%2002,1*60505,3"},
    {"CJARDT2", "1769860807.28"},
    {"CJABP2", "40"},
    {"LLR", "1001,1|1002,0"},
    {"ESPI", "1,1000103"},
    {"FZER", "0"},
    {"PAGEI", "2000102|4000102|2000104"},
    {"SupplyFlyLastReward", "1001,50|60100,2"},
    {"AttackTalentDataStr", "1,2|2,1"},
    {"DefenseTalentDataStr", "11,1"},
    {"AuxiliaryTalentDataStr", "21,3|22,1"},
    {"MiniStageIndex", "3"},
    {"IsNeedMiniLevelUp", "1"},
    {"AutoSkillEndTime", "1769861807.28"},
    {"PrevPickFangZhiReward", "1769860807.28"},
    {"NRET", "1769860907.28"},
    {"NERL", "7|8"},
    {"FEDR", "4000802|5000803"},
    {"IFPC", "1001|1002|1006"},
    {"LER", "4000802,1"},
    {"LCR", "1005,2"},
    {"CJAR2", "2001,3|2002,1"},
    {"CJAP2", "40"},
    {"CJATP2", "40"},
    {"CJATT2", "1769860807.28"},
    {"CJAR", "1001,2"},
    {"CJATR", "1769860807.28#1061%2001,1*60205,2"},
    {"ATI", "1061|1062"},
    {"CJAFT", "1"},
    {"CJALT", "1769860807.28"},
    {"CJACFT", "2"},
    {"CJCGLT", "1769860807.28"},
    {"TDSBT", "1769860807.28"},
    {"MGABST", "1769860807.28"},
    {"MGABSE", "1769861107.28"},
    {"MGBASR", "12.5"},
    {"MGBESR", "3.5"},
    {"LGQRD", "1769860807.28"},
    {"FZQRD", "1"},
    {"NOI", "1|2"},
};

/// The ways a stored text gets damaged: answers the value that stands in the file in its place.
using Damage = Json (*)(const std::string& sound);

// The expressions replace each whole run of digits, so "1001,1|1002,0" becomes
// "987654,987654|987654,987654": ids, counts and states all change, and entries that differed
// become duplicates. Cutting keeps the first half, rounded down: "600" leaves "6", and a single
// digit leaves an empty text.
const std::pair<const char*, Damage> kDamages[] = {
    {"cut", [](const std::string& sound) { return Json(sound.substr(0, sound.size() / 2)); }},
    {"wrong kind", [](const std::string&) { return Json::Parse(R"([{"a":1}])"); }},
    {"unknown ids",
     [](const std::string& sound) { return Json(std::regex_replace(sound, std::regex("\\d+"), "987654")); }},
    {"huge numbers",
     [](const std::string& sound) {
       // Twenty nines exceed even the largest unsigned 64-bit number, about 1.8e19, so this tests
       // the reading itself. The 2147483647 below still fits a 32-bit int, but adding one to it
       // doesn't, so it tests the arithmetic after the reading.
       return Json(std::regex_replace(sound, std::regex("\\d+"), "99999999999999999999"));
     }},
    {"largest whole numbers",
     [](const std::string& sound) { return Json(std::regex_replace(sound, std::regex("\\d+"), "2147483647")); }},
};

class DamagedLists : public PlayerDataTest {
 protected:
  /// The record and store as a player left them, with `value` at `key`.
  static Json RecordWith(const char* key, const Json& value) {
    // The values set here are the ones that the test looks for after the damage, so change both
    // together.
    PlayerSimpleData record;
    record.Gem = 40;
    record.GoldStr = "1234";
    record.StageId = 1006001;
    record.StuffDicStr = "60100,3";
    Json store = Json::Object({{"ICTS", "1"}, {"RSiD", "1"}});
    Json saved = ToJson(record);
    // A key that names a field of the record is damaged there; any other key goes into the store.
    if (FindField<PlayerSimpleData>(key)) {
      // A number field gets the damaged text as a number where it still reads as one.
      const auto number = value.IsString() ? Json::TryParse(value.AsString()) : std::nullopt;
      // For a number field, a cut "600" goes in as the number 6. A text that doesn't parse as a
      // number, or the array of "wrong kind", goes in as it is and so has the wrong type for the
      // field.
      saved.Set(key, saved[key].IsNumber() && number && number->IsNumber() ? *number : value);
    } else {
      store.Set(key, value);
    }
    // The store is kept as text inside the record. It is dumped after the damage was put in, so
    // the text itself is still valid JSON and only the one value in it is bad.
    saved.Set("KV", store.Dump());
    return Json::Object({{"PlayerData", saved}});
  }

  int Copies() const {
    int copies = 0;
    // Adds one for each name that has the prefix, since a bool counts as 0 or 1.
    for (const std::string& name : Files().List(mDataFolder.Path())) copies += name.starts_with("player.data.damaged-");
    return copies;
  }
};

TEST_F(DamagedLists, EachStillStartsSetsTheFileAsideOnceAndCostsNothingElse) {
  for (const auto& [key, sound] : kLists) {
    for (const auto& [damage, damaged] : kDamages) {
      SCOPED_TRACE(std::string(key) + ", " + damage);
      // Empties the folder before each case, or copies set aside by earlier cases would be counted
      // again.
      for (const std::string& name : Files().List(mDataFolder.Path())) Files().Remove(mDataFolder.Path() + "/" + name);
      const Json file = RecordWith(key, damaged(sound));
      StorageUtil::Save("player.data", file.Dump());

      // The first login reads the damaged file, the second one what the game wrote after it. The
      // second shows that the damage doesn't survive a save and isn't set aside again.
      ASSERT_NO_THROW({
        LogIn();
        RunSeconds(2);
        ASSERT_TRUE(ClientDataManager::Instance().SaveClientData());
        LogIn();
        RunSeconds(2);
      });
      EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
      EXPECT_EQ(DB().PlayerBaseProxy->Diamond(), 40u);
      EXPECT_EQ(DB().PlayerBaseProxy->Gold(), Decimal(1234));
      EXPECT_EQ(DB().PlayerStuffProxy->GetCount(60100), 3);
      // RecordWith puts no equipment into the record, so these are the two pieces that a new
      // player wears.
      EXPECT_EQ(DB().PlayerEquipProxy->GetCurrentEquips().size(), 2u);
      EXPECT_EQ(PlayerRecord().StageId, 1006001);
      // Zero copies are allowed because some damaged texts can still be read: "2|1|0|0|0" cut in
      // half is "2|1|", a shorter list.
      EXPECT_LE(Copies(), 1);
      // Only "wrong kind" gives an array, which neither a text nor a number field can hold, so
      // here a copy is required.
      if (damaged(sound).IsArray()) {
        EXPECT_EQ(Copies(), 1) << "a value of the wrong kind was not set aside";
      }
    }
  }
}

}  // namespace
}  // namespace kestrow
