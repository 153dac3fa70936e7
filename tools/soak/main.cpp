#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "base/json/json.h"
#include "battle/enemies/enemy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/health_bar_single_manager.h"
#include "battle/session/player/player.h"
#include "core/config/app_const.h"
#include "core/events/event_name.h"
#include "data/game_db.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/census.h"
#include "driver/driver.h"
#include "driver/logbook.h"
#include "driver/scenarios.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr float kBattlePatience = 1800;
/// How long one stage may take, and how often its soldier may be revived, before it counts as lost.
constexpr float kStagePatience = 240;
constexpr int kStageLives = 2;
constexpr int kStagesPerChapter = 1000;
/// Past the clinic, where the Patrol tab opens. A veteran who keeps a recruit's gear fights this chapter's runs again
/// and again, and so meets nothing new as the battles go on.
constexpr int kPatrolVeteran = 1006001;

void PlayOneBattle(Driver& driver, Autoplayer& player) {
  player.PlayUntil([&, before = player.BattlesStarted()] { return player.BattlesStarted() > before; }, kBattlePatience);
  // While the stage loads, or a talk opens it, the hall can still look at rest.
  player.PlayUntil([&driver] { return driver.IsShown("BattleWin"); }, kBattlePatience);
  player.PlayUntil([&driver] { return !driver.IsShown("BattleWin") && driver.IsShown("HallWin"); }, kBattlePatience);
  player.PlayToHall();
}

/// A new player goes along the main line as far as he gets with that many tries at each chapter after the first.
/// With `onlyChapter`, a veteran who has just reached that chapter plays it alone.
void Campaign(Driver& driver, AutoplayHabits habits, int tries, int onlyChapter) {
  const Logbook logbook(driver);
  Autoplayer player(driver, habits);
  onlyChapter ? player.PlayToHall() : player.PassChapter(AppConst::FirstChapterId);
  const int first = onlyChapter ? onlyChapter : AppConst::SecondChapterId;
  const int last = onlyChapter ? onlyChapter : DB().PlayerChapterProxy->EasyMaxChapter();
  for (int chapter = first; chapter <= last; ++chapter) {
    while (logbook.Tries(chapter) < tries && !player.HasPassed(chapter)) PlayOneBattle(driver, player);
    if (!player.HasPassed(chapter)) break;
  }
  for (const Logbook::Entry& entry : logbook.Entries()) {
    fmt::print(R"({{"seed":{},"stage":{},"won":{},"seconds":{:.1f},"deaths":{},"lowest_health":{:.2f},"power":{:.0f},)"
               R"("health":{:.0f},"defence":{:.0f},"attack":{:.0f},"skills":[{}]}})"
               "\n",
               driver.GetOptions().seed, entry.stageId, entry.isWon, entry.seconds, entry.deaths, entry.lowestHealth,
               entry.power, entry.health, entry.defence, entry.attack, fmt::join(entry.skills, ","));
  }
}

/// Where a veteran who fights that stage has come to. The event battles are fought from the main line, from the
/// chapter on which the events open.
int VeteranStageOf(int stageId) {
  const int chapterId = stageId / kStagesPerChapter;
  if (chapterId == AppConst::ZombieActivityChapterId || chapterId == AppConst::YearActivityChapterId)
    return AppConst::FiveChapterId * kStagesPerChapter + 1;
  return chapterId * kStagesPerChapter + 1;
}

