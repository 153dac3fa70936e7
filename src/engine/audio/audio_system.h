#pragma once

#include <memory>
#include <vector>

#include "base/ref.h"
#include "engine/audio/audio_device.h"

namespace kestrow {

class AudioListener;
class AudioSource;

/// Keeps time for everything that is playing and, once a frame, tells the device how each sound is to be heard.
/// It is silent until it is given a device:
///
///   AudioSystem::Instance().SetDevice(AudioDevice::OpenSpeakers());
class AudioSystem : public Tracked {
 public:
  AudioSystem();
  static AudioSystem& Instance();

  /// Null is silence. Only sounds that start later are heard on the new device.
  void SetDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice* Device() const { return mDevice.get(); }

 private:
  friend class AudioListener;
  friend class AudioSource;

  enum class Role { OwnClip, OneShot };

  struct Playback {
    Ref<AudioSource> source;
    std::shared_ptr<const AudioClip> clip;
    Role role;
    float secondsPlayed = 0;
    /// Null when nothing can be heard.
    std::unique_ptr<AudioDevice::Voice> voice;
  };

  void Start(AudioSource& source, std::shared_ptr<const AudioClip> clip, Role role);
  void Stop(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;
  void Update();
  AudioDevice::Settings SettingsOf(const Playback& playback) const;

  std::unique_ptr<AudioDevice> mDevice;
  std::vector<Playback> mPlaybacks;
  std::vector<Ref<AudioListener>> mListeners;
};

}  // namespace kestrow
