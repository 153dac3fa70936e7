#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>

#include "bench/scenes.h"
#include "driver/driver.h"
#include "driver/scenarios.h"
#include "engine/render/renderer.h"

namespace kestrow {
namespace {

constexpr float kMeasuredSeconds = 15;
constexpr int kVeteranStage = 1002001;

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}

long PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

/// Prints the scene's line. The counts are those of its heaviest frame.
void Measure(const BenchScene& scene) {
  DriverOptions options;
  StartAsVeteran(options, kVeteranStage);
  Driver driver(options);
  scene.enter(driver);
  driver.Draw();

  std::vector<double> logic, frames;
  RenderStats most;
  driver.AroundFrame = [&](const std::function<void()>& runLogic) {
    logic.push_back(MillisecondsOf(runLogic));
    frames.push_back(logic.back() + MillisecondsOf([&] { driver.Draw(); }));
    most.drawCalls = std::max(most.drawCalls, driver.GetRenderer().Stats().drawCalls);
    most.triangles = std::max(most.triangles, driver.GetRenderer().Stats().triangles);
  };
  scene.play(driver, kMeasuredSeconds);
  if (!driver.Errors().empty()) throw DriveError("errors were logged");

  fmt::print(R"({{"scene":"{}","logic_ms_p50":{:.3f},"logic_ms_p99":{:.3f},"frame_ms_p50":{:.2f},)"
             R"("frame_ms_p99":{:.2f},"draw_calls":{},"triangles":{},"rss_mb":{}}})"
             "\n",
             scene.name, Percentile(logic, 0.5), Percentile(logic, 0.99), Percentile(frames, 0.5),
             Percentile(frames, 0.99), most.drawCalls, most.triangles, PeakResidentMegabytes());
}

/// Each scene has a process of its own, so that its memory figure owes nothing to the scenes before it.
bool MeasureApart(const BenchScene& scene) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      Measure(scene);
    } catch (const std::exception& error) {
      std::cerr << "kestrow-bench: " << scene.name << ": " << error.what() << '\n';
      std::exit(1);
    }
    std::exit(0);
  }
  int status = 1;
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace
}  // namespace kestrow

int main(int argc, char** argv) {
  using namespace kestrow;
  const std::span<const BenchScene> all = BenchScenes();
  std::vector<BenchScene> chosen;
  for (const std::string_view name : std::span(argv + 1, argv + argc)) {
    const auto scene = std::ranges::find(all, name, &BenchScene::name);
    if (scene == all.end()) {
      std::cerr << "Usage: kestrow-bench [SCENE...]\nScenes:";
      for (const BenchScene& known : all) std::cerr << ' ' << known.name;
      std::cerr << '\n';
      return name == "--help" ? 0 : 2;
    }
    chosen.push_back(*scene);
  }
  if (chosen.empty()) chosen.assign(all.begin(), all.end());
  return std::ranges::count_if(chosen, MeasureApart) == std::ssize(chosen) ? 0 : 1;
}
