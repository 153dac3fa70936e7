#pragma once

#include <memory>
#include <vector>

#include "base/math.h"

namespace kestrow {

struct AudioClip;

/// The one door to the sound hardware. One is open at a time. Sounds that pile up are turned down, not clipped.
class AudioDevice {
 public:
  struct Settings {
    float gain = 1;
    float pitch = 1;
    /// Of the low-pass filter, in hertz.
    float cutoff = 0;
    bool loop = false;
    /// Where the sound comes from, in the listener's space.
    Vec3 direction = kForward;
  };

  /// One sound on the device. It stops when it is destroyed, which must be before the device is.
  class Voice {
   public:
    virtual ~Voice() = default;
    virtual void Apply(const Settings& settings) = 0;
  };

  static constexpr int kLoopbackRate = 44100;

  /// The system's default output; null when there is none.
  static std::unique_ptr<AudioDevice> OpenSpeakers();
  /// A device that plays only into `Listen`; null when the sound library has none. Without its limiter, a test hears
  /// how far over full scale the sounds together go.
  static std::unique_ptr<AudioDevice> OpenLoopback(bool isLimited = true);

  virtual ~AudioDevice() = default;

  /// Null when the device can play no more at once.
  virtual std::unique_ptr<Voice> NewVoice(const std::shared_ptr<const AudioClip>& clip) = 0;
  /// Starts the voices made since the last call, all on the same sample.
  virtual void StartNewVoices() = 0;
  virtual void SetPaused(bool isPaused) = 0;
  /// Mixes the next `seconds` of a loopback device: left in x, right in y.
  virtual std::vector<Vec2> Listen(float seconds) = 0;
};

}  // namespace kestrow
