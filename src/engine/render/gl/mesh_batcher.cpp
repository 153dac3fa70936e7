#include "engine/render/gl/mesh_batcher.h"

namespace kestrow {
namespace {

/// An enemy's gun (about 1,350 vertices) counts as small.
constexpr size_t kMostSmallVertices = 1500;
/// Posing a vertex costs less than a call of its own, once the shading that a call saves is only depth.
constexpr size_t kMostGatheredPositions = 4000;
/// A stream of this size is drawn while it is still in the cache: 6,000 vertices of the whole layout, or 20,000 bare
/// positions, which keeps a crowd's shadows to a few calls.
constexpr size_t kBytesPerCall = 6000 * sizeof(MeshVertex);
constexpr uint32_t kNoPlace = ~0u;

bool IsGatheredUpTo(const DrawList::MeshItem& item, size_t mostVertices) {
  const Mesh::Part& part = item.mesh->Parts()[item.chunk->part];
  const bool isWhole = item.chunk->indexCount == part.indices.size();
  return item.pose.size() > 1 || (isWhole && part.vertices.size() <= mostVertices);
}

}  // namespace

MeshBatcher::MeshBatcher(Device& device, Stream stream)
    : mDevice(device), mKind(stream), mPositionStream(sizeof(Vec3), {{3, GL_FLOAT, 0}}) {}

bool MeshBatcher::IsSmall(const DrawList::MeshItem& item) { return IsGatheredUpTo(item, kMostSmallVertices); }

bool MeshBatcher::Gathers(const DrawList::MeshItem& item) const {
  return mKind == Stream::Whole || IsGatheredUpTo(item, kMostGatheredPositions);
}

void MeshBatcher::Add(const DrawList::MeshItem& item, Program& program, const Vec4& focus) {
  if (Gathers(item)) {
    Gather(item, focus);
    if (mVertices.size() * sizeof(MeshVertex) + mPositions.size() * sizeof(Vec3) > kBytesPerCall) Flush(program);
    return;
  }
  program.Set("uModel", item.pose.front());
  mDevice.Draw(mDevice.GeometryOf(*item.mesh, item.chunk->part), item.chunk->firstIndex, item.chunk->indexCount);
}

void MeshBatcher::Gather(const DrawList::MeshItem& item, const Vec4& focus) {
  const Mesh::Part& part = item.mesh->Parts()[item.chunk->part];
  const auto turned = [&](const MeshVertex& vertex, const Vec3& v, float w) {
    const Mat4& pose = item.pose[std::min<size_t>(vertex.joint, item.pose.size() - 1)];
    return Vec3(pose[0] * v.x + pose[1] * v.y + pose[2] * v.z + pose[3] * w);
  };
  mPoints.clear();
  for (const MeshVertex& vertex : part.vertices) mPoints.push_back(turned(vertex, vertex.position, 1.0f));
  mPlaces.assign(part.vertices.size(), kNoPlace);

  // Culling here costs a CPU rasteriser far less than shading the corners of a triangle that it then throws away.
  const bool whole = mKind == Stream::Whole;
  for (size_t first = item.chunk->firstIndex; first < item.chunk->firstIndex + item.chunk->indexCount; first += 3) {
    const std::span<const uint32_t> corners = std::span(part.indices).subspan(first, 3);
    const Vec3& origin = mPoints[corners[0]];
    const Vec3 front = glm::cross(mPoints[corners[1]] - origin, mPoints[corners[2]] - origin);
    if (glm::dot(front, Vec3(focus) - origin * focus.w) < 0.0f) continue;
    for (const uint32_t corner : corners) {
      if (mPlaces[corner] == kNoPlace) {
        if (whole) {
          mPlaces[corner] = static_cast<uint32_t>(mVertices.size());
          const MeshVertex& vertex = part.vertices[corner];
          mVertices.push_back({mPoints[corner], turned(vertex, vertex.normal, 0.0f), vertex.uv, vertex.color});
        } else {
          mPlaces[corner] = static_cast<uint32_t>(mPositions.size());
          mPositions.push_back(mPoints[corner]);
        }
      }
      mIndices.push_back(mPlaces[corner]);
    }
  }
}

void MeshBatcher::Flush(Program& program) {
  if (mIndices.empty()) return;
  Geometry& stream = mKind == Stream::Whole ? static_cast<Geometry&>(mStream) : mPositionStream;
  stream.Upload(mKind == Stream::Whole ? std::as_bytes(std::span(mVertices)) : std::as_bytes(std::span(mPositions)),
                mIndices);
  program.Set("uModel", Mat4(1.0f));
  mDevice.Draw(stream, 0, mIndices.size());
  mVertices.clear();
  mPositions.clear();
  mIndices.clear();
}

}  // namespace kestrow
