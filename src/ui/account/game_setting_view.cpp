/*
 * Shows the sound and vibration switches and passes each press to `SoundManager`, which holds
 * their state; the view keeps none of its own. Each press changes the settings first and then
 * redraws all four sliders, because one press can move several of them.
 */
#include "core/sound/sound_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/view.h"

namespace kestrow {
namespace {

SoundManager& Sound() { return SoundManager::Instance(); }

/// The four switches. The master turns the effects and the music with it, and is on while either of them is.
class GameSettingView : public View {
  void OnCreate() override {
    OnClick(TotalCtlButton, [] {
      Sound().ModifyTotalCtrlSoundToggle();
      // Read after the toggle, so the other two follow the new state. With effects on and music
      // off, switching the master off toggles only the effects.
      const bool isOn = Sound().CanPlayTotalCtrlSoundEffect();
      if (Sound().CanPlaySoundEffect() != isOn) Sound().ModifySoundToggle();
      if (Sound().CanPlayBackSound() != isOn) Sound().ModifyMusicToggle();
    });
    OnClick(SoundButton, [] {
      Sound().ModifySoundToggle();
      AlignMaster();
    });
    OnClick(MusicButton, [] {
      Sound().ModifyMusicToggle();
      AlignMaster();
    });
    OnClick(ShakeButton, [] { Sound().ModifyShakeToggle(); });
  }

  void OnEnable() override { ShowSwitches(); }

  void OnClick(const Widget<Button>& button, void (*change)()) {
    button->OnClick.Add(this, [this, change] {
      change();
      ShowSwitches();
    });
  }

  // Called after the effects or the music have changed: turning off the last of the two turns the
  // master off, and turning one on brings it back.
  static void AlignMaster() {
    const bool isAnyOn = Sound().CanPlaySoundEffect() || Sound().CanPlayBackSound();
    if (Sound().CanPlayTotalCtrlSoundEffect() != isAnyOn) Sound().ModifyTotalCtrlSoundToggle();
  }

  void ShowSwitches() {
    // The slider runs backwards: 0 is on and 1 is off.
    const auto show = [](const Widget<Slider>& slider, bool isOn) { slider->SetValue(isOn ? 0 : 1); };
    show(TotalCtlSlider, Sound().CanPlayTotalCtrlSoundEffect());
    show(SoundSlider, Sound().CanPlaySoundEffect());
    show(MusicSlider, Sound().CanPlayBackSound());
    show(ShakeSlider, Sound().CanPlayShakeEffect());
  }

  Widget<Button> TotalCtlButton{this, "TotalCtlButton"};
  Widget<Button> SoundButton{this, "SoundButton"};
  Widget<Button> MusicButton{this, "MusicButton"};
  Widget<Button> ShakeButton{this, "ShakeButton"};
  Widget<Slider> TotalCtlSlider{this, "TotalCtlSlider"};
  Widget<Slider> SoundSlider{this, "SoundSlider"};
  Widget<Slider> MusicSlider{this, "MusicSlider"};
  Widget<Slider> ShakeSlider{this, "ShakeSlider"};
};

}  // namespace

KESTROW_COMPONENT(GameSettingView);

}  // namespace kestrow
