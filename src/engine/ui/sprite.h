#pragma once

#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/ui/layout/ui_units.h"

namespace kestrow {

class Texture;

/// A picture for the interface: a PNG file, decoded only when it is first shown. Its text chunks "scale" (pixels to a
/// unit, 2 by default) and "slice" (the rim that keeps its size when stretched, in units) are optional.
class Sprite : public Asset {
 public:
  static constexpr std::string_view kExtensions[] = {".png"};
  static std::shared_ptr<Sprite> Load(const AssetFile& file);

  /// The last part of its path.
  std::string Name() const { return AssetPath().substr(AssetPath().rfind('/') + 1); }
  Vec2 Size() const { return mPixels / mScale; }
  float Scale() const { return mScale; }
  const Insets& Rim() const { return mRim; }
  bool IsSliced() const { return mRim.Total() != Vec2(0); }

  /// Throws when the file is broken.
  std::shared_ptr<Texture> Decode() const;

 private:
  std::string mBytes;
  Vec2 mPixels{0.0f};
  float mScale = 2;
  Insets mRim;
};

}  // namespace kestrow
