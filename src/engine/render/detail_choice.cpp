#include "engine/render/detail_choice.h"

#include <algorithm>
#include <limits>

namespace kestrow {

float ScreenHeight(const CameraView& view, Vec2 pixels, const Bounds& box) {
  const float radius = glm::length(box.Size()) * 0.5f;
  const Vec4 low = view.worldToClip * Vec4(box.Center() - view.up * radius, 1.0f);
  const Vec4 high = view.worldToClip * Vec4(box.Center() + view.up * radius, 1.0f);
  // What reaches round or behind the eye is taken to be as large as can be.
  if (low.w <= 1e-4f || high.w <= 1e-4f) return std::numeric_limits<float>::max();
  return std::abs(high.y / high.w - low.y / low.w) * 0.5f * pixels.y;
}

size_t DetailChoice::Choose(std::span<const Mesh::Level> coarser, float pixels) {
  // The levels' thresholds fall, so each count is the coarsest level that the size allows.
  const auto below = [&](float share) {
    return static_cast<size_t>(
        std::ranges::count_if(coarser, [&](const Mesh::Level& l) { return pixels < l.pixels * share; }));
  };
  mLevel = std::clamp(mLevel, below(1.0f - kMargin), below(1.0f + kMargin));
  return mLevel;
}

}  // namespace kestrow
