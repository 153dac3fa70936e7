#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace kestrow {

struct AudioClip;

enum class SoundChannel { None, UI, BGM0, BGM1 };
KESTROW_ENUM_NAMES(SoundChannel, None, UI, BGM0, BGM1)

/// A sound that is played by its path, which is also the address of its clip.
struct SoundItem {
  void Describe(Fields& f);

  std::string Path;
  SoundChannel Channel = SoundChannel::None;
  bool IsLoop = false;
};

/// The list of the interface's sounds and the music. It stands in the start scene and outlives it.
class SoundConfig : public Component {
 public:
  void Describe(Fields& f) override;
  void OnCreate() override;

  /// The first item of that path, or null.
  const SoundItem* Find(std::string_view path) const;

  std::vector<SoundItem> SoundItems;
};

/// The variants of one sound. Its file holds the address of a clip on each line.
struct SoundListObj : Asset {
  static constexpr std::string_view kExtensions[] = {".sounds"};
  static std::shared_ptr<SoundListObj> Load(const AssetFile& file);

  std::vector<std::shared_ptr<const AudioClip>> sounds;
};

}  // namespace kestrow
