#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/assets.h"

namespace kestrow {

/// A sound held in memory. It loads from a WAV file of 16-bit samples, mono or stereo; only mono can be placed in
/// space.
struct AudioClip : Asset {
  static constexpr std::string_view kExtensions[] = {".wav"};
  static std::shared_ptr<AudioClip> Load(const AssetFile& file);

  /// In seconds.
  float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(rate * channels); }

  int rate = 44100;
  int channels = 1;
  /// The channels take turns.
  std::vector<int16_t> samples;
};

}  // namespace kestrow
