#include "engine/audio/audio_clip.h"

#include <cstring>
#include <stdexcept>

namespace kestrow {
namespace {

constexpr size_t kFileHeader = 12;
constexpr size_t kChunkHeader = 8;
constexpr uint16_t kPlainSamples = 1;

template <class Number>
Number Read(std::string_view bytes, size_t offset) {
  if (bytes.size() < offset + sizeof(Number)) throw std::runtime_error("the WAV file is cut short");
  Number value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

std::string_view FindChunk(std::string_view bytes, std::string_view name) {
  for (size_t offset = kFileHeader;;) {
    const size_t size = Read<uint32_t>(bytes, offset + name.size());
    if (size > bytes.size() - offset - kChunkHeader) throw std::runtime_error("the WAV file is cut short");
    if (bytes.substr(offset).starts_with(name)) return bytes.substr(offset + kChunkHeader, size);
    offset += kChunkHeader + size + size % 2;
  }
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const AssetFile& file) {
  if (!file.bytes.starts_with("RIFF")) throw std::runtime_error("not a WAV file");
  const std::string_view format = FindChunk(file.bytes, "fmt ");
  auto clip = std::make_shared<AudioClip>();
  clip->channels = Read<uint16_t>(format, 2);
  clip->rate = Read<int32_t>(format, 4);
  const bool is16Bit = Read<uint16_t>(format, 0) == kPlainSamples && Read<uint16_t>(format, 14) == 16;
  if (!is16Bit || clip->channels < 1 || clip->channels > 2 || clip->rate < 1 || clip->rate > 384'000) {
    throw std::runtime_error("only 16-bit mono or stereo WAV files can be played");
  }
  const std::string_view data = FindChunk(file.bytes, "data");
  const auto channels = static_cast<size_t>(clip->channels);
  clip->samples.resize(data.size() / sizeof(int16_t) / channels * channels);
  data.copy(reinterpret_cast<char*>(clip->samples.data()), clip->samples.size() * sizeof(int16_t));
  return clip;
}

}  // namespace kestrow
