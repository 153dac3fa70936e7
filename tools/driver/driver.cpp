/*
 * Runs the game inside this process, moves it on frame by frame and touches it as a finger would.
 * Waits and gestures pass through Step, which runs one engine frame and draws it if the options
 * say so. Widgets are looked up by name, checked for being visible and reachable, and turned into
 * a point to press. Such points are in the driver's own coordinates, and Flip converts between
 * them and those of screen bounds and input. What can't be done is mostly reported as a
 * DriveError, while the Try, Find and WaitFor methods answer with a value.
 */
#include "driver/driver.h"

#include <cmath>
#include <cstdio>

#include "app/launch.h"
#include "core/app_state.h"
#include "data/game_db.h"
#include "data/save/client_data_manager.h"
#include "engine/io/console.h"
#include "engine/io/file_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/device/application.h"
#include "engine/scene/device/input.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "host/data_folder_lock.h"
#include "host/desktop_native_side.h"
#include "host/desktop_window.h"

namespace kestrow {
namespace {

constexpr float kTapPatience = 3;
constexpr int kTapFrames = 3;

// Rounds to the nearest frame, so a span shorter than half a frame becomes 0 and Wait doesn't step
// at all.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)); }

}  // namespace

Driver::Driver(DriverOptions options) : mOptions(std::move(options)) {
  EngineConfig config{.contentFolder = FindContentFolder(),
                      .seed = mOptions.seed,
                      .startTime = mOptions.now,
                      .zoneOffset = mOptions.zoneOffset};
  if (config.contentFolder.empty()) throw DriveError("the game's content is missing");
  if (mOptions.dataFolder.empty()) mOptions.dataFolder = mOwnDataFolder.emplace().Path();
  if (!mOptions.size) mOptions.size = config.screenSize;
  if (!mOptions.nativeSide) {
    mOwnNativeSide = std::make_unique<DesktopNativeSide>(fmt::format("driven-device-{}", mOptions.seed));
    mOptions.nativeSide = mOwnNativeSide.get();
  }
  // Taken once the folder is settled and before the engine or the game starts to use it.
  mLock = std::make_unique<DataFolderLock>(mOptions.dataFolder);
  config.dataFolder = mOptions.dataFolder;
  config.screenSize = *mOptions.size;
  config.screenDpi = DesktopWindow::DpiFor(config.screenSize);
  // Runs after the defaults are filled in, so the caller can override them.
  if (mOptions.configure) mOptions.configure(config);

  // Set before the engine exists, so that errors during start-up are kept in mErrors too. Errors
  // are printed even when logging is off.
  Console::SetSink([this](Severity severity, std::string_view line) {
    if (severity == Severity::Error) mErrors.emplace_back(line);
    if (severity == Severity::Error || mOptions.log) fmt::print(stderr, "{}\n", line);
  });
  mEngine.emplace(std::move(config));
  StartGame({mOptions.language, mOptions.nativeSide, mOptions.prepare});
}

Driver::~Driver() {
  Quit();
  // The sink holds a pointer to this driver, so it must not outlive it. It is removed after Quit,
  // so errors during shutdown still reach mErrors.
  Console::SetSink(nullptr);
}

void Driver::Quit() {
  // Lets Quit be called twice, as happens when a caller quits before the destructor runs. The
  // folder's lock is released last, after the game has stopped.
  if (mEngine) {
    mEngine.reset();
    StopGame();
  }
  mLock.reset();
}

void Driver::Step() {
  if (!mEngine || Application::IsQuitRequested()) throw DriveError("the game has quit");
  // When AroundFrame is set, it receives the step as a callable and has to call it for the frame
  // to happen.
  AroundFrame ? AroundFrame([this] { mEngine->Step(); }) : mEngine->Step();
  if (mOptions.render) Draw();
}

void Driver::Wait(float seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

bool Driver::WaitFor(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first step and after the last: a span of 3 frames gives up
  // to 3 steps and 4 tests, and a span of 0 still gets one test.
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Until(std::string_view window, float seconds) {
  if (WaitFor([&] { return IsShown(window); }, seconds)) return;
  throw DriveError(
      fmt::format("{} was not shown within {} s; shown: {}", window, seconds, fmt::join(ShownWindowNames(), " ")));
}

bool Driver::IsShown(std::string_view window) const { return std::ranges::count(ShownWindowNames(), window) > 0; }

Ref<Node> Driver::FindTouchable(std::string_view name) const {
  // Several widgets may share a name, so covered ones are passed over until one can be touched.
  for (const Ref<Node>& widget : UiSystem::FindVisible(name)) {
    if (TouchPoint(widget)) return widget;
  }
  return nullptr;
}

bool Driver::IsHeld(const Ref<Node>& widget) {
  // One enabled group that isn't interactable, on the widget or on any ancestor, is enough to hold
  // it. A null widget counts as not held.
  for (Ref<Node> node = widget; node; node = node->Parent()) {
    const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return true;
  }
  return false;
}

std::optional<Vec2> Driver::TouchPoint(Ref<Node> widget) const {
  if (!widget || !UiSystem::IsVisible(*widget) || !UiSystem::IsReachable(widget)) return std::nullopt;
  const Vec2 middle = widget->GetComponent<UiRect>()->ScreenBounds().Center();
  // The middle itself has to be on the screen: on one 1000 wide, a widget from 900 to 1200 has its
  // middle at 1050 and gives no point, though part of it shows.
  return Rect{Vec2(0), ScreenSize()}.Contains(middle) ? std::optional(Flip(middle)) : std::nullopt;
}

void Driver::Tap(std::string_view name) {
  if (!TryTap(name)) {
    throw DriveError(fmt::format("{} is {}; shown: {}", name,
                                 UiSystem::FindVisible(name).empty() ? "not visible" : "covered",
                                 fmt::join(ShownWindowNames(), " ")));
  }
}

bool Driver::TryTap(std::string_view name) {
  // A widget that is still sliding into place would not be under the finger when it lifts, and a window that is still
  // opening holds the touch without answering it.
  std::optional<Vec2> point;
  const auto isAtRest = [&] {
    const Ref<Node> widget = FindTouchable(name);
    // Keeps the point of the test before, so the first test can't succeed and at least one frame
    // passes. If the widget vanishes, the point is emptied and the comparison starts over.
    const std::optional<Vec2> previous = std::exchange(point, TouchPoint(widget));
    return point && previous && Distance(*point, *previous) < 1 && !IsHeld(widget);
  };
  // When patience runs out, a widget that still moves or is held gets tapped at its latest point.
  // The answer is false only if the last test found nothing to touch.
  if (!WaitFor(isAtRest, kTapPatience) && !point) return false;
  Tap(*point);
  return true;
}

void Driver::Tap(Ref<Node> widget) {
  const std::optional<Vec2> point = TouchPoint(widget);
  if (!point) throw DriveError((widget ? widget->Path() : "a missing widget") + " can't be touched");
  Tap(*point);
}

// Press steps once and the loop twice more, so the finger is down for three frames. Release steps
// a fourth time, which lets the game answer the lift.
void Driver::Tap(Vec2 point) {
  Press(point);
  for (int frame = 1; frame < kTapFrames; ++frame) Step();
  Release();
}

void Driver::Press(Vec2 point) {
  Input::Press(Flip(point));
  Step();
}

void Driver::Move(Vec2 point) {
  Input::Move(Flip(point));
  Step();
}

void Driver::Release() {
  Input::Release();
  Step();
}

void Driver::Drag(Vec2 from, Vec2 way, int frames) {
  Press(from);
  // Each point is measured from the start, so rounding doesn't add up: with 12 frames, the third
  // move is a quarter of the way and the last lands on the full distance.
  for (int frame = 1; frame <= frames; ++frame) Move(from + way * (static_cast<float>(frame) / frames));
  Release();
}

void Driver::Type(std::string_view text) {
  Input::Type({TextEvent::Kind::Insert, std::string(text)});
  Step();
}

void Driver::Back() {
  Input::PressBack();
  Step();
}

void Driver::SignIn() {
  // The result is not needed: if neither shows up in time, tapping the start button below throws
  // and names the windows shown.
  WaitFor([&] { return IsShown("PrivacyDialog") || FindTouchable("StartButton"); });
  if (IsShown("PrivacyDialog")) Tap("ButtonYes");
  Tap("StartButton");
  if (!WaitFor([] { return AppState::Instance().IsInitComplete; })) throw DriveError("the game did not load");
}

void Driver::Away(double seconds) {
  // The touch is cancelled before the game leaves, so no finger is still down on return. The clock
  // is moved between leaving and returning, so the game meets the gap as time spent away, and the
  // step lets it respond.
  Input::Cancel();
  Application::Leave();
  mEngine->SkipRealTime(seconds);
  Application::Return();
  Step();
}

Renderer& Driver::GetRenderer() {
  // Made on first use, so a driver that never draws opens no window.
  if (!mRenderer) {
    mWindow = std::make_unique<DesktopWindow>(DesktopWindow::Mode::Offscreen, mOptions.size);
    mRenderer = std::make_unique<Renderer>();
  }
  return *mRenderer;
}

void Driver::Draw() {
  GetRenderer().DrawFrame(Screen::Width(), Screen::Height());
  GetRenderer().Finish();
}

void Driver::Shot(const std::string& file) {
  // Draws the present state without a step, so taking a picture doesn't move the game on.
  Draw();
  if (!FileSystem().WriteWhole(file, GetRenderer().ReadPixels()->EncodePng())) throw DriveError("can't write " + file);
}

Json Driver::State() const {
  Json windows = Json::Array();
  for (const std::string& name : ShownWindowNames()) windows.Add(name);
  Json errors = Json::Array();
  for (const std::string& error : mErrors) errors.Add(error);
  Json record;
  // Until the client data is valid, the record stays a default Json. After that, asking for the
  // state also serializes the game's data, just before the record is read.
  if (ClientDataManager::Instance().IsDataValid()) {
    DB().Serialize();
    record = ToJson(PlayerRecord());
  }
  return Json::Object({{"windows", windows}, {"record", record}, {"errors", errors}, {"seconds", Time::RealNow()}});
}

}  // namespace kestrow
