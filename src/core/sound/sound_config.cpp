/*
 * Holds the configured sounds that are played by path, and reads variant lists from text files.
 * SoundManager finds the SoundConfig once and looks paths up in it from then on, so the component
 * keeps its node across scene loads.
 */
#include "core/sound/sound_config.h"

#include <algorithm>

#include "base/text/text.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"

namespace kestrow {

KESTROW_COMPONENT(SoundConfig);

void SoundItem::Describe(Fields& f) {
  f("Path", Path);
  f("Channel", Channel);
  f("IsLoop", IsLoop);
}

void SoundConfig::Describe(Fields& f) { f("SoundItems", SoundItems); }

void SoundConfig::OnCreate() { Scenes::KeepAcrossLoads(GetNode()); }

const SoundItem* SoundConfig::Find(std::string_view path) const {
  const auto found = std::ranges::find(SoundItems, path, &SoundItem::Path);
  return found == SoundItems.end() ? nullptr : &*found;
}

std::shared_ptr<SoundListObj> SoundListObj::Load(const AssetFile& file) {
  auto list = std::make_shared<SoundListObj>();
  for (const std::string& line : Split(file.bytes, '\n')) {
    // A clip that does not load stays as a null entry, which the player has to check for.
    if (!line.empty()) list->sounds.push_back(Assets::Load<AudioClip>(line));
  }
  return list;
}

}  // namespace kestrow
