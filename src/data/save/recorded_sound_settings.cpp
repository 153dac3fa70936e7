/*
 * Answers the audio service from saved data: three switches are flags in the player record, while
 * the master switch is a text in the key-value store.
 */
#include "data/save/recorded_sound_settings.h"

#include "data/game_db.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"

namespace kestrow {
namespace {

// The stored text says whether sound is off, hence "1" for off; any other text reads as on.
constexpr const char* kMasterOff = "1";
constexpr const char* kMasterOn = "0";

// Gives a reference into the live record, so Set writes through it. Master must be handled before,
// as it would fall through to ShakeToggle.
bool& ToggleOf(SoundSettings::Switch which) {
  using enum SoundSettings::Switch;
  PlayerSimpleData& record = PlayerRecord();
  return which == Music ? record.MusicToggle : which == Sound ? record.SoundToggle : record.ShakeToggle;
}

}  // namespace

bool RecordedSoundSettings::IsOn(Switch which) const {
  if (which != Switch::Master) return ToggleOf(which);
  return DB().PlayerKVProxy->Get(KVKey::TotalCtrlSoundToggle) != kMasterOff;
}

void RecordedSoundSettings::Set(Switch which, bool isOn) {
  if (which == Switch::Master)
    return DB().PlayerKVProxy->Set(KVKey::TotalCtrlSoundToggle, isOn ? kMasterOn : kMasterOff);
  ToggleOf(which) = isOn;
}

SoundSettings::BattleMusic RecordedSoundSettings::MusicOf(int chapterId) const {
  const ChapterData& chapter = Tables().CfgChapter.At(chapterId);
  return {chapter.bgm0, chapter.bgm1};
}

}  // namespace kestrow
