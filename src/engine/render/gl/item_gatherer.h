#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"

namespace kestrow {

/// Poses mesh items on the CPU and keeps only the triangles that face a focus, into a stream of vertices and indices
/// that is handed on run by run. An item whose mesh chunk and pose are bit for bit those of an item of the previous
/// frame keeps its posed corners and the fronts of its triangles, so that only the culling is done again, as still
/// scenery seen by a swaying eye is; the result is the same as gathering it afresh.
class ItemGatherer {
 public:
  /// With `whole` vertices of the layout of `MeshVertex`, else bare positions.
  explicit ItemGatherer(bool whole);

  /// Lets go of what the items of the frame before last left.
  void BeginFrame(size_t frame);

  /// Appends the item to the run in progress. Only the triangles that face `focus` are kept; zero keeps all.
  void Add(const Mesh& mesh, const Mesh::Chunk& chunk, std::span<const Mat4> pose, const Vec4& focus);

  /// Of the run in progress: its vertices, and its indices, which count from its first vertex.
  std::span<const std::byte> RunVertices() const;
  std::span<const uint32_t> RunIndices() const { return std::span(mIndices).first(mIndexCount); }

  /// Ends the run in progress.
  void EndRun();

 private:
  /// A triangle's front, not made unit, and its first corner, side by side for the culling's sake.
  struct Face {
    Vec3 front;
    Vec3 origin;
  };

  /// An item as it was posed, and once it has been seen alike twice, its corners and the fronts of its triangles.
  struct Posed {
    const Mesh* mesh = nullptr;
    /// Tells when the mesh is gone, whose address another may then take.
    std::weak_ptr<const Mesh> life;
    const Mesh::Chunk* chunk = nullptr;
    std::vector<Mat4> pose;
    size_t lastFrame = 0;
    /// Only the corners that the chunk's triangles use, posed, in the layout of the stream, and three a face.
    std::vector<MeshVertex> vertices;
    std::vector<Vec3> points;
    std::vector<Face> faces;
    std::vector<uint32_t> corners;

    bool Matches(const Mesh& mesh, const Mesh::Chunk& chunk, std::span<const Mat4> pose) const;
  };

  /// Poses the corners that the chunk uses into `mPoints`, from `mLow` on, and its triangles into `mFaces`.
  void Pose(const Mesh& mesh, const Mesh::Chunk& chunk, std::span<const Mat4> pose);
  /// Keeps what posing left in `mPoints` and `mFaces`, with only the corners that the faces use.
  void Keep(Posed& posed, const Mesh& mesh, const Mesh::Chunk& chunk, std::span<const Mat4> pose);
  /// Appends the faces that turn to `focus`, whose corners, three a face, count from `low`; `emit` gives the stream's
  /// vertex of a corner.
  template <class Emit>
  void Cull(const Vec4& focus, std::span<const Face> faces, const uint32_t* corners, uint32_t low, size_t cornerCount,
            const Emit& emit);

  const bool mWhole;
  size_t mFrame = 0;
  std::unordered_map<uint64_t, Posed> mPosed;
  std::vector<MeshVertex> mVertices;
  std::vector<Vec3> mPositions;
  std::vector<uint32_t> mIndices;
  /// Of the three above, which only ever grow, what the run in progress fills.
  size_t mVertexCount = 0;
  size_t mIndexCount = 0;
  /// Of the item being gathered afresh: where its corners are and the fronts of its triangles.
  std::vector<Vec3> mPoints;
  std::vector<Face> mFaces;
  uint32_t mLow = 0;
  /// For each corner of the item being gathered, its place in the run once it has one.
  std::vector<uint32_t> mPlaces;
};

}  // namespace kestrow
