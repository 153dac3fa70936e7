#include "engine/render/gl/device.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/render/gl/program.h"

namespace kestrow {
namespace {

/// Handed over in steps this small, the rasteriser's threads finish a pass soon after its last call; in larger steps,
/// a pass whose triangles come in a few calls would be rasterised only once it had all been prepared.
constexpr size_t kIndicesPerHandOver = 3 * 2000;

bool DrawsOnTheCpu() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view device = name ? name : "";
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                             [&](const char* rasteriser) { return device.find(rasteriser) != device.npos; });
}

/// Sends the block of `width` columns whose top left corner is (x, y), with its colours weighed by their opacity.
void UploadBlock(int x, int y, int width, std::vector<Color32> pixels) {
  for (Color32& pixel : pixels) {
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
  const auto height = static_cast<GLsizei>(pixels.size() / static_cast<size_t>(width));
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

/// Rows are sent this many pixels at a time, so that a large picture needs no whole copy of itself on the way.
constexpr size_t kPixelsPerUpload = size_t{64} * 1024;

void UploadRows(const Texture& texture, Texture::Rows rows) {
  const auto width = static_cast<size_t>(texture.Width());
  const int step = static_cast<int>(std::max<size_t>(kPixelsPerUpload / width, 1));
  for (int first = rows.first; first < rows.end; first += step) {
    const auto source = texture.Pixels().subspan(first * width, std::min(step, rows.end - first) * width);
    UploadBlock(0, first, texture.Width(), {source.begin(), source.end()});
  }
  if (texture.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

/// Makes the bound texture wholly transparent.
void UploadClear(const Texture& texture) {
  const int step = static_cast<int>(std::max<size_t>(kPixelsPerUpload / texture.Width(), 1));
  const std::vector<Color32> clear(static_cast<size_t>(step) * texture.Width(), Color32{0, 0, 0, 0});
  for (int first = 0; first < texture.Height(); first += step) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), std::min(step, texture.Height() - first), GL_RGBA,
                    GL_UNSIGNED_BYTE, clear.data());
  }
}

void UploadHeldBlocks(const Texture& texture) {
  std::vector<Texture::Block> blocks = texture.TakeHeldBlocks();
  for (Texture::Block& block : blocks) UploadBlock(block.x, block.y, block.width, std::move(block.pixels));
  if (!blocks.empty() && texture.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

std::unique_ptr<GlTexture> Upload(const Texture& texture) {
  if (texture.Pixels().empty() && !texture.IsBlank())
    throw std::logic_error("a texture whose pixels were let go can't be sent again");
  auto copy = std::make_unique<GlTexture>();
  BindTexture(kImageUnit, *copy);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  SetSampling(texture.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR,
              texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  texture.TakeChangedRows();
  texture.IsBlank() ? UploadClear(texture) : UploadRows(texture, {0, texture.Height()});
  return copy;
}

std::unique_ptr<std::deque<MeshGeometry>> Upload(const Mesh& mesh) {
  auto parts = std::make_unique<std::deque<MeshGeometry>>();
  for (const Mesh::Part& part : mesh.Parts()) {
    parts->emplace_back().Upload(std::as_bytes(std::span(part.vertices)), part.indices, GL_STATIC_DRAW);
  }
  return parts;
}

}  // namespace

MeshGeometry::MeshGeometry()
    : Geometry(sizeof(MeshVertex), {{3, GL_FLOAT, offsetof(MeshVertex, position)},
                                    {3, GL_FLOAT, offsetof(MeshVertex, normal)},
                                    {2, GL_FLOAT, offsetof(MeshVertex, uv)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color)}}) {}

Device::Device() : drawsOnTheCpu(DrawsOnTheCpu()), mWhite(std::make_shared<Texture>(1, 1)) {
  const Color32 white;
  mWhite->Write(0, 0, 1, {&white, 1});
  Texture::NoteNewDevice();
}

void Device::BeginFrame() {
  mMeshes.Sweep();
  mTextures.Sweep();
  stats = {};
  mIndicesDrawn = mIndicesHandedOver = 0;
}

const Geometry& Device::GeometryOf(const Mesh& mesh, size_t part) {
  return mMeshes.Get(mesh, [&] { return Upload(mesh); })[part];
}

GLuint Device::BindImage(const Texture* texture) {
  const Texture& source = texture ? *texture : *mWhite;
  const GLuint name = mTextures.Get(source, [&] { return Upload(source); });
  BindTexture(kImageUnit, name);
  if (const auto rows = source.TakeChangedRows()) UploadRows(source, *rows);
  UploadHeldBlocks(source);
  if (!source.keepsPixels) source.LetPixelsGo();
  return name;
}

void Device::Draw(const Geometry& geometry, size_t firstIndex, size_t indexCount) {
  geometry.Draw(firstIndex, indexCount);
  ++stats.drawCalls;
  mIndicesDrawn += indexCount;
  // A CPU rasteriser's threads idle until a flush hands them the triangles that this one has prepared.
  if (!drawsOnTheCpu || mIndicesDrawn - mIndicesHandedOver < kIndicesPerHandOver) return;
  mIndicesHandedOver = mIndicesDrawn;
  glFlush();
}

void Device::MarkPass(std::optional<RenderPass> pass) {
  if (!timesPasses) return;
  glFinish();
  // The processor time of the whole process, which counts the rasteriser's threads and not whatever else shares the
  // machine.
  const std::clock_t now = std::clock();
  if (pass) stats.passMs[static_cast<size_t>(*pass)] += 1000.0 * double(now - mLastMark) / CLOCKS_PER_SEC;
  mLastMark = now;
}

void Device::DrawScreen() {
  glBindVertexArray(mNoAttributes);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
}

}  // namespace kestrow
