/*
 * Keeps vertices and indices in two device buffers and draws ranges of them as triangles. The
 * constructor records the attribute layout and the index buffer in a vertex array, which uploads
 * and draws bind again. An upload either gives a buffer new storage or overwrites the start of
 * what it has.
 */
#include "engine/render/gl/geometry.h"

#include <algorithm>

namespace kestrow {
namespace {

/// Fills the buffer bound to `target`, whose storage holds `storage` bytes.
void Fill(GLenum target, std::span<const std::byte> data, GLenum usage, size_t& storage) {
  if (usage == GL_STATIC_DRAW || data.size() > storage) {
    // A stream's storage grows by halves, so that a slowly growing scene settles after a few frames.
    storage = usage == GL_STATIC_DRAW ? data.size() : std::max(data.size(), storage + storage / 2);
    // A stream with 1000 bytes of storage that is given 1100 grows to 1500, allocated empty here
    // and filled below; given 1600, it takes exactly 1600 and the data goes in at once.
    glBufferData(target, static_cast<GLsizeiptr>(storage), storage == data.size() ? data.data() : nullptr, usage);
    if (storage == data.size()) return;
  }
  if (!data.empty()) glBufferSubData(target, 0, static_cast<GLsizeiptr>(data.size()), data.data());
}

}  // namespace

Geometry::Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes) {
  glBindVertexArray(mLayout);
  glBindBuffer(GL_ARRAY_BUFFER, mVertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                          static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.offset));
  }
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) {
  // The index buffer's binding belongs to the vertex array, so this brings back `mIndices` for the
  // second `Fill`, which would otherwise write to another geometry's indices.
  glBindVertexArray(mLayout);
  glBindBuffer(GL_ARRAY_BUFFER, mVertices);
  Fill(GL_ARRAY_BUFFER, vertices, usage, mVertexStorage);
  Fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices), usage, mIndexStorage);
}

void Geometry::Draw(size_t firstIndex, size_t indexCount) const {
  glBindVertexArray(mLayout);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

}  // namespace kestrow
