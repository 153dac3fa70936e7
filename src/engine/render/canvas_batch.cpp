/*
 * Gathers interface triangles into groups that share a paint, and records each added piece with a
 * content hash and the area it covers. AddQuads builds indices and hands over to AddTriangles,
 * which clips the area, lets GroupFor choose a group and appends the geometry; AddQuads then may
 * attach finer boxes to the new piece. All groups index into one shared vertex list. Clear empties
 * the collected data for the next round.
 */
#include "engine/render/canvas_batch.h"

#include <algorithm>
#include <cstring>

namespace kestrow {
namespace {

// Needs at least one vertex, since the first one seeds the box.
Rect Extent(std::span<const CanvasVertex> vertices) {
  Rect area{vertices.front().position, vertices.front().position};
  for (const CanvasVertex& vertex : vertices) {
    area = {glm::min(area.min, vertex.position), glm::max(area.max, vertex.position)};
  }
  return area;
}

static_assert(sizeof(CanvasVertex) == 2 * sizeof(Vec2) + sizeof(Color32), "a vertex has no padding to hash");

/// Not for storing: it differs between builds of other byte orders.
class Hasher {
 public:
  void Add(std::span<const std::byte> bytes) {
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
      uint64_t word;
      std::memcpy(&word, bytes.data() + i, 8);
      Mix(word);
    }
    // The last one to seven bytes are padded with zeros to a word. Mixing in the length tells
    // apart inputs that differ only in trailing zero bytes.
    uint64_t rest = 0;
    if (i < bytes.size()) std::memcpy(&rest, bytes.data() + i, bytes.size() - i);
    Mix(rest ^ bytes.size());
  }
  void Add(uint64_t value) { Mix(value); }
  uint64_t Value() const { return mState; }

 private:
  void Mix(uint64_t word) {
    mState = (mState ^ word) * 0x9E3779B97F4A7C15ull;
    // Multiplying carries differences only towards the high bits; the shift brings them back down
    // for the next word.
    mState ^= mState >> 32;
  }

  uint64_t mState = 0xCBF29CE484222325ull;
};

uint64_t ContentOf(std::span<const CanvasVertex> vertices, std::span<const uint32_t> indices,
                   const CanvasPaint& paint) {
  Hasher hasher;
  hasher.Add(std::as_bytes(vertices));
  hasher.Add(std::as_bytes(indices));
  hasher.Add(reinterpret_cast<uintptr_t>(paint.texture));
  hasher.Add(paint.grey);
  if (paint.clip) hasher.Add(std::as_bytes(std::span(&*paint.clip, 1)));
  return hasher.Value();
}

/// A piece of more quadrilaterals than this is kept as one box: a text's letters stand close. A frame round a round
/// hole takes twelve.
constexpr size_t kMostParts = 12;
/// Its parts are kept when they cover less than this share of its area.
constexpr float kPartedShare = 0.5f;

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

}  // namespace

// Corners 0 to 3 give the triangles 0, 1, 2 and 0, 2, 3. Left-over corners that do not make up
// four are ignored.
void AppendQuadIndices(size_t cornerCount, std::vector<uint32_t>& indices) {
  for (uint32_t first = 0; first + 4 <= cornerCount; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
}

void CanvasBatch::AddTriangles(std::span<const CanvasVertex> vertices, std::span<const uint32_t> indices,
                               CanvasPaint paint) {
  if (vertices.empty() || indices.empty()) return;
  Rect area = Extent(vertices);
  if (paint.clip) area = area.Intersection(*paint.clip);
  if (area.IsEmpty()) return;

  Group& group = GroupFor(paint, area);
  // Both the group's place and its index count must be read before the new indices go in, as
  // firstIndex marks where they start.
  mPieces.push_back({ContentOf(vertices, indices, paint), area, paint.texture, 0, 0,
                     static_cast<uint32_t>(&group - mGroups.data()), static_cast<uint32_t>(group.indices.size()),
                     static_cast<uint32_t>(indices.size())});
  group.covered.push_back(area);
  // Indices are shifted by the vertices already held, so this must run before the vertices are
  // appended: with 8 held, index 2 becomes 10.
  for (const uint32_t index : indices) group.indices.push_back(static_cast<uint32_t>(mVertices.size()) + index);
  mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
}

void CanvasBatch::AddQuads(std::span<const CanvasVertex> corners, const CanvasPaint& paint) {
  mQuadIndices.clear();
  AppendQuadIndices(corners.size(), mQuadIndices);
  const size_t piecesBefore = mPieces.size();
  AddTriangles(corners, mQuadIndices, paint);
  const size_t quads = corners.size() / 4;
  // An unchanged count means AddTriangles dropped the piece, so mPieces.back() would be an earlier
  // one or not exist.
  if (mPieces.size() == piecesBefore || quads < 2 || quads > kMostParts) return;

  Piece& piece = mPieces.back();
  const size_t partsBefore = mParts.size();
  float covered = 0;
  for (size_t quad = 0; quad < quads; ++quad) {
    Rect part = Extent(corners.subspan(4 * quad, 4));
    if (paint.clip) part = part.Intersection(*paint.clip);
    if (part.IsEmpty()) continue;
    covered += AreaOf(part);
    mParts.push_back(part);
  }
  // A 100 by 100 frame with sides 10 thick covers 3600 of 10000, below half, and keeps its parts.
  // A fuller piece gives them back and is treated as one box.
  if (covered >= kPartedShare * AreaOf(piece.area)) return mParts.resize(partsBefore);
  piece.firstPart = static_cast<uint32_t>(partsBefore);
  piece.partCount = static_cast<uint32_t>(mParts.size() - partsBefore);
}

std::span<const Rect> CanvasBatch::PartsOf(const Piece& piece) const {
  // The span points into the piece passed in, so that piece must outlive it.
  if (piece.partCount == 0) return {&piece.area, 1};
  return std::span(mParts).subspan(piece.firstPart, piece.partCount);
}

void CanvasBatch::Clear() {
  mVertices.clear();
  mGroups.clear();
  mPieces.clear();
  mParts.clear();
}

CanvasBatch::Group& CanvasBatch::GroupFor(const CanvasPaint& paint, const Rect& area) {
  // The earliest group that will do leaves the most room for the pieces that go on top of this one.
  Group* earliest = nullptr;
  // Walks from the newest group down and stops at the first one that the area overlaps, because
  // going below it would put this piece underneath. That group itself may still be joined, which
  // is why the paint is compared before the break: within a group, later indices are drawn later.
  for (auto group = mGroups.rbegin(); group != mGroups.rend(); ++group) {
    if (group->paint == paint) earliest = &*group;
    if (std::ranges::any_of(group->covered, [&](const Rect& other) { return area.Overlaps(other); })) break;
  }
  return earliest ? *earliest : mGroups.emplace_back(Group{paint, {}, {}});
}

}  // namespace kestrow
