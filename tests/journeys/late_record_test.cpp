#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/decimal.h"
#include "base/json/json.h"
#include "base/json/record.h"
#include "base/text/text.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "core/config/app_const.h"
#include "data/equipment/equip_item.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/save/client_data_manager.h"
#include "data/save/kv_key.h"
#include "data/save/storage_util.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/logbook.h"
#include "driver/scenarios.h"
#include "support/game/driven_test.h"

namespace kestrow {
namespace {

namespace fs = std::filesystem;

/// The sixth chapter: its last stage, and the first of the next.
constexpr int kLastPassed = 1006, kItsLastStage = 1006012, kNextStage = 1007001;
constexpr int kDay = 24 * 3600;

/// What a start owes the player, as his record holds it.
struct Standing {
  int stage;
  Decimal gold;
  uint64_t diamonds;
  Decimal experience;
  std::vector<std::string> bag;
  std::string worn;
  std::string talents;
  int signDays;

  explicit Standing(const Json& record)
      : stage(record["StageId"].AsInt()),
        gold(Decimal::Parse(record["GoldStr"].ToText())),
        diamonds(record["Gem"].AsUint64()),
        experience(Decimal::Parse(record["CharExpStr"].ToText())),
        bag(Split(record["EquipBagListStr"].ToText(), '&')),
        worn(record["CurrentEquipUidListStr"].ToText()),
        talents(record["AttackTalentDataStr"].ToText() + "/" + record["DefenseTalentDataStr"].ToText() + "/" +
                record["AuxiliaryTalentDataStr"].ToText()),
        signDays(record["SignDays"].AsInt()) {}
};

/// Whether the earlier record that a save keeps lies beside the damaged one.
enum class Earlier { AsPlayLeftIt, None };

/// What losing a key of the store starts over, of what a start owes the player.
enum class Loss { Nothing, SignInRound };
struct Reset {
  std::string_view key;
  Loss loss;
};
/// The keys whose loss starts something over on purpose.
constexpr Reset kResets[] = {
    // The sign-in's one-time reset, which older records rely on, runs for a record without its mark.
    {KVKey::ResetSignData, Loss::SignInRound},
};

Loss LossOf(std::string_view key) {
  const auto reset = std::ranges::find(kResets, key, &Reset::key);
  return reset == std::end(kResets) ? Loss::Nothing : reset->loss;
}

/// A player who has just passed the sixth chapter, as a veteran of it who learned a talent on the way, and left the
/// game; he comes back the next day.
class LateRecord : public DrivenTest {
 protected:
  void SetUp() override {
    mOptions.prepare = [] {
      ClientDataManager& saves = ClientDataManager::Instance();
      saves.Init();
      PlayerRecord().StuffDicStr = "1015,5";  // manuals for a first talent
      saves.SaveClientData();
      saves.Clear();
    };
    StartAsVeteran(mOptions, kItsLastStage, VeteranPurse::OfHisChapter, VeteranGear::OfHisRoad);
    Launch();
    Autoplayer(Drive()).PassChapter(kLastPassed);
    mOptions.prepare = [this] { fs::copy(mOptions.dataFolder, mLeft.Path(), fs::copy_options::recursive); };
    Launch();
    mOptions.now += kDay;
  }

  /// Starts the game again over the record as the player left it, changed by `damage`, and plays until the hall is
  /// at rest. `mBefore` is then the record as he left it. The earlier record that his play left beside it is kept, or
  /// taken away as every install that is older than it would have none.
  void StartOver(const std::function<void(PlayerSimpleData&)>& damage, Earlier earlier = Earlier::AsPlayLeftIt) {
    StartOverWith(
        [damage](Json& record) {
          PlayerSimpleData changed;
          for (const auto& [name, value] : record.Members()) {
            if (const FieldInfo* field = FindField<PlayerSimpleData>(name)) field->Set(changed, value);
          }
          damage(changed);
          record = ToJson(changed);
        },
        earlier);
  }

