#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "base/bounds.h"
#include "engine/render/color32.h"

namespace kestrow {

struct MeshVertex {
  Vec3 position{0.0f};
  /// Zero on a vertex that glows: light and shadow leave it alone.
  Vec3 normal{0.0f};
  Vec2 uv{0.0f};
  Color32 color;
  /// Figures are made of rigid parts, so a vertex follows exactly one joint.
  uint32_t joint = 0;
};

/// Triangles that never change once made. Always hold it in a `std::shared_ptr`.
class Mesh : public std::enable_shared_from_this<Mesh> {
 public:
  /// The triangles that share one material. They face the side from which their corners run clockwise.
  struct Part {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
  };

  /// Triangles of one part that lie close together, and are culled and sorted as one. A large part of a plain mesh has
  /// its triangles reordered into several chunks; any other is a single one.
  struct Chunk {
    size_t part = 0;
    size_t firstIndex = 0;
    size_t indexCount = 0;
    Bounds bounds;
  };

  /// A coarser copy of the mesh, with the same parts and joints, that looks the same while the mesh stands less than
  /// `pixels` high on the screen.
  struct Level {
    std::shared_ptr<const Mesh> mesh;
    float pixels = 0.0f;
  };

  /// `inverseBindPoses` has one matrix a joint, from the mesh's space into the joint's; none for a plain mesh.
  /// Throws on an index or a joint that does not exist.
  explicit Mesh(std::vector<Part> parts, std::vector<Mat4> inverseBindPoses = {});

  /// A white cube of side 1 around the origin.
  static std::shared_ptr<const Mesh> Cube();
  /// A white square of side 1 in the xy plane, seen from -z.
  static std::shared_ptr<const Mesh> Quad();

  std::span<const Part> Parts() const { return mParts; }
  std::span<const Chunk> Chunks() const { return mChunks; }
  std::span<const Mat4> InverseBindPoses() const { return mInverseBindPoses; }
  const Bounds& GetBounds() const { return mBounds; }
  /// For each joint, how far its vertices reach from it; negative when it has none.
  std::span<const float> JointReaches() const { return mJointReaches; }

  /// From the finest to the coarsest, so that their `pixels` fall.
  std::span<const Level> Coarser() const { return mCoarser; }
  /// Call it before the mesh is shared. Throws on a copy whose parts or joints are not the mesh's own.
  void SetCoarser(std::vector<Level> levels);

 private:
  void AddChunks(size_t part, size_t firstIndex, size_t indexCount);

  std::vector<Part> mParts;
  std::vector<Chunk> mChunks;
  std::vector<Mat4> mInverseBindPoses;
  std::vector<float> mJointReaches;
  std::vector<Level> mCoarser;
  Bounds mBounds;
};

/// In XML a mesh is "Cube" or "Quad"; all others come with a model.
void ParseField(std::string_view text, std::shared_ptr<const Mesh>& mesh);

}  // namespace kestrow