/// One stage, entered straight from the hall by a veteran of its chapter with the skills of the stages before it, and
/// fought until it is cleared or lost. A stage with a mode countdown ends only with the countdown, however early its
/// last enemy is gone: it counts as cleared then.
void OneStage(Driver& driver, int stageId) {
  const Logbook logbook(driver);
  bool isCleared = false, isCountedDown = false;
  float seconds = 0;
  const auto stop = [&](bool& flag) {
    if (!std::exchange(flag, true) && !logbook.Entries().empty()) seconds = logbook.Entries().back().seconds;
  };
  Tracked listener;
  Events().Register(EventName::EVENT_MISSION_CLEAR, {&listener, [&] { stop(isCleared); }});
  Events().Register(EventName::EVENT_GAME_PLAY_COUNT_DOWN_FINISH, {&listener, [&] { stop(isCountedDown); }});
  EnterStage(driver, stageId / kStagesPerChapter, stageId % kStagesPerChapter);
  TakeSkillsOfEarlierStages();
  const bool isTimed = Game::Stage() && Game::Stage()->PlayMode() == GamePlayMode::ActivityYear;
  Autoplayer player(driver);
  const auto isOver = [&] {
    const Player* soldier = Game::Soldier();
    return (isTimed ? isCountedDown : isCleared) ||
           (soldier && soldier->Dead && !logbook.Entries().empty() && logbook.Entries().front().deaths > kStageLives);
  };
  player.PlayUntil(isOver, kStagePatience);
  const Logbook::Entry entry = logbook.Entries().empty() ? Logbook::Entry{} : logbook.Entries().front();
  const GamePlay* stage = Game::Stage();
  fmt::print(
      R"({{"seed":{},"stage":{},"cleared":{},"seconds":{:.1f},"deaths":{},"lowest_health":{:.2f},"power":{:.0f},)"
      R"("health":{:.0f},"defence":{:.0f},"attack":{:.0f},"skills":{},"alive":{},"all_spawned":{}}})"
      "\n",
      driver.GetOptions().seed, stageId, isTimed ? isCountedDown : isCleared,
      (isTimed ? isCountedDown : isCleared) ? seconds : entry.seconds, entry.deaths, entry.lowestHealth, entry.power,
      entry.health, entry.defence, entry.attack, DB().PlayerBattleSkillProxy->mSkillSelectIdList.size(),
      stage ? stage->GetAliveEnemyCount() : -1, stage && stage->IsAllEnemySpawned());
}

/// What the game holds, in totals and by kind, after the round of that number.
void PrintCensus(int round, int givenUp = 0) {
  const Census census = Census::TakeByKind();
  Json kinds = Json::Object();
  for (const auto& [kind, count] : census.kinds) kinds.Set(kind, static_cast<int64_t>(count));
  const Json line = Json::Object({{"battle", round},
                                  {"given_up", givenUp},
                                  {"nodes", static_cast<int64_t>(census.nodes)},
                                  {"objects", static_cast<int64_t>(census.objects)},
                                  {"handlers", static_cast<int64_t>(census.handlers)},
                                  {"timers", static_cast<int64_t>(census.timers)},
                                  {"heap_kb", static_cast<int64_t>(census.heapKilobytes)},
                                  {"kinds", std::move(kinds)}});
  std::cout << line.Dump() << std::endl;
}

/// The stage that was last cleared.
int gLastClearedStage = 0;

/// When a run is stuck: the enemies that the stage still counts, where they are and what they have left.
void TellWhoIsAlive() {
  const GamePlay* stage = Game::Stage();
  if (!stage) return;
  std::cerr << fmt::format("last cleared: {}; health bars of the living: {}\n", gLastClearedStage,
                           HealthBarSingleManager::GetEnemyNum());
  for (const Ref<Enemy>& enemy : stage->GetAliveEnemy()) {
    const Vec3 at = enemy->Position();
    std::cerr << fmt::format("alive: {} hp {}/{} at ({:.1f}, {:.1f}, {:.1f}){}\n", enemy->GetNode()->Name(),
                             enemy->CurHp, enemy->MaxHp, at.x, at.y, at.z,
                             enemy->GetNode()->IsActiveInTree() ? "" : ", inactive");
  }
  const Player* soldier = Game::Soldier();
  std::cerr << fmt::format("all spawned: {}, soldier {}, time scale {}, paused {}\n", stage->IsAllEnemySpawned(),
                           soldier ? (soldier->Dead ? "dead" : "alive") : "gone", Time::Scale(), stage->IsPause);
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
    driver.Wait(kPauseLook);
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
  AutoplayHabits habits;
  habits.visitsHall = false;
  Autoplayer player(driver, habits);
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

/// The player stays on the Patrol tab, and what the game holds is counted each minute.
void StayOnPatrol(Driver& driver, int minutes) {
  AutoplayHabits habits;
  habits.visitsHall = false;
  Autoplayer player(driver, habits);
  player.PlayToHall();
  driver.Tap("TaskToggle");
  for (int minute = 1; minute <= minutes; ++minute) {
    driver.Wait(60);
    PrintCensus(minute);
  }
}

}  // namespace
}  // namespace kestrow

