#pragma once

#include <optional>

#include "base/math.h"
#include "engine/render/gl/gl_object.h"

namespace kestrow {

/// An off-screen picture with depth, in which the 3D scene is drawn before it is smoothed.
class Surface {
 public:
  Surface(Vec2i size, bool multisampled);

  bool Matches(Vec2i size, bool multisampled) const { return size == mSize && multisampled == mMultisampled; }
  Vec2i Size() const { return mSize; }

  /// Makes it the target of drawing.
  void Bind() const;

  /// Binds a copy of its colour as `uImage` and of its depth as `uDepth`, then binds the surface to be drawn over.
  void BindCopyAsSource() const;

  /// Binds its colour as `uImage`. Changes the bound framebuffer.
  void BindAsSource() const;

 private:
  struct Textures {
    explicit Textures(Vec2i size);
    GlTexture color;
    GlTexture depth;
    GlFramebuffer framebuffer;
  };

  void CopyInto(const Textures& target, GLbitfield buffers) const;
  const Textures& Copy() const;

  Vec2i mSize;
  bool mMultisampled;
  std::optional<Textures> mPlain;
  GlRenderbuffer mColorSamples;
  GlRenderbuffer mDepthSamples;
  GlFramebuffer mSamples;
  mutable std::optional<Textures> mCopy;
};

}  // namespace kestrow
