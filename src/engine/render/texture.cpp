/*
 * Keeps a picture's pixels in memory until they are let go, and records what has changed since. A
 * write that stores anything gives the texture a new stamp and either widens the range of changed
 * rows or, once the pixels are gone, queues its block. A count of devices, shared by all textures,
 * shows whether the pixels were let go under an earlier device than the present one.
 */
#include "engine/render/texture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <atomic>
#include <stdexcept>
#include <utility>

namespace kestrow {
namespace {

constexpr int kChannels = 4;

uint64_t NextStamp() {
  static std::atomic<uint64_t> last = 0;
  return ++last;
}

// Must be above zero before pixels are let go, since `IsLost` reads a zero in `mLetGoOn` as never
// let go.
std::atomic<uint64_t> latestDevice = 0;

}  // namespace

Texture::Texture(int width, int height)
    : mWidth(std::max(width, 1)),
      mHeight(std::max(height, 1)),
      mPixels(static_cast<size_t>(mWidth) * mHeight, Color32{255, 255, 255, 0}),
      mStamp(NextStamp()) {}

std::shared_ptr<Texture> Texture::Blank(int width, int height) {
  auto texture = std::make_shared<Texture>(1, 1);
  texture->mWidth = std::max(width, 1);
  texture->mHeight = std::max(height, 1);
  // Swapping with an empty vector gives the storage back, which `clear` would not.
  std::vector<Color32>().swap(texture->mPixels);
  texture->keepsPixels = false;
  texture->mIsBlank = true;
  return texture;
}

std::shared_ptr<Texture> Texture::Load(const AssetFile& file) {
  const std::string& bytes = file.bytes;
  int width = 0;
  int height = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                            &height, nullptr, kChannels),
      stbi_image_free);
  if (!pixels) throw std::runtime_error("not a picture");

  auto texture = std::make_shared<Texture>(width, height);
  texture->Write(0, 0, width, {reinterpret_cast<const Color32*>(pixels.get()), texture->mPixels.size()});
  texture->mipmapped = true;
  return texture;
}

std::string Texture::EncodePng() const {
  if (mPixels.empty()) throw std::logic_error("the texture's pixels were let go");
  std::string bytes;
  const auto append = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
  };
  stbi_write_png_to_func(append, &bytes, mWidth, mHeight, kChannels, mPixels.data(), mWidth * kChannels);
  return bytes;
}

Color32 Texture::At(int x, int y) const {
  if (x < 0 || x >= mWidth) throw std::out_of_range("pixel outside the texture");
  // Only x needs its own check, as a bad one could land in a neighbouring row; a bad y falls
  // outside the vector, and `at` throws.
  return mPixels.at(static_cast<size_t>(y) * mWidth + x);
}

void Texture::Write(int x, int y, int width, std::span<const Color32> pixels) {
  if (width <= 0 || pixels.empty()) return;
  // Pixels short of a full row are dropped: 10 pixels at width 4 make 2 rows.
  const int height = static_cast<int>(pixels.size()) / width;
  if (x < 0 || y < 0 || x + width > mWidth || y + height > mHeight) {
    throw std::out_of_range("block outside the texture");
  }
  if (mPixels.empty()) {
    // The device holds the rest of the picture: only this block waits to be sent.
    mHeldBlocks.push_back({x, y, width, {pixels.begin(), pixels.begin() + static_cast<ptrdiff_t>(width) * height}});
    mStamp = NextStamp();
    return;
  }
  for (int row = 0; row < height; ++row) {
    std::ranges::copy(pixels.subspan(row * width, width), mPixels.begin() + (y + row) * mWidth + x);
  }
  mStamp = NextStamp();
  // One range spans all writes: rows 2 to 5, then 8 to 9, become 2 to 9, untouched rows included.
  const Rows before = mChangedRows.value_or(Rows{y, y + height});
  mChangedRows = Rows{std::min(before.first, y), std::max(before.end, y + height)};
}

bool Texture::IsLost() const { return mLetGoOn != 0 && mLetGoOn != latestDevice; }

void Texture::LetPixelsGo() const {
  // A blank texture has no pixels to free, so its first call notes the device here.
  if (std::exchange(mIsBlank, false)) mLetGoOn = latestDevice;
  if (mPixels.empty()) return;
  std::vector<Color32>().swap(mPixels);
  mLetGoOn = latestDevice;
}

void Texture::NoteNewDevice() { ++latestDevice; }

std::optional<Texture::Rows> Texture::TakeChangedRows() const { return std::exchange(mChangedRows, std::nullopt); }

}  // namespace kestrow
