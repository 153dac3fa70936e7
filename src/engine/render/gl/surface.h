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
  bool IsMultisampled() const { return mMultisampled; }

  /// Makes it the target of drawing.
  void Bind() const;

  /// Binds a copy of its colour as `uImage` and its depth as `uDepth`, then binds the surface's colour to be drawn
  /// over, with no depth to test or write.
  void BindCopyAsSource() const;

  /// Binds its colour as `uImage`. Changes the bound framebuffer.
  void BindAsSource() const;

 private:
  struct Textures {
    /// Without depth, `depth` is left unmade.
    Textures(Vec2i size, bool withDepth);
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
  /// Of the colour alone; its depth, when it has one, is read as it stands. Made when first needed.
  mutable std::optional<Textures> mCopy;
  /// The plain colour without the depth, to be drawn over while the depth is read.
  mutable std::optional<GlFramebuffer> mColorOnly;
};

}  // namespace kestrow
