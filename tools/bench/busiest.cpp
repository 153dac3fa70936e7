/*
 * Finds the stage with the heaviest frame by playing the stages one after another, each in a child
 * process. The list of stages is read in a child too, so the parent never starts a game itself.
 * Answers come back as plain structs copied byte for byte, so they must hold no pointers: those
 * would mean nothing in the parent.
 */
#include "bench/busiest.h"

#include <fmt/format.h>

#include <array>
#include <iostream>
#include <memory>

#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "bench/apart.h"
#include "core/config/app_const.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"
#include "driver/autoplay/gunner.h"
#include "driver/driver.h"
#include "driver/scenarios.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr float kLongestFight = 60;
/// Drawing is what is slow here, so only one frame in so many game seconds is drawn and counted.
constexpr float kSampleEvery = 1.5f;

struct Heaviest {
  int triangles = 0;
  int drawCalls = 0;
  float second = 0;
};

Heaviest PlayStage(int chapterId, int step) {
  DriverOptions options;
  StartAsVeteran(options, AppConst::SecondChapterId * 1000 + 1);
  Driver driver(options);
  EnterStage(driver, chapterId, step);
  Gunner gunner(driver, {});
  // A stage that is won hands over to the next one of its battle and is freed, so it is held by a checked handle.
  const Ref<GamePlay> stage = Game::Stage();
  Heaviest most;
  const float start = Time::RealNow();
  for (float next = start; Time::RealNow() < start + kLongestFight && stage && !stage->IsAllEnemySpawnedAndDead();) {
    gunner.Play();
    // `next` begins at `start`, so the first turn is drawn at once. It then moves by a fixed step,
    // which gives at most 60 / 1.5 = 40 samples.
    if (Time::RealNow() < next) continue;
    next += kSampleEvery;
    driver.Draw();
    const RenderStats& stats = driver.GetRenderer().Stats();
    // The draw calls are those of the frame with the most triangles, not a maximum of their own.
    // Of equal frames the earliest stays.
    if (stats.triangles > most.triangles) most = {stats.triangles, stats.drawCalls, Time::RealNow() - start};
  }
  gunner.LiftFinger();
  return most;
}

constexpr size_t kMostStages = 4096;

struct StageList {
  size_t count = 0;
  std::array<std::pair<int, int>, kMostStages> stages{};
};

}  // namespace

bool FindBusiest(int share, int shares) {
  // The tables are read while a game starts.
  auto list = std::make_unique<StageList>();
  const auto read = [&list](int to) {
    DriverOptions options;
    StartAsVeteran(options);
    Driver reader(options);
    EnterHall(reader);
    for (const auto& [id, row] : Tables().CfgChapterStage.Dic) {
      if (row.chapterId != AppConst::TrainChapterId && list->count < kMostStages) {
        list->stages[list->count++] = {row.chapterId, row.stepId};
      }
    }
    // After the fork the child fills its own copy of the list, so the rows reach the parent only
    // through this.
    SendAnswer(to, list.get(), sizeof *list);
  };
  if (!RunApart(read, list.get(), sizeof *list)) return false;
  std::vector stages(list->stages.begin(), list->stages.begin() + static_cast<ptrdiff_t>(list->count));
  // Sorting gives every share the same order to count through. Share 1 of 3 then plays the entries
  // at 1, 4, 7 and so on, and no two shares play the same one.
  std::ranges::sort(stages);
  bool all = true;
  std::pair<int, int> busiest;
  Heaviest most;
  for (size_t i = static_cast<size_t>(share); i < stages.size(); i += static_cast<size_t>(shares)) {
    const auto [chapterId, step] = stages[i];
    Heaviest stage;
    const auto play = [&](int to) {
      const Heaviest most = PlayStage(chapterId, step);
      SendAnswer(to, &most, sizeof most);
    };
    if (!RunApart(play, &stage, sizeof stage)) {
      std::cerr << "kestrow-bench: stage " << chapterId << '-' << step << " could not be played to its end\n";
      all = false;
      continue;
    }
    fmt::print(R"({{"chapter":{},"step":{},"triangles":{},"draw_calls":{},"second":{:.1f}}})"
               "\n",
               chapterId, step, stage.triangles, stage.drawCalls, stage.second);
    // A line still in the buffer at the next fork would be copied into the child, whose own flush
    // in `RunApart` would print it a second time.
    std::fflush(stdout);
    if (stage.triangles > most.triangles) most = stage, busiest = {chapterId, step};
  }
  fmt::print(R"({{"busiest_chapter":{},"busiest_step":{},"triangles":{},"draw_calls":{},"second":{:.1f}}})"
             "\n",
             busiest.first, busiest.second, most.triangles, most.drawCalls, most.second);
  return all;
}

}  // namespace kestrow
