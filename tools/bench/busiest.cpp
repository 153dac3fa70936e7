#include "bench/busiest.h"

#include <fmt/format.h>

#include <iostream>

#include "battle/session/game.h"
#include "battle/session/game_play.h"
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
  GamePlay& stage = *Game::Stage();
  Heaviest most;
  const float start = Time::RealNow();
  for (float next = start; Time::RealNow() < start + kLongestFight && !stage.IsAllEnemySpawnedAndDead();) {
    gunner.Play();
    if (Time::RealNow() < next) continue;
    next += kSampleEvery;
    driver.Draw();
    const RenderStats& stats = driver.GetRenderer().Stats();
    if (stats.triangles > most.triangles) most = {stats.triangles, stats.drawCalls, Time::RealNow() - start};
  }
  gunner.LiftFinger();
  return most;
}

}  // namespace

bool FindBusiest() {
  std::vector<std::pair<int, int>> stages;
  {
    // The tables are read while the game starts.
    DriverOptions options;
    StartAsVeteran(options);
    Driver reader(options);
    EnterHall(reader);
    for (const auto& [id, row] : Tables().CfgChapterStage.Dic) {
      if (row.chapterId != AppConst::TrainChapterId) stages.emplace_back(row.chapterId, row.stepId);
    }
  }
  std::ranges::sort(stages);
  bool all = true;
  std::pair<int, int> busiest;
  Heaviest most;
  for (const auto& [chapterId, step] : stages) {
    try {
      const Heaviest stage = PlayStage(chapterId, step);
      fmt::print(R"({{"chapter":{},"step":{},"triangles":{},"draw_calls":{},"second":{:.1f}}})"
                 "\n",
                 chapterId, step, stage.triangles, stage.drawCalls, stage.second);
      std::fflush(stdout);
      if (stage.triangles > most.triangles) most = stage, busiest = {chapterId, step};
    } catch (const std::exception& error) {
      std::cerr << "kestrow-bench: stage " << chapterId << '-' << step << ": " << error.what() << '\n';
      all = false;
    }
  }
  fmt::print(R"({{"busiest_chapter":{},"busiest_step":{},"triangles":{},"draw_calls":{},"second":{:.1f}}})"
             "\n",
             busiest.first, busiest.second, most.triangles, most.drawCalls, most.second);
  return all;
}

}  // namespace kestrow