  /// As `StartOver`, but `damage` changes the record's text in the file, where a field can be of the wrong kind.
  void StartOverWith(const std::function<void(Json& record)>& damage, Earlier earlier) {
    mOptions.prepare = [this, damage, earlier] {
      fs::remove_all(mOptions.dataFolder);
      fs::copy(mLeft.Path(), mOptions.dataFolder, fs::copy_options::recursive);
      const fs::path earlierFile = fs::path(mOptions.dataFolder) / ClientDataManager::kEarlierFileName;
      ASSERT_TRUE(fs::exists(earlierFile)) << "his play left no earlier record";
      if (earlier == Earlier::None) fs::remove(earlierFile);
      Json file = Json::Parse(*StorageUtil::Load(ClientDataManager::kFileName));
      Json record = file["PlayerData"];
      mBefore = record;
      damage(record);
      file.Set("PlayerData", record);
      StorageUtil::Save(ClientDataManager::kFileName, file.DumpIndented());
    };
    Launch();
    const Logbook logbook(Drive());
    Autoplayer player(Drive());
    player.PlayToHall();
    mTrainings = logbook.Tries(AppConst::TrainChapterId);
    mHasPassed = player.HasPassed(kLastPassed);
    mAfter = Drive().State()["record"];
  }

  static std::function<void(PlayerSimpleData&)> WithoutKey(std::string_view key) {
    return [key](PlayerSimpleData& record) {
      Json store = Json::Parse(record.KV);
      store.Remove(key);
      record.KV = store.Dump();
    };
  }

  /// The damaged file was set aside.
  void ExpectSetAside() const {
    std::vector<std::string> files;
    for (const auto& file : fs::directory_iterator(mOptions.dataFolder)) files.push_back(file.path().filename());
    EXPECT_THAT(files, testing::Contains(testing::StartsWith(std::string(ClientDataManager::kFileName) + ".damaged")));
  }

  /// The stage, the chapters passed, gold, diamonds, experience, gear and talents are all still there. The day's
  /// sign-in has been taken, in the round that the record was in or in a new one.
  void ExpectKept(Loss loss) const {
    const Standing before(mBefore), after(mAfter);
    EXPECT_EQ(mTrainings, 0);
    EXPECT_EQ(after.stage, before.stage);
    EXPECT_TRUE(mHasPassed);
    EXPECT_GE(after.gold, before.gold);
    EXPECT_GE(after.diamonds, before.diamonds);
    EXPECT_GE(after.experience, before.experience);
    for (const std::string& piece : before.bag) EXPECT_THAT(after.bag, testing::Contains(piece));
    EXPECT_EQ(after.worn, before.worn);
    EXPECT_EQ(after.talents, before.talents);
    EXPECT_EQ(after.signDays, loss == Loss::SignInRound ? 1 : before.signDays + 1);
  }

  /// The level and experience, the Patrol's stage, the collection and the Tasks button are still there too; all of
  /// them, or only those that `kept` names. `HeldKinds` asks only that the collection holds every kind that he holds.
  enum Part { Level = 1, Experience = 2, Patrol = 4, Collection = 8, HeldKinds = 16, Tasks = 32, All = 63 };
  void ExpectAlsoKept(int kept = All) {
    const auto storeOf = [](const Json& record) { return Json::Parse(record["KV"].ToText()); };
    if (kept & Level) {
      EXPECT_GE(mAfter["CharLevel"].AsInt(), mBefore["CharLevel"].AsInt());
    }
    if (kept & Experience) {
      EXPECT_GE(Decimal::Parse(mAfter["CharExpStr"].ToText()), Decimal::Parse(mBefore["CharExpStr"].ToText()));
    }
    if (kept & Patrol) {
      EXPECT_GE(mAfter["MiniStageIndex"].AsInt(), mBefore["MiniStageIndex"].AsInt());
    }
    if (kept & Collection) {
      const std::vector<std::string> collected = Split(storeOf(mAfter)[KVKey::PlayerAlreadyGetEquipIds].ToText(), '|');
      for (const std::string& id : Split(storeOf(mBefore)[KVKey::PlayerAlreadyGetEquipIds].ToText(), '|')) {
        EXPECT_THAT(collected, testing::Contains(id));
      }
    }
    if (kept & HeldKinds) {
      const PlayerEquipProxy& equips = *DB().PlayerEquipProxy;
      for (const auto& [uid, piece] : equips.GetAllHaveEquipDic()) {
        if (piece->IsFullFragment()) {
          EXPECT_FALSE(equips.IsDontHaveEquipId(piece->EquipId())) << piece->EquipId();
        }
      }
    }
    if (kept & Tasks) {
      EXPECT_TRUE(Drive().FindTouchable("TaskButton"));
      EXPECT_EQ(storeOf(mAfter)[KVKey::IsShowUnlockTask].ToText(), "1");
    }
  }

