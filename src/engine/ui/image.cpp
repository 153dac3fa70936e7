/*
 * Draws a rectangle as plain colour, a picture or a camera's texture. Paint settles which part
 * shows, fits the picture into the widget and asks the atlas for its region; Patches turns the
 * result into quads, which go to the painter in one call. The preferred sizes answer the layout,
 * and a new picture disturbs the layout only where the widget's size follows its content.
 */
#include "engine/ui/image.h"

#include "engine/io/console.h"
#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "engine/ui/draw/atlas.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"

namespace kestrow {

KESTROW_COMPONENT(Image);

namespace {

/// Turns pieces of a picture into quadrilaterals, cut to the part that is to be seen.
class Patches {
 public:
  Patches(const Painter& painter, const Atlas::Region& region, const Rect& visible, const Color& color)
      : mPainter(painter), mRegion(region), mVisible(visible), mColor(color) {}

  /// `share` is the part of the picture that covers `area`.
  void Add(const Rect& area, const Rect& share) {
    const Rect cut{glm::max(area.min, mVisible.min), glm::min(area.max, mVisible.max)};
    // A cut with extent on both axes means an area with extent on both, so past this line uv
    // cannot divide by zero.
    if (cut.min.x >= cut.max.x || cut.min.y >= cut.max.y) return;
    // Keeps the picture in place when trimmed: an area from 0 to 100 with shares 0 to 1, cut at
    // 40, ends at share 0.4.
    const auto uv = [&](Vec2 point) {
      return mRegion.At(glm::mix(share.min, share.max, (point - area.min) / (area.max - area.min)));
    };
    Append(mPainter.Quad(cut, {uv(cut.min), uv(cut.max)}, mColor));
  }

  void AddSlices(const Rect& area, const Sprite& picture, float rimScale) {
    const Insets& rim = picture.Rim();
    const Rect inner{area.min + rim.Low() * rimScale, area.max - rim.High() * rimScale};
    const Vec2 points[] = {area.min, inner.min, inner.max, area.max};
    // Shares ignore rimScale: a rim 10 wide on a picture 100 wide is share 0.1, even where a scale
    // of 0.5 draws it 5 wide.
    const Vec2 shares[] = {Vec2(0), rim.Low() / picture.Size(), 1.0f - rim.High() / picture.Size(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        Add({{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}},
            {{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}});
      }
    }
  }

