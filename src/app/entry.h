#pragma once

#include <optional>

#include "app/game_loader.h"
#include "core/update/update_controller.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"

namespace kestrow {

class AudioListener;

/// The application entry, on the start scene's node "GameManager". It leads from the title through the update check
/// and the privacy consent to the start button, and saves the game when the app is left or quit.
class Main : public Component {
 public:
  /// Null until the start scene has loaded.
  static Ref<Main> Instance();

  void Describe(Fields& f) override;

  /// Rebuilds the game in the language of the device's settings.
  void Reload();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void LaunchGame();
  void ShowStartButton();
  void OnStartPressed();

  void NotePresence(bool isPresent);
  void OnAppFocus(bool hasFocus);
  void OnAppPause(bool isPaused);
  void OnAppQuit();

  Ref<Node> mUICanvas;
  /// The title, which also covers the screen until the start window is up.
  Ref<Node> mInitPanel;
  /// Shown on the title until there is something to press.
  Ref<Node> mWaitSign;
  Ref<Button> mAgeTip;
  Ref<Button> mStartButton;
  Ref<AudioListener> mUIAudioListener;
  UpdateController::UIParam mUpdatePanels;

  std::optional<GameLoader> mLoader;
  /// The device's time when the app was left.
  std::optional<double> mLeftAt;
};

}  // namespace kestrow
