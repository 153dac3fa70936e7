#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "core/log.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/io/folders.h"
#include "engine/render/renderer.h"
#include "engine/scene/device/application.h"
#include "engine/scene/device/input.h"
#include "engine/scene/engine.h"
#include "host/data_folder_lock.h"
#include "host/desktop_native_side.h"
#include "host/desktop_window.h"
#include "host/frame_pacer.h"
#include "host/options.h"

namespace kestrow {
namespace {

using Duration = std::chrono::duration<double>;

constexpr Duration kRedrawWhileAway{0.1};

double SecondsOn(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// Nobody can set this clock, and it goes on while the computer sleeps, as the game's own clock must.
double SecondsSinceBoot() { return SecondsOn(CLOCK_BOOTTIME); }

/// Without a sound device the sound libraries print several lines on opening it that read like errors; they are kept
/// off the console, and one line says what the player needs to know.
std::unique_ptr<AudioDevice> OpenSpeakersQuietly() {
  std::fflush(stderr);
  const int console = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (console >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
  std::unique_ptr<AudioDevice> speakers = AudioDevice::OpenSpeakers();
  std::fflush(stderr);
  if (console >= 0) {
    dup2(console, STDERR_FILENO);
    close(console);
  }
  if (nowhere >= 0) close(nowhere);
  if (!speakers) Log::Warning("No sound device was found; the game plays without sound.");
  return speakers;
}

int LocalZoneOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

/// Neither a log reader that has gone nor a terminal that is closed may end the game before it has saved.
void OutliveTheTerminal() {
  std::signal(SIGPIPE, SIG_IGN);
  const auto quit = [](int) { std::raise(SIGTERM); };
  if (std::signal(SIGHUP, quit) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

/// A frame that is drawn while the next step is already due is shown only after that step and the start of its frame,
/// which are worked out while the device finishes it. One that is drawn in time is shown at once: held through a wait,
/// it would be shown late.
void RunUntilQuit(Engine& engine, DesktopWindow& window, Renderer& renderer) {
  FramePacer pacer;
  bool isAway = false;
  bool isFrameHeld = false;
  double lastTurn = SecondsSinceBoot();
  while (!Application::IsQuitRequested()) {
    window.PumpEvents();
    const double now = SecondsSinceBoot();
    const double elapsed = now - std::exchange(lastTurn, now);
    const FramePacer::Due due = isAway ? FramePacer::Due{0, elapsed} : pacer.Advance(elapsed);
    engine.SkipRealTime(due.skippedSeconds);
    for (int frame = 0; frame < due.frames; ++frame) engine.Step();

    if (isAway == window.HasFocus()) {
      isAway = !isAway;
      if (isAway) Input::Cancel();
      isAway ? Application::Leave() : Application::Return();
    }
    const bool draws = due.frames > 0 || isAway;
    if (draws) renderer.PrepareFrame(Screen::Width(), Screen::Height());
    if (std::exchange(isFrameHeld, false)) window.Present();
    if (draws) {
      renderer.DrawFrame(Screen::Width(), Screen::Height());
      isFrameHeld = !isAway && pacer.IsDue(SecondsSinceBoot() - lastTurn);
      if (!isFrameHeld) window.Present();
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
                 .wallClock = [] { return SecondsOn(CLOCK_REALTIME); },
                 .zoneOffset = LocalZoneOffset(),
                 .screenSize = window.PixelSize(),
                 .screenDpi = DesktopWindow::DpiFor(window.PixelSize())});

  const auto icon = Assets::Load<Texture>("icon/app");
  if (!icon)
    throw std::runtime_error("the game's content in " + contentFolder + " is incomplete; scripts/play builds it");
  window.SetIcon(*icon);
  AudioSystem::Instance().SetDevice(OpenSpeakersQuietly());
  StartGame({options.language, &nativeSide});
  RunUntilQuit(engine, window, renderer);
}

}  // namespace
}  // namespace kestrow

int main(int argc, char** argv) {
  kestrow::OutliveTheTerminal();
  kestrow::Options options;
  bool isVerbose = false;
  const auto addVerbose = [&isVerbose](CLI::App& app) {
    app.add_flag("--verbose", isVerbose, "Also print what the game notes as it runs, beside warnings and errors");
  };
  if (const auto status = kestrow::ParseOptions(argc, argv, "Kestrow, a cover shooter", options, addVerbose))
    return *status;
  // A player's console shows only what went wrong; the notes of a normal run are for whoever asks for them.
  if (!isVerbose) kestrow::Log::LogLevel = kestrow::LogType::Warning;
  try {
    kestrow::Play(options);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kestrow: %s\n", error.what());
    return 1;
  }
}
