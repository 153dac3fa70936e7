#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons.h"
#include "core/sound/sound_base.h"
#include "core/sound/sound_name.h"
#include "core/time/timer.h"

namespace kestrow {

class AudioListener;
class AudioMixer;
class SoundConfig;

/// The game's one audio service: interface sounds by path, the hall's and the battle's music, sounds from a place, the
/// mixer, and the player's switches. Before `Init` it is silent.
class SoundManager : public SingleSceneManager<SoundManager> {
 public:
  /// Finds the start scene's `SoundConfig`, loads the mixer, and gives every control its click.
  void Init();
  /// Stops every sound that was played by its path.
  void Clear();

  /// How many sources one path may hold; past that, its oldest voice is stopped and plays the new sound.
  static constexpr size_t kMaxVoicesPerSound = 8;

  /// Null, with a line in the log, for a path that the configuration lacks.
  Ref<AudioSource> Play(std::string_view path);
  /// Does nothing for an empty path, or one that is sounding already.
  void PlayUnlessPlaying(std::string_view path);
  /// Without a source, stops all that play the path.
  void Stop(std::string_view path, Ref<AudioSource> source = nullptr);
  bool IsPlaiying(std::string_view path) const;

  /// `path` is the address of a clip or of a sound list; an `index` outside the list stands for any of its variants.
  /// `cb` gets the pooled source. While pooling is off the sound plays all the same, but `cb` does not run.
  void Play3DSound(ESoundGroup type, Ref<Node> parent, Vec3 position, const std::string& path, SoundAction cb = {},
                   int index = -1, bool is3D = false);
  void Play3DSound(ESoundGroup type, Ref<Node> parent, Vec3 position, std::shared_ptr<const AudioClip> clip,
                   SoundAction cb = {}, bool is3D = false);
  void Preload(const std::string& path);
  /// A `cb` that pitches sounds down and up by turns.
  static void RandomPitch(SoundBase& sound);

  // The battle's music has two layers that run in step; the second is heard only in a boss fight.
  void PlayHallBGM();
  void PreloadGameBGM(int chapterId);
  void PlayNormalGameBGM();
  void PlayBossGameBGM();
  void PlayBossDeadGameBGM();
  void PlayGamePlayerDead();
  void PlayGamePlayerRevive();
  void ExitGame();

  // These muffle and clear the music, or the music and the effects, over a real second.
  void PlayLowpassDown();
  void PlayLowPassUp();
  void PlaySFXLowPassDown();
  void PlaySFXLowPassUp();

  void BeginWatchVideo();
  void FinishWatchVideo();

  bool CanPlayBackSound() const;
  bool CanPlaySoundEffect() const;
  bool CanPlayShakeEffect() const;
  /// The master switch mutes nothing by itself: the settings window turns the others with it.
  bool CanPlayTotalCtrlSoundEffect() const;
  void ModifyMusicToggle();
  void ModifySoundToggle();
  void ModifyShakeToggle();
  void ModifyTotalCtrlSoundToggle();
  /// Brings the mixer in line with the switches.
  void UpdateMusicAndSoundToggle();

  /// 0 for a name that the mixer does not expose.
  float GetMixerParam(std::string_view name) const;
  /// Ends a fade of that parameter.
  void SetMixerParam(std::string_view name, float value);

  /// Switched off while a battle camera listens.
  Ref<AudioListener> UIAudioListener;

 private:
  struct Voice {
    Ref<AudioSource> source;
    bool isPlaying = false;
    /// When it last started, in the order of all starts.
    uint64_t startOrder = 0;
    /// Makes the voice idle when its clip is over.
    Timer end = {};
  };

  Ref<AudioSource> NewSource(std::string_view path);
  /// Stops the sound and drops its voices, and with them a clip that nothing else holds.
  void LetGo(std::string_view path);
  void RestartGameBGM();
  void DoTween(std::string_view name, float target, float duration);

  Ref<SoundConfig> mConfig;
  std::shared_ptr<AudioMixer> mMixer;
  std::map<std::string, std::vector<Voice>, std::less<>> mVoices;
  uint64_t mVoicesStarted = 0;
  std::map<std::string, Timer, std::less<>> mFades;

  Ref<AudioSource> mGameBGM0;
  Ref<AudioSource> mGameBGM1;
  Timer mGameBGMRestart;
  bool mIsEnterBossGame = false;
  bool mIsPitchLow = false;
};

}  // namespace kestrow
