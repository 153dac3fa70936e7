#include "engine/render/gl/mesh_batcher.h"

namespace kestrow {
namespace {

constexpr size_t kMostGatheredVertices = 1200;

}  // namespace

bool MeshBatcher::IsGathered(const DrawList::MeshItem& item) {
  const Mesh::Part& part = item.mesh->Parts()[item.chunk->part];
  const bool isWhole = item.chunk->indexCount == part.indices.size();
  return item.pose.size() > 1 || (isWhole && part.vertices.size() <= kMostGatheredVertices);
}

void MeshBatcher::Add(const DrawList::MeshItem& item, Program& program) {
  if (!IsGathered(item)) {
    program.Set("uModel", item.pose.front());
    mDevice.Draw(mDevice.GeometryOf(*item.mesh, item.chunk->part), item.chunk->firstIndex, item.chunk->indexCount);
    return;
  }

  const Mesh::Part& part = item.mesh->Parts()[item.chunk->part];
  const size_t firstVertex = mVertices.size();
  const size_t firstIndex = mIndices.size();
  mVertices.insert(mVertices.end(), part.vertices.begin(), part.vertices.end());
  mIndices.insert(mIndices.end(), part.indices.begin(), part.indices.end());
  const size_t lastJoint = item.pose.size() - 1;
  for (MeshVertex& vertex : std::span(mVertices).subspan(firstVertex)) {
    const Mat4& pose = item.pose[std::min<size_t>(vertex.joint, lastJoint)];
    const Vec3 point = vertex.position;
    const Vec3 normal = vertex.normal;
    vertex.position = Vec3(pose[0] * point.x + pose[1] * point.y + pose[2] * point.z + pose[3]);
    vertex.normal = Vec3(pose[0] * normal.x + pose[1] * normal.y + pose[2] * normal.z);
  }
  for (uint32_t& index : std::span(mIndices).subspan(firstIndex)) index += static_cast<uint32_t>(firstVertex);
}

void MeshBatcher::Flush(Program& program) {
  if (mIndices.empty()) return;
  mStream.Upload(std::as_bytes(std::span(mVertices)), mIndices);
  program.Set("uModel", Mat4(1.0f));
  mDevice.Draw(mStream, 0, mIndices.size());
  mVertices.clear();
  mIndices.clear();
}

}  // namespace kestrow
