/*
 * Checks and measures triangles once, when a mesh is made, so that later readers can rely on its
 * indices, bounds and chunks. The constructor validates every index and joint first, because
 * AddChunks then looks vertices up unchecked and reorders the indices in place. The built-in cube
 * and quad are put together face by face and go through the same constructor.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "engine/render/canvas_batch.h"
#include "engine/scene/fields.h"

namespace kestrow {
namespace {

constexpr size_t kMostChunkIndices = 3 * 900;

/// Adds the unit square that is seen from `normal`, `distance` away from the origin.
void AddFace(Mesh::Part& part, const Vec3& normal, float distance) {
  // The up vector must not be parallel to the normal, or the cross product is zero and the face
  // collapses. For normal (0, 0, -1), right is (1, 0, 0) and uv (0, 0) lands on (-0.5, 0.5, 0).
  const Vec3 up = normal.y == 0.0f ? Vec3(0.0f, 1.0f, 0.0f) : Vec3(0.0f, 0.0f, 1.0f);
  const Vec3 right = glm::cross(normal, up);
  for (const Vec2& uv : {Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(1.0f, 1.0f), Vec2(0.0f, 1.0f)}) {
    part.vertices.push_back({normal * distance + right * (uv.x - 0.5f) + up * (0.5f - uv.y), normal, uv, {}, 0});
  }
}

std::shared_ptr<const Mesh> MakeFaces(std::initializer_list<Vec3> normals, float distance) {
  Mesh::Part part;
  for (const Vec3& normal : normals) AddFace(part, normal, distance);
  AppendQuadIndices(part.vertices.size(), part.indices);
  return std::make_shared<Mesh>(std::vector{part});
}

}  // namespace

Mesh::Mesh(std::vector<Part> parts, std::vector<Mat4> inverseBindPoses)
    : mParts(std::move(parts)), mInverseBindPoses(std::move(inverseBindPoses)) {
  // A plain mesh counts as having one joint, so that its vertices' default joint 0 passes the
  // check below.
  const size_t jointCount = std::max<size_t>(mInverseBindPoses.size(), 1);
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high(std::numeric_limits<float>::lowest());
  // Starts below zero to tell a joint without vertices from one whose vertices all lie on it, at
  // reach 0.
  mJointReaches.resize(mInverseBindPoses.size(), -1.0f);
  // A mesh never changes, so room that was left to grow into is given back.
  for (Part& part : mParts) {
    part.vertices.shrink_to_fit();
    part.indices.shrink_to_fit();
  }
  for (const Part& part : mParts) {
    for (const uint32_t index : part.indices) {
      if (index >= part.vertices.size()) throw std::out_of_range("a mesh's triangle has no such vertex");
    }
    for (const MeshVertex& vertex : part.vertices) {
      if (vertex.joint >= jointCount) throw std::out_of_range("a mesh's vertex has no such joint");
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
      if (mInverseBindPoses.empty()) continue;
      const float reach = glm::length(Vec3(mInverseBindPoses[vertex.joint] * Vec4(vertex.position, 1.0f)));
      mJointReaches[vertex.joint] = std::max(mJointReaches[vertex.joint], reach);
    }
  }
  // Without vertices low stays above high, and the bounds keep their default.
  if (low.x <= high.x) mBounds = {low, high};
  // Leaves out an incomplete last triangle: 8 indices give 6.
  for (size_t part = 0; part < mParts.size(); ++part) AddChunks(part, 0, mParts[part].indices.size() / 3 * 3);
}

void Mesh::SetCoarser(std::vector<Level> levels) {
  // Every level is checked before any is stored, so a throw leaves the earlier levels in place.
  for (const Level& level : levels) {
    if (!level.mesh || level.mesh->Parts().size() != mParts.size() ||
        level.mesh->InverseBindPoses().size() != mInverseBindPoses.size()) {
      throw std::invalid_argument("a coarser mesh has other parts or joints than its own");
    }
  }
  std::ranges::stable_sort(levels, std::ranges::greater(), &Level::pixels);
  mCoarser = std::move(levels);
}

// Splits the range until each piece has at most 2700 indices. 2000 triangles become two halves of
// 1000, still too many, then four chunks of 500. Each call permutes only its own range, so chunks
// already recorded stay valid.
void Mesh::AddChunks(size_t part, size_t firstIndex, size_t indexCount) {
  if (indexCount == 0) return;
  const std::span<uint32_t> indices = std::span(mParts[part].indices).subspan(firstIndex, indexCount);
  const auto at = [&](uint32_t index) { return mParts[part].vertices[index].position; };
  Bounds box{at(indices.front()), at(indices.front())};
  for (const uint32_t index : indices) box = {glm::min(box.min, at(index)), glm::max(box.max, at(index))};
  if (indexCount <= kMostChunkIndices || !mInverseBindPoses.empty()) {
    return mChunks.push_back({part, firstIndex, indexCount, box});
  }

  // Halves it across its longest side.
  const Vec3 size = box.Size();
  // On a tie the later axis wins: a box of 2 by 2 by 1 is cut across y.
  const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
  std::vector<std::pair<float, std::array<uint32_t, 3>>> triangles;
  for (size_t i = 0; i < indexCount; i += 3) {
    // The sum is three times the triangle's centre, which sorts the same without dividing.
    const Vec3 sum = at(indices[i]) + at(indices[i + 1]) + at(indices[i + 2]);
    triangles.push_back({sum[axis], {indices[i], indices[i + 1], indices[i + 2]}});
  }
  std::ranges::sort(triangles);
  // The corners were copied out above, since this overwrites the range they came from. Their order
  // within a triangle is kept, and with it the side it faces.
  for (size_t i = 0; i < triangles.size(); ++i) std::ranges::copy(triangles[i].second, indices.begin() + 3 * i);
  // Rounds down to whole triangles: 901 of them split into 450 and 451.
  const size_t half = triangles.size() / 2 * 3;
  AddChunks(part, firstIndex, half);
  AddChunks(part, firstIndex + half, indexCount - half);
}

std::shared_ptr<const Mesh> Mesh::Cube() {
  // Built on the first call and shared from then on.
  static const auto cube = MakeFaces({{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}, 0.5f);
  return cube;
}

std::shared_ptr<const Mesh> Mesh::Quad() {
  static const auto quad = MakeFaces({{0, 0, -1}}, 0.0f);
  return quad;
}

void ParseField(std::string_view text, std::shared_ptr<const Mesh>& mesh) {
  if (text != "Cube" && text != "Quad") ThrowBadField(text, "Cube or Quad");
  mesh = text == "Cube" ? Mesh::Cube() : Mesh::Quad();
}

}  // namespace kestrow
