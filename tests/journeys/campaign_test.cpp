#include <filesystem>
#include <set>

#include "base/json/json.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/save/kv_key.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/census.h"
#include "driver/logbook.h"
#include "driver/monkey.h"
#include "driver/scenarios.h"
#include "support/game/driven_test.h"

namespace kestrow {
namespace {

using Journey = DrivenTest;

/// Where the journey from a fresh folder ends: its passing brings the last lesson of the hall, the chips'. The whole
/// main line is a soak run.
constexpr int kJourneyEnd = 1005;

TEST_F(Journey, FromAFreshFolderThroughTheFifthChapter) {
  Launch();
  {
    const Logbook logbook(Drive());
    std::set<std::pair<GuideType, int>> shownSteps;
    const auto observe = Drive().AroundFrame;
    Drive().AroundFrame = [&shownSteps, observe](const std::function<void()>& runLogic) {
      observe(runLogic);
      if (!DB().IsInitComplete || !DB().PlayerGuideProxy || !DB().PlayerGuideProxy->IsInGuide()) return;
      shownSteps.emplace(DB().PlayerGuideProxy->CurGuideTypeNew(), DB().PlayerGuideProxy->CurGuideStepNew());
    };
    Autoplayer(Drive()).PassChapter(kJourneyEnd);
    EXPECT_EQ(logbook.Tries(1999), 1);
    EXPECT_EQ(logbook.Tries(1001), 1);
    EXPECT_LE(logbook.Tries(kJourneyEnd), 3);

    // Passing it opens the next chapter, whose card unlocks behind the touch blocker; the chips' lesson comes after.
    const auto isTaught = [] {
      const PlayerGuideProxy& guide = *DB().PlayerGuideProxy;
      return guide.IsCurrentStep(GuideType::Chip, 7) && guide.IsFinish() && !guide.IsInGuide();
    };
    Autoplayer(Drive()).PlayUntil(isTaught, 120);

    // Each lesson showed its steps up to its last one on the screen; none was passed over.
    using enum GuideType;
    const std::pair<GuideType, int> lastShown[] = {{Train, 9},     {Equip, 16},  {Compose, 9},
                                                   {OpenChest, 3}, {FangZhi, 4}, {Perks, 2},
                                                   {Activity, 4},  {NewTask, 3}, {Chip, 6}};
    for (const auto& step : lastShown) {
      EXPECT_TRUE(shownSteps.contains(step)) << static_cast<int>(step.first) << " step " << step.second;
    }
  }

  Kill();
  Launch();
  Autoplayer player(Drive());
  player.PlayToHall();
  EXPECT_TRUE(player.HasPassed(kJourneyEnd));
}

// Saved when the highway was the last chapter, with its boss beaten: the update opens the harbour for him.
TEST_F(Journey, ARecordThatEndedOnTheHighwayGoesOnIntoTheHarbour) {
  mOptions.prepare = [] {
    ClientDataManager& saves = ClientDataManager::Instance();
    saves.Init();
    Json kv = Json::Parse(PlayerRecord().KV);
    kv.Set(std::string(KVKey::MaxEasyChapterId), "1002");
    kv.Set(std::string(KVKey::IsPassAllEasyChapter), "2");
    PlayerRecord().KV = kv.Dump();
    saves.SaveClientData();
    saves.Clear();
  };
  StartAsVeteran(mOptions, 1002010);
  Launch();
  Autoplayer player(Drive());
  player.PlayToBattle();
  EXPECT_EQ(Game::Stage()->CurStageId(), 1003001);
  EXPECT_TRUE(player.HasPassed(1002));
}

// Killed in the square of the first chapter. Its next life once saw a rifleman's run stall behind the slot machine,
// where he fought on out of the soldier's sight for good.
TEST_F(Journey, ARunResumedInTheSquarePassesTheSecondChapter) {
  std::filesystem::copy(KESTROW_JOURNEY_FIXTURES "/resumed-in-the-square", mOptions.dataFolder);
  mOptions.seed = 19601;
  mOptions.language.reset();  // The folder's own.
  Launch();
  Autoplayer(Drive()).PassChapter(1002);
}

TEST_F(Journey, APlayerWhoNeverDucksDiesOnTheHighway) {
  StartAsVeteran(mOptions, 1002001);
  Launch();
  const Logbook logbook(Drive());
  Autoplayer player(Drive(), kRecklessHabits);
  player.PlayToBattle();
  player.PlayToHall();
  EXPECT_EQ(logbook.Deaths(1002), 1);
  EXPECT_FALSE(player.HasPassed(1002));
}

TEST_F(Journey, TheSeedAloneDecidesTheRecord) {
  const auto recordAfterTraining = [this](uint64_t seed) {
    const TemporaryFolder folder;
    DriverOptions options = mOptions;
    options.dataFolder = folder.Path();
    options.seed = seed;
    Driver driver(options);
    Autoplayer(driver).PlayToHall();
    return Json(driver.State()["record"]);
  };
  const Json record = recordAfterTraining(5);
  EXPECT_EQ(recordAfterTraining(5).Dump(), record.Dump());

  // The name comes from the device; it is the play that has to differ.
  Json other = recordAfterTraining(6);
  other.Set("CharName", record["CharName"]);
  EXPECT_NE(other.Dump(), record.Dump());
}

TEST_F(Journey, KillsAllAlongTheTutorialLeaveItPlayable) {
  Launch();
  Autoplayer(Drive()).PlayFor(50);
  Kill();
  Launch();
  Autoplayer(Drive()).PlayToHall();
  for (const float seconds : {12.0f, 15.0f, 18.0f, 21.0f, 60.0f}) {
    Kill();
    Launch();
    Autoplayer(Drive()).PlayFor(seconds);
  }
  Autoplayer(Drive()).PlayUntil([] { return Game::Stage() && Game::Stage()->CurStageId() == 1001003; }, 600);
}

TEST_F(Journey, AMonkeyBreaksNothing) {
  StartAsVeteran(mOptions, 1002001);
  Launch();
  EnterHall(Drive());
  RunMonkey(Drive(), 400);
  Autoplayer(Drive()).PlayToBattle();
}

TEST_F(Journey, BattlesLeaveNothingBehind) {
  StartAsVeteran(mOptions, 1002001);
  Launch();
  const auto fightAndGiveUp = [this] {
    EnterStage(Drive(), 1001, 1);
    Run("wait 5\ntap PauseButton\ntap ExitButton\nautoplay hall\nwait 5");
    return Census::Take();
  };
  fightAndGiveUp();
  const Census before = fightAndGiveUp();
  const Census after = fightAndGiveUp();
  EXPECT_EQ(after.objects, before.objects);
  EXPECT_EQ(after.handlers, before.handlers);
  EXPECT_EQ(after.timers, before.timers);
}

}  // namespace
}  // namespace kestrow
