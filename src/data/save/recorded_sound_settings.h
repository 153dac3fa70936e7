#pragma once

#include "core/sound/sound_settings.h"

namespace kestrow {

/// Keeps the audio service's switches in the player's record, and finds its music in the chapter table.
class RecordedSoundSettings : public SoundSettings {
 public:
  bool IsOn(Switch which) const override;
  void Set(Switch which, bool isOn) override;
  BattleMusic MusicOf(int chapterId) const override;
};

}  // namespace kestrow
