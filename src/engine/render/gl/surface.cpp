/*
 * Keeps a colour and depth target in one of two forms: plain textures, or four-sample
 * renderbuffers that must be resolved by a blit before a shader can read them. Drawing starts with
 * Bind; the two source methods put the picture on texture units, going through a second set of
 * textures where the target can't be read directly. Making that set moves the bound framebuffer
 * and the image unit's texture, so the blit and the final binds come after it.
 */
#include "engine/render/gl/surface.h"

#include "engine/render/gl/program.h"

namespace kestrow {
namespace {

constexpr int kSamples = 4;

// Attaches to whichever framebuffer is bound, so bind the right one first.
void AttachTexture(GLuint texture, GLenum attachment, GLenum format, Vec2i size) {
  BindTexture(kImageUnit, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  SetSampling(GL_NEAREST, GL_NEAREST);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void AttachSamples(GLuint buffer, GLenum attachment, GLenum format, Vec2i size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

Surface::Textures::Textures(Vec2i size, bool withDepth) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  AttachTexture(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
  if (withDepth) AttachTexture(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

Surface::Surface(Vec2i size, bool multisampled) : mSize(size), mMultisampled(multisampled) {
  if (!multisampled) {
    mPlain.emplace(size, true);
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, mSamples);
  AttachSamples(mColorSamples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
  AttachSamples(mDepthSamples, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

void Surface::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, mPlain ? mPlain->framebuffer : mSamples);
  glViewport(0, 0, mSize.x, mSize.y);
}

void Surface::BindCopyAsSource() const {
  if (!mPlain) {
    // Samples can't be read as they stand, so the depth is resolved into the copy as well.
    CopyInto(Copy(), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    BindTexture(kImageUnit, Copy().color);
    BindTexture(kDepthUnit, Copy().depth);
    Bind();
    return;
  }
  CopyInto(Copy(), GL_COLOR_BUFFER_BIT);
  BindTexture(kImageUnit, Copy().color);
  BindTexture(kDepthUnit, mPlain->depth);
  // Sampling a texture that is attached to the current target is undefined in OpenGL, hence a
  // framebuffer without the depth.
  if (!mColorOnly) {
    mColorOnly.emplace();
    glBindFramebuffer(GL_FRAMEBUFFER, *mColorOnly);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mPlain->color, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, *mColorOnly);
  glViewport(0, 0, mSize.x, mSize.y);
}

void Surface::BindAsSource() const {
  if (mMultisampled) CopyInto(Copy(), GL_COLOR_BUFFER_BIT);
  BindTexture(kImageUnit, mPlain ? mPlain->color : Copy().color);
}

void Surface::CopyInto(const Textures& target, GLbitfield buffers) const {
  // Sets both the read and the draw target; the next line then redirects drawing alone.
  Bind();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
  // OpenGL refuses to resolve samples between unequal sizes, or to blit depth with a linear
  // filter.
  glBlitFramebuffer(0, 0, mSize.x, mSize.y, 0, 0, mSize.x, mSize.y, buffers, GL_NEAREST);
}

const Surface::Textures& Surface::Copy() const { return mCopy ? *mCopy : mCopy.emplace(mSize, mMultisampled); }

}  // namespace kestrow
