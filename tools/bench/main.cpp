#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <iostream>
#include <optional>
#include <string_view>

#include "bench/busiest.h"
#include "bench/scenes.h"
#include "driver/driver.h"
#include "driver/scenarios.h"
#include "engine/render/renderer.h"

namespace kestrow {
namespace {

constexpr float kMeasuredSeconds = 15;
constexpr int kVeteranStage = 1002001;
constexpr std::array<std::string_view, static_cast<size_t>(RenderPass::Count)> kPassNames = {
    "shadows", "opaque", "sky", "translucent", "smoothing", "interface"};

struct BenchOptions {
  /// Where the last frame of each scene is saved, when it is given.
  std::string shots;
  /// Whether each pass's time is measured apart, which slows every frame.
  bool passes = false;
};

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

/// `"passes_cpu_ms":{...}`, each pass's mean over the frames, led by a comma.
std::string PassesField(const RenderStats& sums, size_t frames) {
  std::string field = R"(,"passes_cpu_ms":{)";
  for (size_t pass = 0; pass < kPassNames.size(); ++pass) {
    field += fmt::format(R"({}"{}":{:.2f})", pass ? "," : "", kPassNames[pass],
                         sums.passMs[pass] / double(std::max<size_t>(frames, 1)));
  }
  return field + "}";
}

/// Prints the scene's line, measured against the floor's median frame (or its own, when it is the floor), and returns
/// its median frame. The counts are those of its heaviest frame.
double Measure(const BenchScene& scene, double floorMs, const BenchOptions& bench) {
  DriverOptions options;
  StartAsVeteran(options, scene.veteranStage != 0 ? scene.veteranStage : kVeteranStage);
  Driver driver(options);
  driver.GetRenderer().TimePasses(bench.passes);
  scene.enter(driver);
  driver.Draw();

  std::vector<double> logic, frames;
  RenderStats most, sums;
  driver.AroundFrame = [&](const std::function<void()>& runLogic) {
    logic.push_back(MillisecondsOf(runLogic));
    frames.push_back(logic.back() + MillisecondsOf([&] { driver.Draw(); }));
    const RenderStats& stats = driver.GetRenderer().Stats();
    most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
    most.triangles = std::max(most.triangles, stats.triangles);
    for (size_t pass = 0; pass < sums.passMs.size(); ++pass) sums.passMs[pass] += stats.passMs[pass];
  };
  scene.play(driver, kMeasuredSeconds);
  if (!driver.Errors().empty()) throw DriveError("errors were logged");
  driver.AroundFrame = nullptr;
  if (!bench.shots.empty()) driver.Shot(fmt::format("{}/{}.png", bench.shots, scene.name));

  const double median = Percentile(frames, 0.5);
  fmt::print(R"({{"scene":"{}","logic_ms_p50":{:.3f},"logic_ms_p99":{:.3f},"frame_ms_p50":{:.2f},)"
             R"("frame_ms_p99":{:.2f},"frame_vs_floor":{:.2f},"draw_calls":{},"triangles":{},"rss_mb":{}{}}})"
             "\n",
             scene.name, Percentile(logic, 0.5), Percentile(logic, 0.99), median, Percentile(frames, 0.99),
             median / (floorMs > 0 ? floorMs : median), most.drawCalls, most.triangles, PeakResidentMegabytes(),
             bench.passes ? PassesField(sums, frames.size()) : "");
  std::fflush(stdout);
  return median;
}

/// Each scene has a process of its own, so that its memory figure owes nothing to the scenes before it. Returns the
/// median frame, or nothing when the scene failed.
std::optional<double> MeasureApart(const BenchScene& scene, double floorMs, const BenchOptions& bench) {
  int channel[2];
  if (pipe(channel) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    try {
      const double median = Measure(scene, floorMs, bench);
      if (write(channel[1], &median, sizeof median) != sizeof median) std::exit(1);
    } catch (const std::exception& error) {
      std::cerr << "kestrow-bench: " << scene.name << ": " << error.what() << '\n';
      std::exit(1);
    }
    std::exit(0);
  }
  close(channel[1]);
  double median = 0;
  const bool heard = child > 0 && read(channel[0], &median, sizeof median) == sizeof median;
  close(channel[0]);
  int status = 1;
  const bool ended = child > 0 && waitpid(child, &status, 0) == child && status == 0;
  return heard && ended ? std::optional(median) : std::nullopt;
}

}  // namespace
}  // namespace kestrow

int main(int argc, char** argv) {
  using namespace kestrow;
  const std::span<const BenchScene> all = BenchScenes();
  std::vector<BenchScene> chosen;
  BenchOptions bench;
  for (auto arg = argv + 1; arg < argv + argc; ++arg) {
    const std::string_view name = *arg;
    if (name == "--find-busiest") {
      const int share = arg + 2 < argv + argc ? std::atoi(arg[1]) : 0,
                shares = arg + 2 < argv + argc ? std::atoi(arg[2]) : 1;
      if (share < 0 || shares < 1 || share >= shares) {
        std::cerr << "kestrow-bench: --find-busiest takes a share and a count of shares, as in 0 3\n";
        return 2;
      }
      return FindBusiest(share, shares) ? 0 : 1;
    }
    if (name == "--shots" && arg + 1 < argv + argc) {
      bench.shots = *++arg;
      continue;
    }
    if (name == "--passes") {
      bench.passes = true;
      continue;
    }
    const auto scene = std::ranges::find(all, name, &BenchScene::name);
    if (scene == all.end()) {
      std::cerr << "Usage: kestrow-bench [--shots FOLDER] [--passes] [SCENE...] | --find-busiest [SHARE SHARES]\n"
                   "Saves the last frame of each scene in FOLDER, as SCENE.png, when it is given. --passes adds the "
                   "processor time of each pass, the rasteriser's threads included, which the waits between the passes "
                   "make slower. --find-busiest plays "
                   "every stage and names the one whose heaviest frame draws the most triangles. Scenes:";
      for (const BenchScene& known : all) std::cerr << ' ' << known.name;
      std::cerr << '\n';
      return name == "--help" ? 0 : 2;
    }
    chosen.push_back(*scene);
  }
  if (chosen.empty()) chosen.assign(all.begin(), all.end());

  // Every other scene is measured against the floor, in the same run, because the machine's speed drifts.
  const BenchScene& floor = *std::ranges::find(all, std::string_view("floor"), &BenchScene::name);
  std::erase_if(chosen, [](const BenchScene& scene) { return scene.name == "floor"; });
  const std::optional<double> floorMs = MeasureApart(floor, 0, bench);
  if (!floorMs) return 1;
  const auto measured = [&](const BenchScene& scene) { return MeasureApart(scene, *floorMs, bench).has_value(); };
  return std::ranges::count_if(chosen, measured) == std::ssize(chosen) ? 0 : 1;
}