  TemporaryFolder mLeft;
  Json mBefore, mAfter;
  int mTrainings = 0;
  bool mHasPassed = false;
};

TEST_F(LateRecord, WithoutItsTrainingMarkOpensTheHallWhereItStood) {
  StartOver(WithoutKey(KVKey::IsCompleteTrainStage));
  EXPECT_EQ(mAfter["StageId"].AsInt(), kNextStage);
  ExpectKept(Loss::Nothing);
  EXPECT_EQ(Json::Parse(mAfter["KV"].ToText())[KVKey::IsCompleteTrainStage].ToText(), "1");
  EXPECT_TRUE(Drive().IsShown("HallWin"));
  EXPECT_EQ(Game::Stage(), nullptr);
}

/// Damage to one entry of the record's file.
struct EntryDamage {
  std::string_view kind;
  std::function<void(Json& record)> apply;
};

std::function<void(Json&)> Cut(std::string field) {
  return [field](Json& record) {
    const std::string text = record[field].ToText();
    record.Set(field, text.substr(0, text.size() / 2));
  };
}

const EntryDamage kBagCut{"the bag's text cut", Cut("EquipBagListStr")};
const EntryDamage kExperienceUnreadable{"the experience unreadable",
                                        [](Json& record) { record.Set("CharExpStr", "eleven"); }};
const EntryDamage kPatrolStageOfTheWrongKind{"the Patrol stage of the wrong kind",
                                             [](Json& record) { record.Set("MiniStageIndex", "third"); }};
const EntryDamage kStoreUnreadable{"the store unreadable", Cut("KV")};

// The damaged file is set aside, and the game starts from the earlier record that his last save kept.
TEST_F(LateRecord, WithADamagedEntryStartsFromTheEarlierRecordAndKeepsWhatThePlayerHas) {
  for (const EntryDamage& damage : {kBagCut, kExperienceUnreadable, kPatrolStageOfTheWrongKind, kStoreUnreadable}) {
    SCOPED_TRACE(damage.kind);
    StartOverWith(damage.apply, Earlier::AsPlayLeftIt);
    ExpectKept(Loss::Nothing);
    ExpectAlsoKept();
    ExpectSetAside();
  }
}

// With no earlier record, as every older install has, the game goes on with what is left, and the rest of the record
// tells what the damaged entry held.
TEST_F(LateRecord, WithoutAnEarlierRecordADamagedEntryCostsNoMoreThanItsOwn) {
  {
    SCOPED_TRACE(kStoreUnreadable.kind);
    StartOverWith(kStoreUnreadable.apply, Earlier::None);
    ExpectKept(Loss::SignInRound);
    ExpectAlsoKept(Level | HeldKinds | Tasks);
    ExpectSetAside();
  }
  {
    SCOPED_TRACE(kExperienceUnreadable.kind);
    StartOverWith(kExperienceUnreadable.apply, Earlier::None);
    ASSERT_GT(mBefore["CharLevel"].AsInt(), 1);
    ExpectAlsoKept(Level);
    ExpectSetAside();
  }
}

TEST_F(LateRecord, WithoutAnyOneKeyOfItsStoreKeepsWhatThePlayerHas) {
  StartOver([](PlayerSimpleData&) {});
  const Json store = Json::Parse(mBefore["KV"].ToText());
  for (const Reset& reset : kResets) ASSERT_TRUE(store.Has(reset.key)) << reset.key;
  // A talent, so that losing one would show.
  ASSERT_NE(Standing(mBefore).talents, "//");
  ExpectKept(Loss::Nothing);
  for (const auto& [key, value] : store.Members()) {
    SCOPED_TRACE(key);
    StartOver(WithoutKey(key));
    ExpectKept(LossOf(key));
  }
}

using NewPlayer = DrivenTest;

TEST_F(NewPlayer, TrainsBeforeTheHall) {
  Launch();
  Autoplayer(Drive()).PlayToBattle();
  EXPECT_EQ(Game::Stage()->CurChapterId(), AppConst::TrainChapterId);
}

}  // namespace
}  // namespace kestrow
