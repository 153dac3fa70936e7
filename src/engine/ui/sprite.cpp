#include "engine/ui/sprite.h"

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace kestrow {
namespace {

constexpr size_t kSignatureSize = 8;
constexpr size_t kChunkFrameSize = 12;  // Length, type and checksum.

uint32_t ReadBigEndian(std::string_view bytes) {
  uint32_t value = 0;
  for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const AssetFile& file) {
  auto sprite = std::make_shared<Sprite>();
  sprite->mBytes = file.bytes;
  const std::string_view bytes = file.bytes;
  for (size_t at = kSignatureSize; at + kChunkFrameSize <= bytes.size();) {
    const std::string_view type = bytes.substr(at + 4, 4), data = bytes.substr(at + 8, ReadBigEndian(bytes.substr(at)));
    if (type == "IHDR") sprite->mPixels = Vec2(ReadBigEndian(data), ReadBigEndian(data.substr(4)));
    if (const size_t end = data.find('\0'); type == "tEXt" && end != data.npos) {
      if (data.substr(0, end) == "scale") ParseField(data.substr(end + 1), sprite->mScale);
      if (data.substr(0, end) == "slice") ParseField(data.substr(end + 1), sprite->mRim);
    }
    at += data.size() + kChunkFrameSize;
  }
  if (sprite->mPixels.x * sprite->mPixels.y == 0 || sprite->mScale <= 0) throw std::runtime_error("not a picture");
  return sprite;
}

std::shared_ptr<Texture> Sprite::Decode() const {
  auto texture = Texture::Load({AssetPath(), ".png", mBytes});
  if (!texture) throw std::runtime_error(AssetPath() + " is not a picture");
  return texture;
}

}  // namespace kestrow
