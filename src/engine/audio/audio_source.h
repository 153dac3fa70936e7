#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace kestrow {

struct AudioClip;
class AudioMixer;

/// Plays sounds from its node. Sounds run on real time and are timed by the engine's clock, so a source behaves the
/// same with and without a sound device. Changes to the fields reach what is playing at the end of the frame.
class AudioSource : public Component {
 public:
  void Describe(Fields& f) override;

  /// Plays `clip` from its beginning. Nothing happens without a clip, or while the source is not live.
  void Play();
  /// Plays a sound once, over whatever else the source is playing.
  void PlayOneShot(std::shared_ptr<const AudioClip> sound);
  /// Ends the one-shots too. Disabling the source stops it.
  void Stop();
  bool IsPlaying() const;

  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool playOnEnable = false;
  float volume = 1;
  float pitch = 1;
  /// From 0, heard alike everywhere, to 1, heard from where the node is.
  float spatialBlend = 0;
  /// Within this distance a placed sound has its full volume; beyond it, half of it at twice the distance.
  float minDistance = 1;
  /// Where the sound is routed.
  std::shared_ptr<AudioMixer> mixer;
  std::string group;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
};

/// The ear: placed sounds are heard from the listener that was enabled last. With none, they are heard unplaced.
class AudioListener : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kestrow
