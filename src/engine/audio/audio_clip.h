#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace kestrow {

/// A sound. It loads from a WAV file of 16-bit samples, mono or stereo; only mono can be placed in space. A short one
/// is held in memory; a long one, as music is, keeps only its length and is read again from its file whenever its
/// samples are needed, which a sound device does once as it takes its own copy.
struct AudioClip : Asset {
  static constexpr std::string_view kExtensions[] = {".wav"};
  static std::shared_ptr<AudioClip> Load(const AssetFile& file);

  /// In seconds.
  float Length() const { return static_cast<float>(SampleCount()) / static_cast<float>(rate * channels); }
  size_t SampleCount() const { return samples.empty() ? mUnheldSamples : samples.size(); }

  /// The samples: those held, or those of a long sound read again from its file into `room`. Empty, and logged, when
  /// the file can no longer be read.
  std::span<const int16_t> Samples(std::vector<int16_t>& room) const;

  int rate = 44100;
  int channels = 1;
  /// The channels take turns. Empty in a long sound.
  std::vector<int16_t> samples;

 private:
  /// Of a long sound: where it was loaded from, and how many samples it has there.
  std::string mFile;
  size_t mUnheldSamples = 0;
};

}  // namespace kestrow
