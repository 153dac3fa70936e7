#include "bench/busiest.h"

#include <fmt/format.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <iostream>
#include <memory>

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
  // A stage that is won hands over to the next one of its battle and is freed, so it is held by a checked handle.
  const Ref<GamePlay> stage = Game::Stage();
  Heaviest most;
  const float start = Time::RealNow();
  for (float next = start; Time::RealNow() < start + kLongestFight && stage && !stage->IsAllEnemySpawnedAndDead();) {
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

/// Runs `work` in a process of its own, so that a game that falls over is reported and passed over, and so that each
/// game starts from nothing. `work` writes its answer, of `size` bytes, through the descriptor that it is given.
bool Apart(const std::function<void(int)>& work, void* answer, size_t size) {
  int channel[2];
  if (pipe(channel) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    try {
      work(channel[1]);
    } catch (const std::exception& error) {
      std::cerr << "kestrow-bench: " << error.what() << '\n';
      std::_Exit(1);
    }
    std::_Exit(0);
  }
  close(channel[1]);
  size_t heard = 0;
  for (ssize_t got = 1; child > 0 && heard < size && got > 0; heard += static_cast<size_t>(std::max<ssize_t>(got, 0))) {
    got = read(channel[0], static_cast<char*>(answer) + heard, size - heard);
  }
  close(channel[0]);
  int status = 1;
  const bool ended = child > 0 && waitpid(child, &status, 0) == child && status == 0;
  return heard == size && ended;
}

void Send(int to, const void* bytes, size_t size) {
  if (write(to, bytes, size) != static_cast<ssize_t>(size)) throw std::runtime_error("the answer could not be sent");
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
    Send(to, list.get(), sizeof *list);
  };
  if (!Apart(read, list.get(), sizeof *list)) return false;
  std::vector stages(list->stages.begin(), list->stages.begin() + static_cast<ptrdiff_t>(list->count));
  std::ranges::sort(stages);
  bool all = true;
  std::pair<int, int> busiest;
  Heaviest most;
  for (size_t i = static_cast<size_t>(share); i < stages.size(); i += static_cast<size_t>(shares)) {
    const auto [chapterId, step] = stages[i];
    Heaviest stage;
    const auto play = [&](int to) {
      const Heaviest most = PlayStage(chapterId, step);
      Send(to, &most, sizeof most);
    };
    if (!Apart(play, &stage, sizeof stage)) {
      std::cerr << "kestrow-bench: stage " << chapterId << '-' << step << " could not be played to its end\n";
      all = false;
      continue;
    }
    fmt::print(R"({{"chapter":{},"step":{},"triangles":{},"draw_calls":{},"second":{:.1f}}})"
               "\n",
               chapterId, step, stage.triangles, stage.drawCalls, stage.second);
    std::fflush(stdout);
    if (stage.triangles > most.triangles) most = stage, busiest = {chapterId, step};
  }
  fmt::print(R"({{"busiest_chapter":{},"busiest_step":{},"triangles":{},"draw_calls":{},"second":{:.1f}}})"
             "\n",
             busiest.first, busiest.second, most.triangles, most.drawCalls, most.second);
  return all;
}

}  // namespace kestrow
