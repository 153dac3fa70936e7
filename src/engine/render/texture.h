#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/color32.h"

namespace kestrow {

/// A picture in memory, top row first, with straight alpha; uv (0, 0) is its top left corner. The renderer sends it to
/// the device when it is first drawn and again after each change, so it needs no graphics context. Always hold it in a
/// `std::shared_ptr`.
class Texture : public Asset, public std::enable_shared_from_this<Texture> {
 public:
  /// A transparent picture.
  Texture(int width, int height);
  /// A transparent picture that keeps no pixels from the start: the device makes it clear, and only the blocks written
  /// wait in memory until they are sent. For pages that are filled a little at a time.
  static std::shared_ptr<Texture> Blank(int width, int height);

  static constexpr std::string_view kExtensions[] = {".png"};
  /// Throws when the bytes are not a picture.
  static std::shared_ptr<Texture> Load(const AssetFile& file);

  std::string EncodePng() const;

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  std::span<const Color32> Pixels() const { return mPixels; }
  Color32 At(int x, int y) const;

  /// Replaces the block whose top left corner is (x, y) by rows of `width` pixels. Throws when it does not fit.
  void Write(int x, int y, int width, std::span<const Color32> pixels);

  /// Whether the pixels stay in memory once the renderer has sent them to the device. A picture that is only ever
  /// drawn needs no more than the device's copy; once they are gone, `Pixels` is empty and `At` and `EncodePng` throw,
  /// and a `Write` is held only until the renderer sends it.
  bool keepsPixels = true;
  /// Whether the device is to make it clear, as it keeps no pixels and has not been sent yet.
  bool IsBlank() const { return mIsBlank; }
  /// Whether the pixels were let go while a device that has since been replaced held them, so that none can be sent:
  /// whoever made the picture has to make it anew.
  bool IsLost() const;
  /// Whether the picture repeats outside [0, 1].
  bool repeats = false;
  /// Whether smaller copies are made, which keep a shrunken picture smooth. On for decoded files.
  bool mipmapped = false;

  struct Rows {
    int first = 0;
    int end = 0;
  };
  /// Changes with every write, and no two textures ever share one.
  uint64_t Stamp() const { return mStamp; }

  /// For the renderer: the rows written since the last call.
  std::optional<Rows> TakeChangedRows() const;

  /// Written after the pixels were let go.
  struct Block {
    int x = 0;
    int y = 0;
    int width = 0;
    std::vector<Color32> pixels;
  };
  /// For the renderer: the blocks written since the pixels were let go, or since the last call.
  std::vector<Block> TakeHeldBlocks() const { return std::exchange(mHeldBlocks, {}); }

 private:
  friend class Device;
  /// For the renderer, once the device holds a copy of a picture that keeps no pixels.
  void LetPixelsGo() const;
  /// For the renderer, as a device is made: the copies on earlier ones no longer count.
  static void NoteNewDevice();

  int mWidth;
  int mHeight;
  mutable std::vector<Color32> mPixels;
  uint64_t mStamp;
  mutable std::optional<Rows> mChangedRows;
  mutable std::vector<Block> mHeldBlocks;
  /// Of the device that held the pixels when they were let go; devices are counted from 1.
  mutable uint64_t mLetGoOn = 0;
  mutable bool mIsBlank = false;
};

}  // namespace kestrow
