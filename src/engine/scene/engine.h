#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/delegate.h"
#include "base/math.h"

namespace kestrow {

class FileSystem;
class Random;

/// All that the engine takes from the world outside. The same values and the same input give the same run.
struct EngineConfig {
  std::string contentFolder;
  /// Where the device's own files live.
  std::string dataFolder;
  /// Null stands for the real disk.
  std::shared_ptr<FileSystem> files;
  uint64_t seed = 1;
  /// Seconds since 1970, UTC. Without one, the clock starts at `startTime` and follows the engine's real time.
  std::function<double()> wallClock;
  double startTime = 1769860800;  // 2026-01-31 12:00
  /// Seconds east of UTC.
  int zoneOffset = 0;
  Vec2i screenSize{640, 1200};
  float screenDpi = 0;
};

/// The points of a frame at which the engine's modules work. A frame runs:
///
///   loads finish, starts, [fixed hooks, Physics] for each fixed step due, Interface, frame hooks, routines,
///   Navigation, Animation, late hooks, Effects, destroys, Layout, Audio, end-of-frame routines, destroys, frees.
enum class Phase { Physics, Interface, Navigation, Animation, Effects, Layout, Audio };

/// The running world. One exists at a time; the static classes (`Time`, `Scenes`, `Assets`, ...) act on it.
class Engine {
 public:
  explicit Engine(EngineConfig config);
  /// Raises `Application::Quitting`, destroys every node, then drops the services, newest first.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Runs one frame: a sixtieth of a real second.
  void Step();

  /// Lets real time pass with no frame, as while the app is away.
  void SkipRealTime(double seconds);

  static bool IsRunning();
  static const EngineConfig& Config();

  /// Runs `work` in that phase of every frame, for as long as its object lives.
  static void Subscribe(Phase phase, Action work);

  /// Runs `work` at the start of the next frame, whatever the time scale.
  static void Post(Action work);

  /// Kills the references to a plain object now, and frees it at the end of the frame.
  template <class T>
  static void FreeLater(std::unique_ptr<T> object) {
    if (object) Bury(std::unique_ptr<Tracked>(std::move(object)));
  }

 private:
  static void Bury(std::unique_ptr<Tracked> object);
};

namespace detail {
void OnEngineEnd(void (*drop)());
}

/// The world-wide state of one module: made on first use, destroyed with the engine.
template <class T>
T& Service() {
  static T* instance = nullptr;
  if (!instance) [[unlikely]] {
    instance = new T;
    detail::OnEngineEnd([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

/// The shared random source, seeded from `EngineConfig::seed`.
Random& SharedRandom();

}  // namespace kestrow
