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
#include "data/save/client_data_manager.h"
#include "data/save/kv_key.h"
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
  /// at rest. `mBefore` is then the record as he left it.
  void StartOver(const std::function<void(PlayerSimpleData&)>& damage) {
    mOptions.prepare = [this, damage] {
      fs::remove_all(mOptions.dataFolder);
      fs::copy(mLeft.Path(), mOptions.dataFolder, fs::copy_options::recursive);
      ClientDataManager& saves = ClientDataManager::Instance();
      saves.Init();
      mBefore = ToJson(PlayerRecord());
      damage(PlayerRecord());
      saves.SaveClientData();
      saves.Clear();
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

// The damaged file is set aside, and the game goes on with an empty store.
TEST_F(LateRecord, WithAStoreThatNoLongerParsesKeepsWhatThePlayerHas) {
  StartOver([](PlayerSimpleData& record) { record.KV.resize(record.KV.size() / 2); });
  ExpectKept(Loss::SignInRound);
  std::vector<std::string> files;
  for (const auto& file : fs::directory_iterator(mOptions.dataFolder)) files.push_back(file.path().filename());
  EXPECT_THAT(files, testing::Contains(testing::StartsWith(std::string(ClientDataManager::kFileName) + ".damaged")));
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
