#include "engine/render/canvas_damage.h"

#include "engine/render/texture.h"

#include <algorithm>

namespace kestrow {
namespace {

uint64_t Mix(uint64_t seed, uint64_t value) {
  value *= 0x9E3779B97F4A7C15ull;
  value ^= value >> 29;
  return (seed ^ value) * 0xBF58476D1CE4E5B9ull;
}

/// Boxes closer than this, in pixels, are painted as one.
constexpr Vec2 kNear{8.0f};
constexpr size_t kMostBoxes = 8;

}  // namespace

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

Rect Enclosing(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

void CanvasDamage::AddChanged(Result& result, Rect area) {
  if (area.IsEmpty()) return;
  result.changed = Enclosing(result.changed, area);
  std::vector<Rect>& boxes = result.boxes;
  for (;;) {
    // A box swallows those that it touches, so that no pixel is painted twice.
    const Rect reach{area.min - kNear, area.max + kNear};
    const auto touched = std::ranges::find_if(boxes, [&](const Rect& box) { return box.Overlaps(reach); });
    if (touched != boxes.end()) {
      area = Enclosing(area, *touched);
      boxes.erase(touched);
      continue;
    }
    if (boxes.size() < kMostBoxes) return boxes.push_back(area);
    // Too many: the box that grows the least by taking this one in does.
    const auto growth = [&](const Rect& box) { return AreaOf(Enclosing(box, area)) - AreaOf(box); };
    const auto cheapest = std::ranges::min_element(boxes, {}, growth);
    area = Enclosing(area, *cheapest);
    boxes.erase(cheapest);
  }
}

CanvasDamage::Result CanvasDamage::Compare(std::span<const CanvasBatch::Piece> pieces, const StampOf& stampOf) {
  Result result;
  mNow.clear();
  for (const CanvasBatch::Piece& piece : pieces) {
    const uint64_t key = piece.texture ? Mix(piece.content, stampOf(*piece.texture)) : piece.content;
    mNow.push_back({key, piece.area});
    result.extent = Enclosing(result.extent, piece.area);
  }

  if (mIsKnown) {
    // A key is kept as many times as the frame that has it fewer times has it; the rest came or went.
    mCounts.clear();
    for (const Seen& seen : mLast) ++mCounts[seen.key].last;
    for (const Seen& seen : mNow) ++mCounts[seen.key].now;
    const auto split = [&](const std::vector<Seen>& list, std::vector<uint64_t>& kept) {
      for (auto& [key, count] : mCounts) count.left = std::min(count.last, count.now);
      kept.clear();
      for (const Seen& seen : list) {
        if (int& left = mCounts[seen.key].left; left > 0) {
          --left;
          kept.push_back(seen.key);
        } else {
          AddChanged(result, seen.area);
        }
      }
    };
    split(mLast, mLastKept);
    split(mNow, mNowKept);
    // Of two overlapping pieces that swapped, the one on top changed, which no box above shows.
    result.everything = mLastKept != mNowKept;
  }
  if (result.everything) {
    result.changed = Enclosing(result.extent, mLastExtent);
    result.boxes.assign(1, result.changed);
  }
  std::swap(mLast, mNow);
  mLastExtent = result.extent;
  mIsKnown = true;
  return result;
}

}  // namespace kestrow
