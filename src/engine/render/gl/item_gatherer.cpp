/*
 * Turns mesh chunks into a run of posed triangles, culled on the CPU. An item new to mPosed goes
 * through Pose into mPoints and mFaces and on to Cull; met unchanged in the next frame, it is
 * posed once more and stored by Keep, after which Cull reads the stored copy. BeginFrame must come
 * before a frame's items, since its number decides what is stored and what is dropped. Pose, Keep
 * and Cull share scratch members, so one gatherer serves one thread at a time.
 */
#include "engine/render/gl/item_gatherer.h"

#include <algorithm>
#include <cstring>

namespace kestrow {
namespace {

constexpr uint32_t kNoPlace = ~0u;

/// Of the chunk and the first matrix of the pose, which tell most items apart.
uint64_t KeyOf(const Mesh::Chunk& chunk, std::span<const Mat4> pose) {
  // The pose must hold at least one matrix, since the loop reads the whole first one whatever the
  // size. Poses that differ only in later matrices share a key, and Matches tells them apart.
  uint64_t key = (reinterpret_cast<uintptr_t>(&chunk) ^ pose.size()) * 0x9E3779B97F4A7C15ull;
  for (size_t at = 0; at < sizeof(Mat4); at += sizeof(uint32_t)) {
    uint32_t word = 0;
    std::memcpy(&word, reinterpret_cast<const std::byte*>(pose.data()) + at, sizeof word);
    key = (key ^ word) * 0x100000001B3ull;
  }
  return key;
}

[[gnu::always_inline]] inline Vec3 Turned(const Mat4& pose, const Vec3& v, float w) {
  // With `w` zero the translation in pose[3] drops out, as a normal needs; any scale in the matrix
  // stays in the result.
  return Vec3(pose[0] * v.x + pose[1] * v.y + pose[2] * v.z + pose[3] * w);
}

[[gnu::always_inline]] inline const Mat4& PoseOf(std::span<const Mat4> pose, const MeshVertex& vertex) {
  // A joint past the end takes the last matrix: joint 5 in a pose of 3 gives index 2.
  return pose[std::min<size_t>(vertex.joint, pose.size() - 1)];
}

}  // namespace

ItemGatherer::ItemGatherer(bool whole) : mWhole(whole) {}

// A fresh entry has a null chunk and so matches nothing. The sizes are compared before memcmp,
// which could otherwise read past the shorter pose.
bool ItemGatherer::Posed::Matches(const Mesh& otherMesh, const Mesh::Chunk& otherChunk,
                                  std::span<const Mat4> otherPose) const {
  // Bit for bit, so that what is kept is only ever taken for the very item that posing would give.
  return chunk == &otherChunk && mesh == &otherMesh && !life.expired() && pose.size() == otherPose.size() &&
         std::memcmp(pose.data(), otherPose.data(), otherPose.size_bytes()) == 0;
}

void ItemGatherer::BeginFrame(size_t frame) {
  mFrame = frame;
  // An entry last used in frame 7 outlives BeginFrame(8) and goes at BeginFrame(9). Adding on the
  // left avoids wrapping below zero at frame 0.
  std::erase_if(mPosed, [&](const auto& entry) { return entry.second.lastFrame + 1 < frame; });
}

std::span<const std::byte> ItemGatherer::RunVertices() const {
  return mWhole ? std::as_bytes(std::span(mVertices).first(mVertexCount))
                : std::as_bytes(std::span(mPositions).first(mVertexCount));
}

void ItemGatherer::EndRun() { mVertexCount = mIndexCount = 0; }

void ItemGatherer::Add(const Mesh& mesh, const Mesh::Chunk& chunk, std::span<const Mat4> pose, const Vec4& focus) {
  // Items that share a key replace each other's entry, which costs posing again but does not
  // change the result.
  Posed& posed = mPosed[KeyOf(chunk, pose)];
  if (!posed.Matches(mesh, chunk, pose)) {
    // Seen for the first time; what it leaves is kept only once it is seen alike again.
    posed = {&mesh, mesh.weak_from_this(), &chunk, {pose.begin(), pose.end()}, mFrame};
  } else if (posed.lastFrame != mFrame && posed.faces.empty()) {
    Pose(mesh, chunk, pose);
    Keep(posed, mesh, chunk, pose);
  }
  // Set after the test above, which needs the old value to tell a repeat within this frame from
  // one in a later frame.
  posed.lastFrame = mFrame;
  if (!posed.faces.empty()) {
    if (mWhole) {
      const MeshVertex* const kept = posed.vertices.data();
      Cull(focus, posed.faces, posed.corners.data(), 0, posed.vertices.size(),
           [&](uint32_t at, MeshVertex& to) { to = kept[at]; });
    } else {
      const Vec3* const kept = posed.points.data();
      Cull(focus, posed.faces, posed.corners.data(), 0, posed.points.size(),
           [&](uint32_t at, Vec3& to) { to = kept[at]; });
    }
    return;
  }
  Pose(mesh, chunk, pose);
  const Vec3* const points = mPoints.data();
  const uint32_t* const corners = mesh.Parts()[chunk.part].indices.data() + chunk.firstIndex;
  if (mWhole) {
    // Shifted by mLow so that `at` counts as it does in mPoints. Normals are turned in the
    // emitter, so culled corners cost none of that work.
    const MeshVertex* const vertices = mesh.Parts()[chunk.part].vertices.data() + mLow;
    Cull(focus, mFaces, corners, mLow, mPoints.size(), [&](uint32_t at, MeshVertex& to) {
      const MeshVertex& vertex = vertices[at];
      to = {points[at], Turned(PoseOf(pose, vertex), vertex.normal, 0.0f), vertex.uv, vertex.color};
    });
  } else {
    Cull(focus, mFaces, corners, mLow, mPoints.size(), [&](uint32_t at, Vec3& to) { to = points[at]; });
  }
}

void ItemGatherer::Keep(Posed& posed, const Mesh& mesh, const Mesh::Chunk& chunk, std::span<const Mat4> pose) {
  const Mesh::Part& part = mesh.Parts()[chunk.part];
  // Here a place counts within the kept corners. Indices 7, 9, 12 span six posed points, but just
  // three are kept, and the corners become 0, 1, 2.
  mPlaces.assign(mPoints.size(), kNoPlace);
  posed.faces = mFaces;
  posed.corners.resize(chunk.indexCount);
  for (size_t at = 0; at < chunk.indexCount; ++at) {
    const uint32_t corner = part.indices[chunk.firstIndex + at] - mLow;
    if (mPlaces[corner] == kNoPlace) {
      mPlaces[corner] = static_cast<uint32_t>(mWhole ? posed.vertices.size() : posed.points.size());
      if (mWhole) {
        const MeshVertex& vertex = part.vertices[mLow + corner];
        posed.vertices.push_back(
            {mPoints[corner], Turned(PoseOf(pose, vertex), vertex.normal, 0.0f), vertex.uv, vertex.color});
      } else {
        posed.points.push_back(mPoints[corner]);
      }
    }
    posed.corners[at] = mPlaces[corner];
  }
}

void ItemGatherer::Pose(const Mesh& mesh, const Mesh::Chunk& chunk, std::span<const Mat4> pose) {
  // A chunk of a large part uses only some of its corners, and mostly ones that lie together.
  const Mesh::Part& part = mesh.Parts()[chunk.part];
  const std::span<const uint32_t> corners = std::span(part.indices).subspan(chunk.firstIndex, chunk.indexCount);
  uint32_t low = ~0u, high = 0;
  for (const uint32_t corner : corners) {
    low = std::min(low, corner);
    high = std::max(high, corner);
  }
  // Without the empty case `low` would stay at its starting value and put the vertex pointer far
  // outside the part. Corners 40 to 43 give mLow 40 and a count of 4.
  mLow = corners.empty() ? 0 : low;
  const size_t count = corners.empty() ? 0 : size_t(high - low) + 1;
  const MeshVertex* const vertices = part.vertices.data() + mLow;
  mPoints.resize(count);
  Vec3* const points = mPoints.data();
  if (pose.size() == 1) {
    const Mat4 only = pose.front();
    for (size_t v = 0; v < count; ++v) points[v] = Turned(only, vertices[v].position, 1.0f);
  } else {
    for (size_t v = 0; v < count; ++v) points[v] = Turned(PoseOf(pose, vertices[v]), vertices[v].position, 1.0f);
  }
  mFaces.resize(chunk.indexCount / 3);
  const uint32_t* corner = corners.data();
  for (Face& face : mFaces) {
    const Vec3& origin = points[corner[0] - mLow];
    face = {glm::cross(points[corner[1] - mLow] - origin, points[corner[2] - mLow] - origin), origin};
    corner += 3;
  }
}

template <class Emit>
void ItemGatherer::Cull(const Vec4& focus, std::span<const Face> faces, const uint32_t* corner, uint32_t low,
                        size_t cornerCount, const Emit& emit) {
  mPlaces.assign(cornerCount, kNoPlace);
  uint32_t* const places = mPlaces.data();

  // Room for every corner; what culling leaves out is left behind at the end.
  const size_t most = std::min(cornerCount, 3 * faces.size());
  if (mIndices.size() < mIndexCount + 3 * faces.size()) mIndices.resize(mIndexCount + 3 * faces.size());
  if (mWhole && mVertices.size() < mVertexCount + most) mVertices.resize(mVertexCount + most);
  if (!mWhole && mPositions.size() < mVertexCount + most) mPositions.resize(mVertexCount + most);
  // Taken after the resizes, which may move the storage.
  uint32_t* index = mIndices.data() + mIndexCount;
  auto next = static_cast<uint32_t>(mVertexCount);
  const Vec3 eye(focus);
  MeshVertex* const vertices = mVertices.data();
  Vec3* const positions = mPositions.data();

  // Culling here costs a CPU rasteriser far less than shading the corners of a triangle that it then throws away.
  for (const Face& face : faces) {
    // With focus (0,0,5,1), front (0,0,1) and origin (0,0,2) the dot is 3 and the face stays; from
    // (0,0,1,1) it is -1 and the face goes. A `w` of zero makes the focus a direction. Edge-on
    // faces give zero and stay.
    if (glm::dot(face.front, eye - face.origin * focus.w) >= 0.0f) {
      for (int c = 0; c < 3; ++c) {
        const uint32_t at = corner[c] - low;
        if (places[at] == kNoPlace) {
          places[at] = next;
          if constexpr (std::is_invocable_v<Emit, uint32_t, MeshVertex&>) {
            emit(at, vertices[next]);
          } else {
            emit(at, positions[next]);
          }
          ++next;
        }
        *index++ = places[at];
      }
    }
    // Steps past culled faces too, to keep the corners in line with `faces`.
    corner += 3;
  }
  mIndexCount = static_cast<size_t>(index - mIndices.data());
  mVertexCount = next;
}

}  // namespace kestrow
