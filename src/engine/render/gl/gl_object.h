/*
 * Ties the life of a graphics object to that of a C++ object, which generates its name when built
 * and deletes it when destroyed, so the context must be current at both times. The helpers below
 * change the context's state and leave it changed.
 */
#pragma once

#include <GLES3/gl3.h>

namespace kestrow {

/// Owns one object of the graphics context.
template <auto Create, auto Delete>
class GlObject {
 public:
  GlObject() { Create(1, &mName); }
  ~GlObject() { Delete(1, &mName); }
  // Two owners of one name would delete it twice. This rules out moving as well, so an owner stays
  // where it was built.
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  operator GLuint() const { return mName; }

 private:
  GLuint mName = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetCapability(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

inline void BindTexture(int unit, GLuint texture) {
  // The unit stays active afterwards, so later calls on `GL_TEXTURE_2D`, such as those in
  // `SetSampling`, reach this texture.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

/// Sets how the bound texture is read.
inline void SetSampling(GLint minify, GLint magnify, GLint wrap = GL_CLAMP_TO_EDGE) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace kestrow
