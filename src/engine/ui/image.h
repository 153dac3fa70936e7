#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "engine/ui/graphic.h"

namespace kestrow {

class Sprite;
class Texture;

/// Which part of an image its fill amount leaves: from the left, from the bottom, or clockwise from the top.
enum class ImageFill { None, Horizontal, Vertical, Radial };
KESTROW_ENUM_NAMES(ImageFill, None, Horizontal, Vertical, Radial)

/// How a picture without a rim meets a rectangle of another shape.
enum class ImageFit { Contain, Cover, Stretch };
KESTROW_ENUM_NAMES(ImageFit, Contain, Cover, Stretch)

/// A tinted picture or, with none, a plain colour. A picture that has a rim is stretched in nine slices.
class Image : public Graphic {
 public:
  const std::shared_ptr<Sprite>& Picture() const { return mPicture; }
  /// Empty when there is no picture.
  std::string PictureName() const;
  void SetPicture(std::shared_ptr<Sprite> picture);
  /// Loads inside the call; a path that names nothing logs an error.
  void SetPicture(std::string_view path);
  /// Shows what a camera draws, in place of the picture.
  void SetTexture(std::shared_ptr<Texture> texture) { mTexture = std::move(texture); }

  /// Whether it shows what a camera draws.
  bool ShowsTexture() const { return mTexture != nullptr; }
  ImageFit Fit() const { return mFit; }
  /// The most by which a rim is magnified.
  float RimScale() const { return mRimScale; }
  ImageFill Fill() const { return mFill; }

  float FillAmount() const { return mAmount; }
  void SetFillAmount(float amount) { mAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }
  void SetGray(bool gray) { mIsGray = gray; }

  std::optional<float> PreferredWidth() override;
  std::optional<float> PreferredHeight(float width) override;
  void Paint(Painter& painter) override;
  void Describe(Fields& f) override;

 private:
  bool HasOwnShape() const;

  std::shared_ptr<Sprite> mPicture;
  std::shared_ptr<Texture> mTexture;
  ImageFit mFit = ImageFit::Contain;
  ImageFill mFill = ImageFill::None;
  float mAmount = 1;
  float mRimScale = 1;
  bool mIsGray = false;
};

}  // namespace kestrow
