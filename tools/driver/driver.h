#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/json.h"
#include "engine/io/folders.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "host/options.h"

namespace kestrow {

class DataFolderLock;
class DesktopWindow;
class NativeSide;
class Renderer;

/// A command could not be carried out.
struct DriveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Without a data folder the run gets an empty one of its own; without a size it is 640 x 1200.
struct DriverOptions : Options {
  uint64_t seed = 1;
  /// Seconds since 1970 at the start.
  double now = EngineConfig().startTime;
  /// Seconds east of UTC of the local time.
  int zoneOffset = 0;
  /// Whether every frame is drawn, and not only those that are saved.
  bool render = false;
  /// Whether info lines and warnings go to standard error; errors always do.
  bool log = false;
  /// Null for the desktop's stand-in. Must outlive the driver.
  NativeSide* nativeSide = nullptr;
  /// Last changes to the engine's configuration.
  std::function<void(EngineConfig&)> configure;
  /// Runs in the new engine once its services are wired and the language is stored, before the start scene: the
  /// place to write save files.
  std::function<void()> prepare;
};

/// Runs the real game on a virtual clock, as fast as it can, and touches it as a finger would. Points are pixels
/// counted from the top left. Commands throw `DriveError` when they fail.
class Driver {
 public:
  static constexpr float kDefaultPatience = 60;

  explicit Driver(DriverOptions options);
  ~Driver();

  /// Ends the game as a player would. Only `Errors` may be used afterwards.
  void Quit();

  void Step();
  void Wait(float seconds);
  /// Steps until the condition holds; false when the time runs out first.
  bool WaitFor(const std::function<bool()>& condition, float seconds = kDefaultPatience);
  /// Waits until that controller ("HallWin") is shown.
  void Until(std::string_view window, float seconds = kDefaultPatience);
  bool IsShown(std::string_view window) const;

  /// The frontmost visible widget of that name, or at the end of that path ("PauseView/CloseButton"), that a finger can
  /// reach. Empty when there is none.
  Ref<Node> FindTouchable(std::string_view name) const;
  /// Where a finger reaches the widget; empty when it is hidden, off the screen or covered.
  std::optional<Vec2> TouchPoint(Ref<Node> widget) const;
  /// The widget takes touches but does not answer them yet, as in a window that is opening.
  static bool IsHeld(const Ref<Node>& widget);

  /// Waits a moment for the widget to become touchable, as a player waits for a window to open.
  void Tap(std::string_view name);
  /// As `Tap`, but answers false, touching nothing, where the widget is still not touchable after the wait: covered by
  /// a window that came up meanwhile, say.
  bool TryTap(std::string_view name);
  void Tap(Ref<Node> widget);
  void Tap(Vec2 point);
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release();
  /// Presses at `from`, moves by `way` in `frames` even steps, a frame each, and lets go.
  void Drag(Vec2 from, Vec2 way, int frames);
  void Type(std::string_view text);
  void Back();
  /// From the title, through the consent if that is asked for, until the game has loaded.
  void SignIn();
  void Away(double seconds);

  void Draw();
  void Shot(const std::string& file);
  /// Made on first use.
  Renderer& GetRenderer();

  /// `windows`, `record`, `errors` and `seconds`.
  Json State() const;
  std::vector<std::string>& Errors() { return mErrors; }
  const DriverOptions& GetOptions() const { return mOptions; }
  Vec2 ScreenSize() const { return *mOptions.size; }
  /// Between points and the engine's screen positions, whose y points up. It is its own inverse.
  Vec2 Flip(Vec2 point) const { return {point.x, ScreenSize().y - point.y}; }

  /// When set, it is given each frame's logic to run, so that it can time it or look at the result.
  std::function<void(const std::function<void()>&)> AroundFrame;

 private:
  DriverOptions mOptions;
  std::vector<std::string> mErrors;
  std::optional<TemporaryFolder> mOwnDataFolder;
  std::unique_ptr<DataFolderLock> mLock;
  std::unique_ptr<NativeSide> mOwnNativeSide;
  std::unique_ptr<DesktopWindow> mWindow;
  std::unique_ptr<Renderer> mRenderer;
  std::optional<Engine> mEngine;
};

}  // namespace kestrow
