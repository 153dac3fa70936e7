// Components through which layouts make sounds with no code in their windows.

#include "core/sound/control_sounds.h"

#include "core/sound/sound_manager.h"
#include "engine/scene/device/application.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/ui_system.h"

namespace kestrow {
namespace {

enum class E_SoundType { Invalid = -1, Button, ButtonNA, WindowClose };
KESTROW_ENUM_NAMES(E_SoundType, Invalid, Button, ButtonNA, WindowClose)

/// Plays `SoundPath` on the message "OnPlay", which a clip can send.
class PlaySound : public Component {
 public:
  void Describe(Fields& f) override { f("SoundPath", mSoundPath); }

  void OnMessage(const Message& message) override {
    if (message.name == "OnPlay") OnPlay();
  }

 protected:
  void OnPlay() { SoundManager::Instance().PlayUnlessPlaying(mSoundPath); }

  std::string mSoundPath;
};

/// A sound that takes the place of a control's plain click.
class ControlSound : public PlaySound {};

class ButtonSound : public ControlSound {
 public:
  void OnCreate() override {
    if (const auto button = GetComponent<Button>()) button->OnClick.Add(this, [this] { OnPlay(); });
  }
};

/// One of the standard sounds, on a click and with `PlayEnable` on every activation too.
class PlayButtonSound : public ButtonSound {
  void Describe(Fields& f) override {
    f("soundType", mSoundType);
    f("PlayEnable", mPlayEnable);
  }

  void OnCreate() override {
    if (mSoundType != E_SoundType::Invalid) mSoundPath = "sounds/UI/" + std::string(EnumName(mSoundType));
    ButtonSound::OnCreate();
  }

  void OnEnable() override {
    if (mPlayEnable) OnPlay();
  }

  E_SoundType mSoundType = E_SoundType::Button;
  bool mPlayEnable = false;
};

class ToggleSound : public ControlSound {
  void OnCreate() override {
    GetComponent<Toggle>()->OnValueChanged.Add(this, [this](bool isOn) {
      if (isOn && IsLive()) OnPlay();
    });
  }
};

/// Muffles the music while its window is shown.
class WinLowPassSoundEffect : public Component {
  void OnEnable() override { SoundManager::Instance().PlayLowpassDown(); }

  void OnDisable() override {
    if (!Application::IsQuitting()) SoundManager::Instance().PlayLowPassUp();
  }
};

}  // namespace

KESTROW_COMPONENT(PlaySound);
KESTROW_COMPONENT(ButtonSound);
KESTROW_COMPONENT(PlayButtonSound);
KESTROW_COMPONENT(ToggleSound);
KESTROW_COMPONENT(WinLowPassSoundEffect);

void SoundEveryControl() {
  UiSystem::OnControlClicked().Add([](Node& control) {
    if (!control.GetComponent<ControlSound>()) SoundManager::Instance().PlayUnlessPlaying(SoundName::Button);
  });
}

}  // namespace kestrow
