/*
 * Reads 16-bit WAV files into clips. Parse checks the format and answers a view of the sample
 * bytes, which Load either copies into the clip or merely counts, depending on the length. For a
 * clip that was only counted, Samples parses the file anew and accepts it only if it still matches
 * what Load recorded.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>
#include <stdexcept>

#include "engine/io/console.h"
#include "engine/io/file_system.h"
#include "engine/scene/engine.h"

namespace kestrow {
namespace {

constexpr size_t kFileHeader = 12;
constexpr size_t kChunkHeader = 8;
constexpr uint16_t kPlainSamples = 1;
/// A sound longer than this is not held: music, which a device copies once and nothing else reads.
constexpr float kLongestHeldSeconds = 10;

template <class Number>
Number Read(std::string_view bytes, size_t offset) {
  // Every read is checked here, which is also what ends the search in FindChunk when a chunk is
  // missing.
  if (bytes.size() < offset + sizeof(Number)) throw std::runtime_error("the WAV file is cut short");
  Number value;
  // Copied bytewise because the offset need not be aligned for the type.
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

std::string_view FindChunk(std::string_view bytes, std::string_view name) {
  for (size_t offset = kFileHeader;;) {
    const size_t size = Read<uint32_t>(bytes, offset + name.size());
    // The subtraction can't wrap: the Read above has proved that the chunk's header lies within
    // the bytes.
    if (size > bytes.size() - offset - kChunkHeader) throw std::runtime_error("the WAV file is cut short");
    if (bytes.substr(offset).starts_with(name)) return bytes.substr(offset + kChunkHeader, size);
    // Chunks start on even offsets, so one of 5 bytes takes 8 + 5 + 1 = 14.
    offset += kChunkHeader + size + size % 2;
  }
}

struct Wave {
  int rate = 0;
  int channels = 0;
  /// The samples' bytes, whole frames only.
  std::string_view data;
};

// The answer's data points into `bytes`, which must outlive it.
Wave Parse(std::string_view bytes) {
  if (!bytes.starts_with("RIFF")) throw std::runtime_error("not a WAV file");
  const std::string_view format = FindChunk(bytes, "fmt ");
  Wave wave{Read<int32_t>(format, 4), Read<uint16_t>(format, 2), {}};
  const bool is16Bit = Read<uint16_t>(format, 0) == kPlainSamples && Read<uint16_t>(format, 14) == 16;
  if (!is16Bit || wave.channels < 1 || wave.channels > 2 || wave.rate < 1 || wave.rate > 384'000) {
    throw std::runtime_error("only 16-bit mono or stereo WAV files can be played");
  }
  const std::string_view data = FindChunk(bytes, "data");
  const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(wave.channels);
  // Cuts off a partial last frame: 10 bytes of stereo, at 4 a frame, leave 8.
  wave.data = data.substr(0, data.size() / frameBytes * frameBytes);
  return wave;
}

void CopySamples(std::string_view data, std::vector<int16_t>& samples) {
  samples.resize(data.size() / sizeof(int16_t));
  data.copy(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(int16_t));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const AssetFile& file) {
  const Wave wave = Parse(file.bytes);
  auto clip = std::make_shared<AudioClip>();
  clip->channels = wave.channels;
  clip->rate = wave.rate;
  const size_t count = wave.data.size() / sizeof(int16_t);
  // Samples of both channels are counted, so stereo at 44100 is held up to 882000 of them.
  if (static_cast<float>(count) > kLongestHeldSeconds * static_cast<float>(wave.rate * wave.channels)) {
    clip->mFile = Engine::Config().contentFolder + "/" + file.path + file.extension;
    clip->mUnheldSamples = count;
  } else {
    CopySamples(wave.data, clip->samples);
  }
  return clip;
}

std::span<const int16_t> AudioClip::Samples(std::vector<int16_t>& room) const {
  // Held samples are answered without touching `room`; otherwise the span points into `room` and
  // lasts only until that changes.
  if (mFile.empty()) return samples;
  room.clear();
  try {
    const FileContent content = Files().Read(mFile);
    if (!content) throw std::runtime_error("can't be read");
    const Wave wave = Parse(content.bytes);
    // Length and SampleCount still answer from the first load, so a different file would
    // contradict them.
    if (wave.rate != rate || wave.channels != channels || wave.data.size() / sizeof(int16_t) != mUnheldSamples)
      throw std::runtime_error("has changed since it was loaded");
    CopySamples(wave.data, room);
  } catch (const std::exception& error) {
    Console::Error(AssetPath() + ": " + error.what());
  }
  return room;
}

}  // namespace kestrow
