#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <random>
#include <thread>

#include "app/launch.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/io/folders.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/engine.h"
#include "engine/scene/input.h"
#include "host/data_folder_lock.h"
#include "host/desktop_native_side.h"
#include "host/desktop_window.h"
#include "host/frame_pacer.h"
#include "host/options.h"

namespace kestrow {
namespace {

using Duration = std::chrono::duration<double>;

constexpr Duration kRedrawWhileAway{0.1};

template <class Clock>
double SecondsNow() {
  return Duration(Clock::now().time_since_epoch()).count();
}

int LocalZoneOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void RunUntilQuit(Engine& engine, DesktopWindow& window, Renderer& renderer) {
  FramePacer pacer;
  bool isAway = false;
  double lastTurn = SecondsNow<std::chrono::steady_clock>();
  while (!Application::IsQuitRequested()) {
    window.PumpEvents();
    const double now = SecondsNow<std::chrono::steady_clock>();
    const double elapsed = now - std::exchange(lastTurn, now);
    const FramePacer::Due due = isAway ? FramePacer::Due{0, elapsed} : pacer.Advance(elapsed);
    engine.SkipRealTime(due.skippedSeconds);
    for (int frame = 0; frame < due.frames; ++frame) engine.Step();

    if (isAway == window.HasFocus()) {
      isAway = !isAway;
      if (isAway) Input::Cancel();
      isAway ? Application::Leave() : Application::Return();
    }
    if (due.frames > 0 || isAway) {
      renderer.DrawFrame(Screen::Width(), Screen::Height());
      window.Present();
    }
    if (due.frames == 0) std::this_thread::sleep_for(isAway ? kRedrawWhileAway : Duration(pacer.SecondsToNextFrame()));
  }
}

void Play(const Options& options) {
  const std::string contentFolder = FindContentFolder();
  if (contentFolder.empty()) throw std::runtime_error("the game's content is missing; scripts/play builds it");
  const std::string dataFolder = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
  const DataFolderLock lock(dataFolder);
  DesktopWindow window(DesktopWindow::Mode::Visible, options.size);
  DesktopNativeSide nativeSide;
  Renderer renderer;
  Engine engine({.contentFolder = contentFolder,
                 .dataFolder = dataFolder,
                 .seed = std::random_device()(),
                 .wallClock = SecondsNow<std::chrono::system_clock>,
                 .zoneOffset = LocalZoneOffset(),
                 .screenSize = window.PixelSize(),
                 .screenDpi = DesktopWindow::DpiFor(window.PixelSize())});

  const auto icon = Assets::Load<Texture>("icon/app");
  if (!icon)
    throw std::runtime_error("the game's content in " + contentFolder + " is incomplete; scripts/play builds it");
  window.SetIcon(*icon);
  AudioSystem::Instance().SetDevice(AudioDevice::OpenSpeakers());
  StartGame({options.language, &nativeSide});
  RunUntilQuit(engine, window, renderer);
}

}  // namespace
}  // namespace kestrow

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);  // A log reader that has gone must not end the game before it saves.
  kestrow::Options options;
  if (const auto status = kestrow::ParseOptions(argc, argv, "Kestrow, a cover shooter", options)) return *status;
  try {
    kestrow::Play(options);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kestrow: %s\n", error.what());
    return 1;
  }
}
