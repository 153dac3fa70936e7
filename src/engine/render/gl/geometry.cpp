#include "engine/render/gl/geometry.h"

namespace kestrow {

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
  glBindVertexArray(mLayout);
  glBindBuffer(GL_ARRAY_BUFFER, mVertices);
  glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
}

void Geometry::Draw(size_t firstIndex, size_t indexCount) const {
  glBindVertexArray(mLayout);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

}  // namespace kestrow
