#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "battle/progression/player_chapter_proxy.h"
#include "core/config/app_const.h"
#include "data/game_db.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/census.h"
#include "driver/driver.h"
#include "driver/logbook.h"
#include "driver/scenarios.h"

namespace kestrow {
namespace {

constexpr float kBattlePatience = 1800;
/// Past the clinic, where the Patrol tab opens: a veteran with a recruit's gear keeps fighting this chapter's runs.
constexpr int kPatrolVeteran = 1006001;

void PlayOneBattle(Driver& driver, Autoplayer& player) {
  player.PlayUntil([&, before = player.BattlesStarted()] { return player.BattlesStarted() > before; }, kBattlePatience);
  // While the stage loads, or a talk opens it, the hall can still look at rest.
  player.PlayUntil([&driver] { return driver.IsShown("BattleWin"); }, kBattlePatience);
  player.PlayUntil([&driver] { return !driver.IsShown("BattleWin") && driver.IsShown("HallWin"); }, kBattlePatience);
  player.PlayToHall();
}

/// A new player goes along the main line as far as he gets with that many tries at each chapter after the first.
void Campaign(Driver& driver, AutoplayHabits habits, int tries) {
  const Logbook logbook(driver);
  Autoplayer player(driver, habits);
  player.PassChapter(AppConst::FirstChapterId);
  for (int chapter = AppConst::SecondChapterId; chapter <= DB().PlayerChapterProxy->EasyMaxChapter(); ++chapter) {
    while (logbook.Tries(chapter) < tries && !player.HasPassed(chapter)) PlayOneBattle(driver, player);
    if (!player.HasPassed(chapter)) break;
  }
  for (const Logbook::Entry& entry : logbook.Entries()) {
    fmt::print(R"({{"seed":{},"stage":{},"won":{},"seconds":{:.1f},"deaths":{},"lowest_health":{:.2f},"power":{:.0f},)"
               R"("skills":[{}]}})"
               "\n",
               driver.GetOptions().seed, entry.stageId, entry.isWon, entry.seconds, entry.deaths, entry.lowestHealth,
               entry.power, fmt::join(entry.skills, ","));
  }
}

void PrintCensus(int battle, int givenUp = 0) {
  const Census census = Census::Take();
  fmt::print(R"({{"battle":{},"given_up":{},"nodes":{},"objects":{},"handlers":{},"timers":{},"heap_kb":{}}})"
             "\n",
             battle, givenUp, census.nodes, census.objects, census.handlers, census.timers, census.heapKilobytes);
  std::fflush(stdout);
}

void Battles(Driver& driver, int count) {
  Autoplayer player(driver);
  for (int battle = 1; battle <= count; ++battle) {
    PlayOneBattle(driver, player);
    PrintCensus(battle);
  }
}

/// The idle battle fights behind the Patrol tab for this long at each visit.
constexpr float kPatrolVisit = 60;

constexpr float kPauseLook = 5;

/// A fight that has stood still for minutes is given up from the pause window, as a player would give it up.
bool PlayOrGiveUp(Driver& driver, Autoplayer& player) {
  try {
    PlayOneBattle(driver, player);
    return false;
  } catch (const DriveError&) {
    if (!driver.IsShown("BattleWin")) throw;
  }
  // The pause button hides while the screen is taken over, by a boss's entrance say.
  for (float waited = 0; !driver.FindTouchable("PauseButton"); waited += kPauseLook) {
    if (waited > kBattlePatience) throw DriveError("a fight stood still, and could not be paused");
    player.PlayFor(kPauseLook);
  }
  driver.Tap("PauseButton");
  driver.Wait(0.5f);
  driver.Tap("ExitButton");
  player.PlayUntil([&driver] { return !driver.IsShown("BattleWin") && driver.IsShown("HallWin"); }, kBattlePatience);
  player.PlayToHall();
  return true;
}

/// After each battle the player looks in on the Patrol tab and leaves it again: the idle battle ends with every
/// battle, starts again in the hall, and borrows the hall's figure while its tab shows.
void Patrol(Driver& driver, int count) {
  Autoplayer player(driver);
  player.PlayToHall();
  int givenUp = 0;
  for (int battle = 1; battle <= count; ++battle) {
    givenUp += PlayOrGiveUp(driver, player);
    driver.Tap("TaskToggle");
    driver.Wait(kPatrolVisit);
    driver.Tap("ChatperToggle");
    driver.Wait(1);
    PrintCensus(battle, givenUp);
  }
}

}  // namespace
}  // namespace kestrow

int main(int argc, char** argv) {
  using namespace kestrow;
  DriverOptions options;
  std::string shot;
  bool isReckless = false;
  int tries = 3, battles = 50;
  CLI::App app("Long runs of the autoplayer, reported as lines of JSON");
  app.require_subcommand(1)->fallthrough()->add_option("--seed", options.seed, "Seed of the run");
  app.add_option("--shot", shot, "Where to save the screen if the autoplayer gets stuck");
  CLI::App* campaign = app.add_subcommand("campaign", "A new player's road, a line for each stage: for balancing");
  campaign->add_flag("--reckless", isReckless, "Never duck, and decline every revive");
  campaign->add_option("--tries", tries, "At each chapter after the first");
  CLI::App* inARow =
      app.add_subcommand("battles", "Battles in a row, and what the game holds after each: for leak hunts");
  inARow->add_option("COUNT", battles);
  CLI::App* patrol =
      app.add_subcommand("patrol", "Battles in a row, each followed by a visit to the Patrol tab: for leak hunts");
  patrol->add_option("COUNT", battles);
  CLI11_PARSE(app, argc, argv);

  try {
    if (*inARow) StartAsVeteran(options, 1002001);
    if (*patrol) StartAsVeteran(options, kPatrolVeteran);
    Driver driver(options);
    try {
      if (*campaign) {
        Campaign(driver, isReckless ? kRecklessHabits : AutoplayHabits{}, tries);
      } else {
        *patrol ? Patrol(driver, battles) : Battles(driver, battles);
      }
    } catch (const DriveError&) {
      if (!shot.empty()) driver.Shot(shot);
      throw;
    }
    driver.Quit();
    return driver.Errors().empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "kestrow-soak: seed " << options.seed << ": " << error.what() << '\n';
    return 1;
  }
}
