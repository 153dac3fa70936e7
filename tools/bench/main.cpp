#include <sys/resource.h>

#include <array>
#include <chrono>
#include <ctime>
#include <iostream>
#include <optional>
#include <string_view>

#include "bench/apart.h"
#include "bench/busiest.h"
#include "bench/scenes.h"
#include "driver/driver.h"
#include "driver/scenarios.h"
#include "engine/io/file_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/device/application.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr float kMeasuredSeconds = 15;
/// Game seconds played in each scene when nothing is drawn: long enough for a stage to be won in most of them.
constexpr float kUndrawnSeconds = 60;
/// The scenes measured without drawing when none are named: rooms, a vehicle, a boat, zombies, a boss and the busiest.
constexpr std::array<std::string_view, 7> kUndrawnScenes = {"room",    "vehicle", "boss",    "boat",
                                                            "zombies", "busiest", "crowd-15"};
constexpr int kVeteranStage = 1002001;
constexpr std::array<std::string_view, static_cast<size_t>(RenderPass::Count)> kPassNames = {
    "shadows", "opaque", "sky", "translucent", "smoothing", "interface"};

struct BenchOptions {
  /// Where the last frame of each scene, or the one its scene names, is saved, when it is given.
  std::string shots;
  /// Whether each pass's time is measured apart, which slows every frame.
  bool passes = false;
  /// Whether the scenes are played without drawing, for how many game seconds they take a second.
  bool undrawn = false;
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

/// Processor milliseconds that this thread alone has used: the part of a frame that the rasteriser's threads can't
/// take over, and which a busy machine slows far less than the frame's real time.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Plays the scene without drawing any frame and prints how many game seconds it played against the real and the
/// processor's seconds that they took. Entering the scene is not measured.
void MeasureUndrawn(const BenchScene& scene) {
  DriverOptions options;
  StartAsVeteran(options, scene.veteranStage != 0 ? scene.veteranStage : kVeteranStage);
  Driver driver(options);
  scene.enter(driver);

  std::vector<double> logic;
  driver.AroundFrame = [&](const std::function<void()>& runLogic) { logic.push_back(MillisecondsOf(runLogic)); };
  const double processorStart = ProcessorSeconds();
  const double wall = MillisecondsOf([&] { scene.play(driver, kUndrawnSeconds); }) / 1000;
  const double processor = ProcessorSeconds() - processorStart;
  driver.AroundFrame = nullptr;
  if (!driver.Errors().empty()) throw DriveError("errors were logged");
  if (logic.empty()) throw DriveError("no frame was played");

  const double played = static_cast<double>(logic.size()) / Time::kFramesPerSecond;
  fmt::print(R"({{"scene":"{}","game_s":{:.1f},"wall_s":{:.3f},"cpu_s":{:.3f},"game_s_per_s":{:.1f},)"
             R"("game_s_per_cpu_s":{:.1f},"logic_ms_p50":{:.3f},"logic_ms_p99":{:.3f},"rss_mb":{}}})"
             "\n",
             scene.name, played, wall, processor, played / wall, played / processor, Percentile(logic, 0.5),
             Percentile(logic, 0.99), PeakResidentMegabytes());
  std::fflush(stdout);
}

void SaveDrawnFrame(Driver& driver, const std::string& file) {
  if (!FileSystem().WriteWhole(file, driver.GetRenderer().ReadPixels()->EncodePng()))
    throw DriveError("can't write " + file);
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
  // Apart from the peak of the whole scene, to tell what its load holds from what its play adds.
  const long enteredMegabytes = PeakResidentMegabytes();

  std::vector<double> logic, frames, mainThread;
  RenderStats most, sums;
  const std::string picture = bench.shots.empty() ? "" : fmt::format("{}/{}.png", bench.shots, scene.name);
  const auto pictureFrame = static_cast<size_t>(scene.pictureSecond * Time::kFramesPerSecond);
  Renderer& renderer = driver.GetRenderer();
  // A frame is measured from the moment the device finished the one before to the moment it finished this one, in the
  // game's order: each step's logic and the start of its frame are worked out while the device finishes the frame
  // before, which is then shown, and the rest of the step's frame is drawn.
  std::optional<std::chrono::steady_clock::time_point> lastFinished;
  double lastThreadMs = 0;
  size_t steps = 0;
  driver.AroundFrame = [&](const std::function<void()>& runLogic) {
    logic.push_back(MillisecondsOf(runLogic));
    renderer.PrepareFrame(Screen::Width(), Screen::Height());
    renderer.Finish();
    const auto finished = std::chrono::steady_clock::now();
    const double threadMs = ThreadMilliseconds();
    if (lastFinished) {
      frames.push_back(std::chrono::duration<double, std::milli>(finished - *lastFinished).count());
      mainThread.push_back(threadMs - lastThreadMs);
    }
    lastFinished = finished;
    lastThreadMs = threadMs;
    renderer.DrawFrame(Screen::Width(), Screen::Height());
    const RenderStats& stats = renderer.Stats();
    most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
    most.triangles = std::max(most.triangles, stats.triangles);
    for (size_t pass = 0; pass < sums.passMs.size(); ++pass) sums.passMs[pass] += stats.passMs[pass];
    // The frame just drawn, read outside the measured time and not drawn again: the span that holds the reading is
    // left out.
    if (!picture.empty() && pictureFrame > 0 && ++steps == pictureFrame) {
      SaveDrawnFrame(driver, picture);
      lastFinished.reset();
    }
  };
  scene.play(driver, kMeasuredSeconds);
  renderer.Finish();
  if (!driver.Errors().empty()) throw DriveError("errors were logged");
  driver.AroundFrame = nullptr;
  if (!picture.empty() && pictureFrame == 0) driver.Shot(picture);

  const double median = Percentile(frames, 0.5);
  fmt::print(
      R"({{"scene":"{}","logic_ms_p50":{:.3f},"logic_ms_p99":{:.3f},"frame_ms_p50":{:.2f},)"
      R"("frame_ms_p99":{:.2f},"frame_vs_floor":{:.2f},"main_thread_ms_p50":{:.2f},"draw_calls":{},"triangles":{},"rss_mb":{},)"
      R"("rss_mb_entered":{}{}}})"
      "\n",
      scene.name, Percentile(logic, 0.5), Percentile(logic, 0.99), median, Percentile(frames, 0.99),
      median / (floorMs > 0 ? floorMs : median), Percentile(mainThread, 0.5), most.drawCalls, most.triangles,
      PeakResidentMegabytes(), enteredMegabytes, bench.passes ? PassesField(sums, frames.size()) : "");
  std::fflush(stdout);
  return median;
}

/// Each scene has a process of its own, so that its memory figure owes nothing to the scenes before it. Returns the
/// median frame, or nothing when the scene failed.
std::optional<double> MeasureApart(const BenchScene& scene, double floorMs, const BenchOptions& bench) {
  double median = 0;
  const auto measure = [&](int to) {
    if (bench.undrawn) return MeasureUndrawn(scene);
    median = Measure(scene, floorMs, bench);
    SendAnswer(to, &median, sizeof median);
  };
  // Played without drawing, a scene prints its figures and answers nothing.
  const bool isMeasured = RunApart(measure, &median, bench.undrawn ? 0 : sizeof median, scene.name);
  return isMeasured ? std::optional(median) : std::nullopt;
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
    if (name == "--no-render") {
      bench.undrawn = true;
      continue;
    }
    const auto scene = std::ranges::find(all, name, &BenchScene::name);
    if (scene == all.end()) {
      std::cerr << "Usage: kestrow-bench [--shots FOLDER] [--passes | --no-render] [SCENE...] | --find-busiest [SHARE "
                   "SHARES]\n"
                   "A frame is the time from the device finishing one frame to its finishing the next, with a step's "
                   "logic inside it: as the game does when it is behind, each step's logic and the start of its frame "
                   "(gathering and the shadow map) are worked out while the device finishes the frame before. The main "
                   "thread's time is its processor time over that span. "
                   "Saves the last frame of each scene in FOLDER, as SCENE.png, when it is given. --passes adds the "
                   "processor time of each pass, the rasteriser's threads included, which the waits between the passes "
                   "make slower. --no-render plays each scene for a game minute without drawing and gives the game "
                   "seconds it played a second of real and of processor time. --find-busiest plays "
                   "every stage and names the one whose heaviest frame draws the most triangles. Scenes:";
      for (const BenchScene& known : all) std::cerr << ' ' << known.name;
      std::cerr << '\n';
      return name == "--help" ? 0 : 2;
    }
    chosen.push_back(*scene);
  }
  if (chosen.empty() && bench.undrawn) {
    for (const std::string_view name : kUndrawnScenes)
      chosen.push_back(*std::ranges::find(all, name, &BenchScene::name));
  }
  if (chosen.empty()) chosen.assign(all.begin(), all.end());
  if (bench.undrawn) {
    // The floor has no logic to measure, and nothing is measured against it.
    std::erase_if(chosen, [](const BenchScene& scene) { return scene.name == "floor"; });
    const auto measured = [&](const BenchScene& scene) { return MeasureApart(scene, 0, bench).has_value(); };
    return std::ranges::count_if(chosen, measured) == std::ssize(chosen) ? 0 : 1;
  }

  // Every other scene is measured against the floor, in the same run, because the machine's speed drifts.
  const BenchScene& floor = *std::ranges::find(all, std::string_view("floor"), &BenchScene::name);
  std::erase_if(chosen, [](const BenchScene& scene) { return scene.name == "floor"; });
  const std::optional<double> floorMs = MeasureApart(floor, 0, bench);
  if (!floorMs) return 1;
  const auto measured = [&](const BenchScene& scene) { return MeasureApart(scene, *floorMs, bench).has_value(); };
  return std::ranges::count_if(chosen, measured) == std::ssize(chosen) ? 0 : 1;
}
