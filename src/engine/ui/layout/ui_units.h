#pragma once

#include <string_view>

#include "base/bounds.h"

// The values that widgets are placed with. Lengths are interface units (the design screen is 640 × 1200), y up.

namespace kestrow {

inline constexpr float kAuto = -1.0f;

/// A width and a height, either of which may be `kAuto`. In XML: "200 auto", or one number for both.
struct Extent {
  float width = kAuto;
  float height = kAuto;

  float operator[](int axis) const { return axis == 0 ? width : height; }
};

/// In XML: "left top right bottom", "horizontal vertical", or one number for all.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Vec2 Total() const { return Low() + High(); }
  Rect Inside(const Rect& outer) const { return {outer.min + Low(), outer.max - High()}; }
};

/// A point or a span of the parent, in shares of it. In XML: two or four numbers, or one of center, top, bottom, left,
/// right, top-left, top-right, bottom-left, bottom-right, fill, fill-x, fill-y, fill-top, fill-bottom, fill-left and
/// fill-right.
struct Anchors {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
  bool isSet = false;

  bool Spans(int axis) const { return min[axis] != max[axis]; }
};

void ParseField(std::string_view text, Extent& value);
void ParseField(std::string_view text, Insets& value);
void ParseField(std::string_view text, Anchors& value);

}  // namespace kestrow
