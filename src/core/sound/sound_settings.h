#pragma once

#include <string>

namespace kestrow {

/// What the audio service needs from the player's record and from the tables.
class SoundSettings {
 public:
  enum class Switch { Music, Sound, Shake, Master };

  /// The paths of a battle's two layers of music; the second may be empty.
  struct BattleMusic {
    std::string bgm0;
    std::string bgm1;
  };

  virtual ~SoundSettings() = default;

  virtual bool IsOn(Switch which) const = 0;
  virtual void Set(Switch which, bool isOn) = 0;
  virtual BattleMusic MusicOf(int chapterId) const = 0;
};

}  // namespace kestrow
