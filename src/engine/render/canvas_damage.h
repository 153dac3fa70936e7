#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "base/bounds.h"
#include "engine/render/canvas_batch.h"

namespace kestrow {

/// Finds the part of the screen where an interface differs from the one drawn the frame before, so that a kept
/// picture of it needs only that part painted again.
///
/// A piece that came, went or changed marks its box, or the boxes of its parts when it has some. A picture that changes
/// on the device without a `Texture::Write` (what a camera draws into a texture) has to be reported by `stampOf` as new
/// each time, or its pieces count as unchanged. Pieces that stayed but changed their order make the whole interface
/// count as changed.
class CanvasDamage {
 public:
  struct Result {
    /// Nothing of the last interface can be kept: the first comparison, or pieces that changed their order.
    bool everything = true;
    /// The box round what changed, old and new; empty when nothing did.
    Rect changed;
    /// The same, as a few boxes apart, which hold all of it and overlap nowhere.
    std::vector<Rect> boxes;
    /// The box round everything in the new interface.
    Rect extent;
    /// Of each piece compared: whether it came or changed.
    std::vector<bool> changedPieces;
  };

  /// What a texture looks like now: equal stamps, equal pixels.
  using StampOf = std::function<uint64_t(const Texture&)>;

  /// Compares the first `pieceCount` pieces with those of the last call, and keeps them for the next.
  Result Compare(const CanvasBatch& batch, const StampOf& stampOf, size_t pieceCount = SIZE_MAX);

  /// The next comparison answers `everything`.
  void Forget() { mIsKnown = false; }

 private:
  struct Seen {
    uint64_t key = 0;
    /// Where its parts are in `mLastParts` or `mNowParts`.
    size_t firstPart = 0;
    size_t partCount = 0;
  };

  static void AddChanged(Result& result, Rect area);

  struct Counts {
    int last = 0;
    int now = 0;
    int left = 0;
  };

  std::vector<Seen> mLast;
  std::vector<Seen> mNow;
  std::vector<Rect> mLastParts;
  std::vector<Rect> mNowParts;
  Rect mLastExtent;
  std::unordered_map<uint64_t, Counts> mCounts;
  std::vector<uint64_t> mLastKept;
  std::vector<uint64_t> mNowKept;
  bool mIsKnown = false;
};

/// The smallest box round both; an empty one adds nothing.
Rect Enclosing(const Rect& a, const Rect& b);
/// Zero for an empty box.
float AreaOf(const Rect& rect);

}  // namespace kestrow
