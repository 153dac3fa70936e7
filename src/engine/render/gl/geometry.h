#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/render/gl/gl_object.h"

namespace kestrow {

/// Indexed triangles on the device.
class Geometry {
 public:
  /// Floats, or with `GL_UNSIGNED_BYTE` bytes that read as 0 to 1.
  struct Attribute {
    GLint components;
    GLenum type;
    size_t offset;
  };

  /// The attributes take the shader locations 0, 1, 2 and so on.
  Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes);

  /// A stream keeps the largest storage that it has needed and writes into it, which spares a CPU rasteriser the
  /// allocating, clearing and freeing of new storage on every upload.
  void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage = GL_STREAM_DRAW);

  void Draw(size_t firstIndex, size_t indexCount) const;

 private:
  GlVertexArray mLayout;
  GlBuffer mVertices;
  GlBuffer mIndices;
  size_t mVertexStorage = 0;
  size_t mIndexStorage = 0;
};

}  // namespace kestrow