  /// A fan of eighths, each a quadrilateral with two corners at the centre.
  void AddSector(const Rect& area, float amount) {
    const auto vertex = [&](Vec2 share) {
      return mPainter.Vertex(glm::mix(area.min, area.max, share), mRegion.At(share), mColor);
    };
    const auto edge = [&](float turns) {
      const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
      // Dividing by the larger component pushes the circle out to the square: an eighth turn,
      // (0.71, 0.71), becomes the corner (1, 1). Steps of an eighth thus hit the corners, so
      // straight edges follow the border.
      return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const CanvasVertex centre = vertex(Vec2(0.5f));
    for (float from = 0; from < amount; from += 0.125f)
      Append({centre, edge(from), edge(std::min(from + 0.125f, amount)), centre});
  }

  std::span<const CanvasVertex> Corners() const { return {mCorners.data(), mCount}; }

 private:
  void Append(const std::array<CanvasVertex, 4>& quad) {
    for (const CanvasVertex& corner : quad) mCorners.at(mCount++) = corner;
  }

  const Painter& mPainter;
  const Atlas::Region& mRegion;
  Rect mVisible;
  Color mColor;
  /// Nine slices, or the pieces round a clear middle.
  std::array<CanvasVertex, std::max<size_t>(9, 2 + 2 * Atlas::kMostClearBands) * 4> mCorners;
  size_t mCount = 0;
};

}  // namespace

void Image::Describe(Fields& f) {
  Graphic::Describe(f);
  f("picture", mPicture);
  f("fit", mFit);
  f("fill", mFill);
  f("amount", mAmount);
  f("rimScale", mRimScale);
  f("gray", mIsGray);
}

std::string Image::PictureName() const { return mPicture ? mPicture->Name() : ""; }

void Image::SetPicture(std::shared_ptr<Sprite> picture) {
  if (std::exchange(mPicture, std::move(picture)) != mPicture && GetRect().Fits()) UiSystem::InvalidateLayout();
}

void Image::SetPicture(std::string_view path) {
  auto picture = Assets::Load<Sprite>(path);
  if (!picture) return Console::Error(GetNode()->Path() + ": there is no picture \"" + std::string(path) + "\"");
  SetPicture(std::move(picture));
}

bool Image::HasOwnShape() const { return mPicture && !mPicture->IsSliced() && mFit == ImageFit::Contain; }

std::optional<float> Image::PreferredWidth() {
  if (!HasOwnShape()) return std::nullopt;
  const float height = GetRect().AuthoredSize().height;
  // A picture of 200 by 100 at an authored height of 50 wants a width of 100; with an auto height
  // it wants its own 200.
  return mPicture->Size().x * (height < 0 ? 1 : height / mPicture->Size().y);
}

std::optional<float> Image::PreferredHeight(float width) {
  if (!HasOwnShape()) return std::nullopt;
  const bool isWidthGiven = GetRect().AuthoredSize().width >= 0;
  return mPicture->Size().y * (isWidthGiven ? width / mPicture->Size().x : 1);
}

void Image::Paint(Painter& painter) {
  Rect area = GetRect().Area();
  const Vec2 size = area.max - area.min;
  if (GetColor().a <= 0 || size.x <= 0 || size.y <= 0 || !painter.Shows(area)) return;
  // Taken before the fit changes the area, so that Cover is cut at the widget's edge and the fill
  // is a fraction of the widget, not of the picture.
  Rect visible = area;
  if (mFill == ImageFill::Horizontal) visible.max.x = area.min.x + size.x * Clamp01(mAmount);
  if (mFill == ImageFill::Vertical) visible.max.y = area.min.y + size.y * Clamp01(mAmount);

  Atlas::Region region{mTexture.get()};
  const bool showsPicture = mPicture && !mTexture, isSliced = showsPicture && mPicture->IsSliced();
  float magnification = 1;
  if (isSliced) {
    // A rim that does not fit shrinks evenly, which keeps round ends round.
    const Vec2 room = size / glm::max(mPicture->Rim().Total(), Vec2(1e-3f));
    magnification = std::min({mRimScale, room.x, room.y});
  } else if (showsPicture) {
    const Vec2 ratio = size / mPicture->Size();
    magnification = mFit == ImageFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    // A 100 by 50 picture in 200 by 200: Contain magnifies by 2 and leaves a slack of 50 below and
    // above; Cover magnifies by 4, and its slack of -100 widens the area past the widget.
    const Vec2 slack = mFit == ImageFit::Stretch ? Vec2(0) : (size - mPicture->Size() * magnification) * 0.5f;
    area = {area.min + slack, area.max - slack};
  }
  if (showsPicture) {
    const float pixelsPerUnit = magnification * std::max(painter.Scale(), painter.CanvasScale());
    region = Service<Atlas>().PictureOf(mPicture, mPicture->Scale() / pixelsPerUnit);
  }

  Patches patches(painter, region, visible, GetColor());
  // Comes first, so a picture with a rim is drawn whole, without slices, under a radial fill.
  if (mFill == ImageFill::Radial) {
    patches.AddSector(area, Clamp01(mAmount));
  } else if (isSliced) {
    patches.AddSlices(area, *mPicture, magnification);
  } else if (const std::span<const Rect> clear = region.ClearMiddle(); !clear.empty()) {
    // The frame round a transparent middle, in pieces beside its bands, which spares the rasteriser the pixels that
    // show nothing.
    const auto piece = [&](Vec2 low, Vec2 high) {
      patches.Add({glm::mix(area.min, area.max, low), glm::mix(area.min, area.max, high)}, {low, high});
    };
    // Only the strips below the first band and above the last are drawn full width, so the bands
    // must run upwards without gaps between them.
    piece({0, 0}, {1, clear.front().min.y});
    piece({0, clear.back().max.y}, {1, 1});
    for (const Rect& band : clear) {
      piece({0, band.min.y}, {band.min.x, band.max.y});
      piece({band.max.x, band.min.y}, {1, band.max.y});
    }
  } else {
    patches.Add(area, {Vec2(0), Vec2(1)});
  }
  painter.AddQuads(patches.Corners(), region.texture, mIsGray);
}

}  // namespace kestrow
