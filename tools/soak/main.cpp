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

void PlayOneBattle(Autoplayer& player) {
  player.PlayUntil([&, before = player.BattlesStarted()] { return player.BattlesStarted() > before; }, kBattlePatience);
  player.PlayToHall();
}

/// A new player goes along the main line as far as he gets with that many tries at each chapter after the first.
void Campaign(Driver& driver, AutoplayHabits habits, int tries) {
  const Logbook logbook(driver);
  Autoplayer player(driver, habits);
  player.PassChapter(AppConst::FirstChapterId);
  for (int chapter = AppConst::SecondChapterId; chapter <= DB().PlayerChapterProxy->EasyMaxChapter(); ++chapter) {
    while (logbook.Tries(chapter) < tries && !player.HasPassed(chapter)) PlayOneBattle(player);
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

void Battles(Driver& driver, int count) {
  Autoplayer player(driver);
  for (int battle = 1; battle <= count; ++battle) {
    PlayOneBattle(player);
    const Census census = Census::Take();
    fmt::print(R"({{"battle":{},"nodes":{},"objects":{},"handlers":{},"timers":{},"heap_kb":{}}})"
               "\n",
               battle, census.nodes, census.objects, census.handlers, census.timers, census.heapKilobytes);
    std::fflush(stdout);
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
  app.add_subcommand("battles", "Battles in a row, and what the game holds after each: for leak hunts")
      ->add_option("COUNT", battles);
  CLI11_PARSE(app, argc, argv);

  try {
    if (!*campaign) StartAsVeteran(options, 1002001);
    Driver driver(options);
    try {
      *campaign ? Campaign(driver, isReckless ? kRecklessHabits : AutoplayHabits{}, tries) : Battles(driver, battles);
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
