#include "engine/render/gl/canvas_pass.h"

#include "engine/render/gl/shaders.h"

namespace kestrow {

CanvasPass::CanvasPass(Device& device)
    : mDevice(device),
      mStream(sizeof(CanvasVertex), {{2, GL_FLOAT, offsetof(CanvasVertex, position)},
                                     {2, GL_FLOAT, offsetof(CanvasVertex, uv)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(CanvasVertex, color)}}),
      mPlain(kSpriteVertexShader, kSpriteFragmentShader, "#define STRAIGHT_ALPHA"),
      mTextured(kSpriteVertexShader, kSpriteFragmentShader, "#define STRAIGHT_ALPHA\n#define TEXTURED"),
      mGrey(kSpriteVertexShader, kSpriteFragmentShader, "#define STRAIGHT_ALPHA\n#define TEXTURED\n#define GREY") {}

void CanvasPass::Draw(const CanvasBatch& batch, const Vec2& canvasSize, const Vec2& pixelSize) {
  std::vector<uint32_t> indices;
  for (const CanvasBatch::Group& group : batch.Groups()) {
    indices.insert(indices.end(), group.indices.begin(), group.indices.end());
  }
  mStream.Upload(std::as_bytes(batch.Vertices()), indices);

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  const Mat4 canvasToClip = glm::ortho(0.0f, canvasSize.x, 0.0f, canvasSize.y);
  size_t firstIndex = 0;
  for (const CanvasBatch::Group& group : batch.Groups()) {
    const CanvasPaint& paint = group.paint;
    Program& program = paint.grey ? mGrey : paint.texture ? mTextured : mPlain;
    program.Use();
    program.Set("uWorldToClip", canvasToClip);
    mDevice.BindImage(paint.texture);
    SetCapability(GL_SCISSOR_TEST, paint.clip.has_value());
    if (paint.clip) {
      const Vec2i low(glm::round(paint.clip->min * pixelSize / canvasSize));
      const Vec2i high(glm::round(paint.clip->max * pixelSize / canvasSize));
      glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    }
    mDevice.Draw(mStream, firstIndex, group.indices.size());
    firstIndex += group.indices.size();
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace kestrow