int main(int argc, char** argv) {
  using namespace kestrow;
  DriverOptions options;
  std::string shot;
  bool isReckless = false;
  int tries = 3, battles = 50, stageId = 0, onlyChapter = 0, firstStage = 1002001;
  CLI::App app("Long runs of the autoplayer, reported as lines of JSON");
  app.require_subcommand(1)->fallthrough()->add_option("--seed", options.seed, "Seed of the run");
  app.add_option("--shot", shot, "Where to save the screen if the autoplayer gets stuck");
  CLI::App* campaign = app.add_subcommand("campaign", "A new player's road, a line for each stage: for balancing");
  campaign->add_flag("--reckless", isReckless, "Never duck, and decline every revive");
  campaign->add_option("--tries", tries, "At each chapter after the first");
  campaign->add_option("--chapter", onlyChapter, "Only this chapter, as a veteran who has just reached it");
  CLI::App* inARow =
      app.add_subcommand("battles", "Battles in a row, and what the game holds after each: for leak hunts");
  inARow->add_option("COUNT", battles);
  inARow->add_option("--from", firstStage, "The veteran's stage, such as 1005001, where the events are open");
  CLI::App* patrol =
      app.add_subcommand("patrol", "Battles in a row, each followed by a visit to the Patrol tab: for leak hunts");
  patrol->add_option("COUNT", battles);
  CLI::App* onTab = app.add_subcommand(
      "tab", "Minutes on the Patrol tab, with a count each minute of what the game holds: for leak hunts");
  onTab->add_option("MINUTES", battles);
  app.add_subcommand("stage",
                     "One stage, fought by a veteran of its chapter with the skills that its earlier stages offer, "
                     "picked as the autoplayer picks: for sweeps over seeds")
      ->add_option("ID", stageId, "Such as 1004011")
      ->required();
  CLI11_PARSE(app, argc, argv);
  const CLI::App* const oneStage = app.get_subcommand("stage");

  try {
    if (*oneStage) {
      StartAsVeteran(options, VeteranStageOf(stageId));
    } else if (*campaign && onlyChapter) {
      StartAsVeteran(options, onlyChapter * kStagesPerChapter + 1, VeteranPurse::OfHisChapter, VeteranGear::OfHisRoad);
    } else if (*patrol || *onTab) {
      StartAsVeteran(options, kPatrolVeteran);
    } else if (*inARow) {
      StartAsVeteran(options, firstStage);
    }
    Driver driver(options);
    Tracked listener;
    Events().Register(EventName::EVENT_MISSION_CLEAR, {&listener, [] {
                                                         if (const GamePlay* stage = Game::Stage())
                                                           gLastClearedStage = stage->CurStageId();
                                                       }});
    try {
      if (*oneStage) {
        OneStage(driver, stageId);
      } else if (*campaign) {
        Campaign(driver, isReckless ? kRecklessHabits : AutoplayHabits{}, tries, onlyChapter);
      } else {
        if (*patrol) {
          Patrol(driver, battles);
        } else if (*onTab) {
          StayOnPatrol(driver, battles);
        } else {
          Battles(driver, battles);
        }
      }
    } catch (const DriveError&) {
      if (!shot.empty()) driver.Shot(shot);
      TellWhoIsAlive();
      throw;
    }
    driver.Quit();
    return driver.Errors().empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "kestrow-soak: seed " << options.seed << ": " << error.what() << '\n';
    return 1;
  }
}
