#include "engine/render/canvas_damage.h"

#include "engine/render/texture.h"

namespace kestrow {
namespace {

uint64_t Mix(uint64_t seed, uint64_t value) {
  value *= 0x9E3779B97F4A7C15ull;
  value ^= value >> 29;
  return (seed ^ value) * 0xBF58476D1CE4E5B9ull;
}

}  // namespace

Rect Enclosing(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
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
          result.changed = Enclosing(result.changed, seen.area);
        }
      }
    };
    split(mLast, mLastKept);
    split(mNow, mNowKept);
    // Of two overlapping pieces that swapped, the one on top changed, which no box above shows.
    result.everything = mLastKept != mNowKept;
  }
  if (result.everything) result.changed = Enclosing(result.extent, mLastExtent);
  std::swap(mLast, mNow);
  mLastExtent = result.extent;
  mIsKnown = true;
  return result;
}

}  // namespace kestrow
