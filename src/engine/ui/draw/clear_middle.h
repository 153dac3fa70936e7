#pragma once

#include <span>
#include <vector>

#include "base/bounds.h"
#include "engine/render/color32.h"

namespace kestrow {

/// The wholly transparent middle of a picture of `width` × `height` pixels, top row first, as up to `mostBands` bands
/// in shares (y up), stacked from the bottom up without gaps. Each keeps clear of the visible pixels by more than
/// filtering and a smaller level of detail reach. None when the picture's middle pixel shows, or when what could be
/// left out is too small to be worth the pieces it takes; a further band is taken only where it leaves out a
/// good deal more.
std::vector<Rect> FindClearMiddle(int width, int height, std::span<const Color32> pixels, size_t mostBands);

}  // namespace kestrow
