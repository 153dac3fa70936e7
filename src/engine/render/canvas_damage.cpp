#include "engine/render/canvas_damage.h"

#include "engine/render/texture.h"

#include <algorithm>

namespace kestrow {

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

Rect Enclosing(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

namespace {

uint64_t Mix(uint64_t seed, uint64_t value) {
  value *= 0x9E3779B97F4A7C15ull;
  value ^= value >> 29;
  return (seed ^ value) * 0xBF58476D1CE4E5B9ull;
}

/// Boxes closer than this, in pixels, are painted as one when that costs little more than painting both.
constexpr Vec2 kNear{8.0f};
constexpr size_t kMostBoxes = 8;
/// Two near boxes join when the box round both is at most this many times their areas, plus `kSmallArea`: small ones
/// always join, since each box costs a pass over the pieces. Four sides of a frame never do.
constexpr float kJoinedWaste = 2.0f;
constexpr float kSmallArea = 32.0f * 32.0f;
/// Past this many cuts a box grows over what it meets, which always ends.
constexpr int kMostCuts = 4;

bool IsWorthJoining(const Rect& a, const Rect& b) {
  return AreaOf(Enclosing(a, b)) <= kJoinedWaste * (AreaOf(a) + AreaOf(b)) + kSmallArea;
}

/// What of `area` lies outside `cut`, as up to four boxes that overlap nowhere.
std::vector<Rect> Outside(const Rect& area, const Rect& cut) {
  std::vector<Rect> rest;
  const auto add = [&](Rect box) {
    if (!box.IsEmpty()) rest.push_back(box);
  };
  add({area.min, {area.max.x, cut.min.y}});
  add({{area.min.x, cut.max.y}, area.max});
  const float low = std::max(area.min.y, cut.min.y), high = std::min(area.max.y, cut.max.y);
  add({{area.min.x, low}, {cut.min.x, high}});
  add({{cut.max.x, low}, {area.max.x, high}});
  return rest;
}

void AddBox(std::vector<Rect>& boxes, Rect area, int cuts) {
  if (area.IsEmpty()) return;
  bool isGrowing = cuts > kMostCuts;
  for (;;) {
    // A box swallows those that it touches when that is cheap, so that no pixel is painted twice.
    const Rect reach{area.min - kNear, area.max + kNear};
    const auto joined = std::ranges::find_if(
        boxes, [&](const Rect& box) { return box.Overlaps(reach) && (isGrowing || IsWorthJoining(box, area)); });
    if (joined != boxes.end()) {
      area = Enclosing(area, *joined);
      boxes.erase(joined);
      continue;
    }
    // One that it overlaps but that is too far out of its way keeps its pixels; only the rest is added.
    const auto overlapped = std::ranges::find_if(boxes, [&](const Rect& box) { return box.Overlaps(area); });
    if (overlapped != boxes.end()) {
      const Rect cut = *overlapped;
      for (const Rect& rest : Outside(area, cut)) AddBox(boxes, rest, cuts + 1);
      return;
    }
    if (boxes.size() < kMostBoxes) return boxes.push_back(area);
    // Too many: the box that grows the least by taking this one in does, and swallows what it then touches.
    const auto growth = [&](const Rect& box) { return AreaOf(Enclosing(box, area)) - AreaOf(box); };
    const auto cheapest = std::ranges::min_element(boxes, {}, growth);
    area = Enclosing(area, *cheapest);
    boxes.erase(cheapest);
    isGrowing = true;
  }
}

}  // namespace

void CanvasDamage::AddChanged(Result& result, Rect area) {
  if (area.IsEmpty()) return;
  result.changed = Enclosing(result.changed, area);
  AddBox(result.boxes, area, 0);
}

CanvasDamage::Result CanvasDamage::Compare(const CanvasBatch& batch, const StampOf& stampOf, size_t pieceCount) {
  Result result;
  mNow.clear();
  mNowParts.clear();
  for (const CanvasBatch::Piece& piece : batch.Pieces().first(std::min(pieceCount, batch.Pieces().size()))) {
    const uint64_t key = piece.texture ? Mix(piece.content, stampOf(*piece.texture)) : piece.content;
    const std::span<const Rect> parts = batch.PartsOf(piece);
    mNow.push_back({key, mNowParts.size(), parts.size()});
    mNowParts.insert(mNowParts.end(), parts.begin(), parts.end());
    result.extent = Enclosing(result.extent, piece.area);
  }

  if (mIsKnown) {
    // A key is kept as many times as the frame that has it fewer times has it; the rest came or went.
    mCounts.clear();
    for (const Seen& seen : mLast) ++mCounts[seen.key].last;
    for (const Seen& seen : mNow) ++mCounts[seen.key].now;
    const auto split = [&](const std::vector<Seen>& list, const std::vector<Rect>& parts, std::vector<uint64_t>& kept,
                           std::vector<bool>* changed) {
      for (auto& [key, count] : mCounts) count.left = std::min(count.last, count.now);
      kept.clear();
      for (const Seen& seen : list) {
        const bool isKept = mCounts[seen.key].left > 0;
        if (changed) changed->push_back(!isKept);
        if (isKept) {
          --mCounts[seen.key].left;
          kept.push_back(seen.key);
        } else {
          for (size_t part = 0; part < seen.partCount; ++part) AddChanged(result, parts[seen.firstPart + part]);
        }
      }
    };
    split(mLast, mLastParts, mLastKept, nullptr);
    split(mNow, mNowParts, mNowKept, &result.changedPieces);
    // Of two overlapping pieces that swapped, the one on top changed, which no box above shows.
    result.everything = mLastKept != mNowKept;
  }
  if (result.everything) {
    result.changed = Enclosing(result.extent, mLastExtent);
    result.boxes.assign(1, result.changed);
    result.changedPieces.assign(mNow.size(), true);
  }
  std::swap(mLast, mNow);
  std::swap(mLastParts, mNowParts);
  mLastExtent = result.extent;
  mIsKnown = true;
  return result;
}

}  // namespace kestrow
