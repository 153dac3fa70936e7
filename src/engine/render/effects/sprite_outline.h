#pragma once

#include <array>
#include <memory>
#include <optional>

#include "base/math.h"

namespace kestrow {

class Texture;

/// Eight corners round what a cell of a sprite sheet shows, in shares of the cell ((0, 0) its top left corner), in
/// order round the edge; some may coincide. Outside them every pixel that the cell can paint at the mipmap level or any
/// finer one is wholly transparent, the reach of filtering included, so a sprite cut to them looks the same for less.
using SpriteOutline = std::array<Vec2, 8>;

/// The coarsest mipmap level for which outlines are worked out; a sprite drawn at a coarser one is small anyway.
inline constexpr int kCoarsestOutlinedLevel = 4;

/// Worked out once for each sheet, cell and level, on the first call; nothing when the sheet's pixels are not in
/// memory, the level is coarser than `kCoarsestOutlinedLevel`, or the outline would leave out next to nothing.
std::optional<SpriteOutline> OutlineOf(const std::shared_ptr<const Texture>& sheet, int columns, int cell, int level);

}  // namespace kestrow
