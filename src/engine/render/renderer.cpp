#include "engine/render/renderer.h"

#include <algorithm>
#include <ranges>

#include "engine/render/camera.h"
#include "engine/render/gl/canvas_pass.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/surface.h"
#include "engine/render/gl/world_pass.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

constexpr GLuint kWindow = 0;
constexpr GLuint64 kSecond = 1'000'000'000;

void Clear(const Color& color, GLbitfield buffers) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(buffers);
}

/// How far the smoothing filter reads round a pixel.
constexpr int kFilterReach = 1;

/// Whole pixels of the screen, from `low` up to but not including `high`.
struct PixelBand {
  Vec2i low{0};
  Vec2i high{0};

  bool IsEmpty() const { return low.x >= high.x || low.y >= high.y; }
  PixelBand Grown(int by, Vec2i within) const { return {glm::max(low - by, Vec2i(0)), glm::min(high + by, within)}; }
  PixelBand Joined(const PixelBand& other) const {
    if (IsEmpty()) return other;
    return other.IsEmpty() ? *this : PixelBand{glm::min(low, other.low), glm::max(high, other.high)};
  }
  void Scissor() const { glScissor(low.x, low.y, high.x - low.x, high.y - low.y); }
};

/// The pixels wholly inside `area`, within the screen.
PixelBand PixelsInside(const Rect& area, Vec2i screen) {
  const PixelBand band{glm::clamp(Vec2i(glm::ceil(area.min)), Vec2i(0), screen),
                       glm::clamp(Vec2i(glm::floor(area.max)), Vec2i(0), screen)};
  return band.IsEmpty() ? PixelBand{} : band;
}

/// Scissors each of the boxes that make up `band` less the `hidden` boxes in turn, and calls `draw` in each.
template <class Draw>
void ForEachShownBox(const PixelBand& band, std::span<const PixelBand> hidden, const Draw& draw) {
  std::vector<int> rows{band.low.y, band.high.y};
  for (const PixelBand& box : hidden) rows.insert(rows.end(), {box.low.y, box.high.y});
  std::ranges::sort(rows);
  std::vector<std::pair<int, int>> covered;
  for (size_t row = 0; row + 1 < rows.size(); ++row) {
    const int low = std::max(rows[row], band.low.y), high = std::min(rows[row + 1], band.high.y);
    if (low >= high) continue;
    covered.clear();
    for (const PixelBand& box : hidden) {
      if (box.low.y <= low && box.high.y >= high) covered.emplace_back(box.low.x, box.high.x);
    }
    std::ranges::sort(covered);
    int x = band.low.x;
    covered.emplace_back(band.high.x, band.high.x);
    for (const auto& [from, to] : covered) {
      if (from > x) {
        PixelBand{{x, low}, {std::min(from, band.high.x), high}}.Scissor();
        draw();
      }
      x = std::max(x, to);
      if (x >= band.high.x) break;
    }
  }
}

/// The pixels that a pixel of `area` touches at all, within the screen.
PixelBand PixelsOf(const Rect& area, Vec2i screen) {
  const PixelBand band{glm::clamp(Vec2i(glm::floor(area.min)), Vec2i(0), screen),
                       glm::clamp(Vec2i(glm::ceil(area.max)), Vec2i(0), screen)};
  return band.IsEmpty() ? PixelBand{} : band;
}

}  // namespace

/// The cameras' scenes pile up in a surface, which is smoothed onto the window when an interface has to go over it.
class Renderer::Frame {
 public:
  Frame()
      : smoothing(device.drawsOnTheCpu ? Smoothing::Filter : Smoothing::Multisample),
        mWorldPass(device),
        mCanvasPass(device),
        mCopyProgram(kScreenVertexShader, kCopyFragmentShader),
        mEdgeProgram(kScreenVertexShader, kEdgeFragmentShader) {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
  }

  ~Frame() {
    if (mDrawn) glDeleteSync(mDrawn);
  }

  /// Begins a frame with what needs nothing that an earlier frame draws: what the first camera sees, posed, and the
  /// sun's depth map for it.
  void Prepare() {
    device.BeginFrame();
    mTargetSurfaces.Sweep();
    mSceneWaits = false;
    mWindowIsPainted = false;
    mCanvasCount = 0;
    mCameras = Camera::InDrawingOrder();
    if (!mCameras.empty()) {
      const Camera& first = *mCameras.front();
      Collect(first);
      if (first.target || ShowsScene(first)) PrepareScene(first, /*isFirst=*/true);
    }
    isPrepared = true;
  }

  /// The rest of the frame, which `Prepare` has begun.
  void Draw() {
    for (size_t i = 0; i < mCameras.size(); ++i) {
      const Camera& camera = *mCameras[i];
      if (i > 0) Collect(camera);
      camera.target ? DrawToTarget(camera) : DrawToWindow(camera);
    }
    ShowScene();
    mCameras.clear();
    isPrepared = false;
    if (mDrawn) glDeleteSync(mDrawn);
    mDrawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // The device finishes the last pieces while the next step is worked out.
    glFlush();
  }

  /// Until the device has finished the last frame drawn, though not what was prepared since.
  void WaitUntilDrawn() {
    if (!mDrawn) return;
    while (glClientWaitSync(mDrawn, GL_SYNC_FLUSH_COMMANDS_BIT, kSecond) == GL_TIMEOUT_EXPIRED) {
    }
    glDeleteSync(std::exchange(mDrawn, nullptr));
  }

  Device device;
  Smoothing smoothing;
  Vec2i size{1};
  bool isPrepared = false;

 private:
  void Collect(const Camera& camera) {
    // What the picture is drawn at, which for the window may lag behind the screen's size.
    mList.Begin(camera.GetView(), camera.target ? camera.PixelSize() : Vec2(size));
    for (const Ref<Drawable>& drawable : Drawable::Enabled() | std::views::values) {
      if (camera.layers.Has(drawable->GetNode()->Layer())) drawable->Draw(mList);
    }
  }

  static CameraClear ClearOf(const Camera& camera) {
    return camera.renderType == CameraRenderType::Base ? camera.clear : CameraClear::Nothing;
  }

  /// Where the camera's picture can show on the window.
  PixelBand ShownBand(const Camera& camera) const {
    const PixelBand whole{Vec2i(0), size};
    if (!camera.shownArea || camera.imagePass) return whole;
    return PixelsOf(*camera.shownArea, size);
  }

  bool HasScene(const Camera& camera) const {
    return !mList.Meshes().empty() || !mList.Sprites().empty() || ClearOf(camera) == CameraClear::Sky;
  }

  /// Whether the camera draws a scene onto the window, for the list collected.
  bool ShowsScene(const Camera& camera) const { return !ShownBand(camera).IsEmpty() && HasScene(camera); }

  void DrawToWindow(const Camera& camera) {
    const PixelBand band = ShownBand(camera);
    if (band.IsEmpty()) {
      // The interface hides all of it; what it paints need not be drawn.
    } else if (HasScene(camera)) {
      const bool isFirst = !mSceneWaits;
      mHidden.clear();
      if (camera.shownArea && !camera.imagePass) {
        for (const Rect& area : camera.hiddenAreas) {
          if (const PixelBand box = PixelsInside(area, size); !box.IsEmpty()) mHidden.push_back(box);
        }
      }
      DrawScene(camera, Fitted(mWindowSurface, size), isFirst, band, mHidden);
      // Of scenes piled up, only what all of them leave out could be, which is not worth working out.
      if (!isFirst) mHidden.clear();
      mShownBand = isFirst ? band : mShownBand.Joined(band);
      mSceneWaits = true;
    } else if (ClearOf(camera) == CameraClear::Color) {
      mSceneWaits = false;
      PaintWindow(camera.background);
    }
    if (mList.Canvas().Groups().empty()) return;
    ShowScene();
    mCanvasPass.Draw(mList.Canvas(), camera.PixelSize(), Vec2(size), mCanvasCount++);
    device.MarkPass(RenderPass::Interface);
  }

  void DrawToTarget(const Camera& camera) {
    const Texture& target = *camera.target;
    const Vec2i targetSize(target.Width(), target.Height());
    const Surface& surface = Fitted(mTargetSurfaces.Get(target, std::make_unique<std::optional<Surface>>), targetSize);
    DrawScene(camera, surface, true, PixelBand{Vec2i(0), targetSize});
    mCanvasPass.NoteDrawnOnDevice(target);

    const GLuint texture = device.BindImage(&target);
    surface.BindAsSource();
    glBindFramebuffer(GL_FRAMEBUFFER, mTargetFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    DrawSmoothed(targetSize, /*blend=*/false, /*flip=*/true);
  }

  const Surface& Fitted(std::optional<Surface>& surface, Vec2i wanted) const {
    const bool multisampled = smoothing == Smoothing::Multisample;
    if (!surface || !surface->Matches(wanted, multisampled)) surface.emplace(wanted, multisampled);
    return *surface;
  }

  /// Poses what the camera sees and brings its shadows up to date. Changes the bound framebuffer.
  void PrepareScene(const Camera& camera, bool isFirst) {
    // A shadow map for each overlay would cost a frame's worth of time and show next to nothing.
    mLighting = mList.lighting ? *mList.lighting : isFirst ? Lighting() : mLighting;
    mLighting.shadows &= mList.lighting && camera.renderType == CameraRenderType::Base;
    device.MarkPass();
    mWorldPass.Prepare(mList, mLighting);
    device.MarkPass(RenderPass::Shadows);
    mIsScenePrepared = true;
  }

  /// Draws only within `band`, and the filter's reach round it, of a surface the size of the window; the `hidden` boxes
  /// within it cost little.
  void DrawScene(const Camera& camera, const Surface& surface, bool isFirst, const PixelBand& band,
                 std::span<const PixelBand> hidden = {}) {
    if (!std::exchange(mIsScenePrepared, false)) PrepareScene(camera, isFirst);

    surface.Bind();
    const Vec2i surfaceSize = surface.Size();
    const PixelBand drawn = band.Grown(kFilterReach, surfaceSize);
    const bool isCut = drawn.low != Vec2i(0) || drawn.high != surfaceSize;
    SetCapability(GL_SCISSOR_TEST, isCut);
    if (isCut) drawn.Scissor();
    const CameraClear clear = ClearOf(camera);
    const bool clearsColor = clear == CameraClear::Color || (clear == CameraClear::Nothing && isFirst);
    Clear(clear == CameraClear::Color ? camera.background : kClear,
          GL_DEPTH_BUFFER_BIT | (clearsColor ? GL_COLOR_BUFFER_BIT : 0));
    if (!hidden.empty()) {
      // Nothing passes the depth test where the depth is nearest, so the hidden boxes cost the rasteriser little.
      glEnable(GL_SCISSOR_TEST);
      glClearDepthf(0);
      for (const PixelBand& box : hidden) {
        if (const PixelBand inner = box.Grown(-kFilterReach, surfaceSize); !inner.IsEmpty()) {
          inner.Scissor();
          glClear(GL_DEPTH_BUFFER_BIT);
        }
      }
      glClearDepthf(1);
      drawn.Scissor();
      SetCapability(GL_SCISSOR_TEST, isCut);
    }
    mWorldPass.Draw(mList, mLighting, clear == CameraClear::Sky,
                    surface.IsMultisampled() ? Vec2(0.0f) : Vec2(surfaceSize));
    glDisable(GL_SCISSOR_TEST);
    if (camera.imagePass) ApplyImagePass(*camera.imagePass, surface);
  }

  void ApplyImagePass(const ImagePass& pass, const Surface& surface) {
    Program& program =
        mImagePrograms.try_emplace(pass.fragmentShader, kScreenVertexShader, pass.fragmentShader).first->second;
    surface.BindCopyAsSource();
    program.Use();
    for (const auto& [name, value] : pass.numbers) program.Set(name, value);
    for (const auto& [name, value] : pass.matrices) program.Set(name, value);
    DrawScreen(/*blend=*/false);
    // The surface's own depth was read; it must not stay bound while the surface is drawn into again.
    BindTexture(kDepthUnit, 0);
  }

  /// Leaves the window bound, with every scene so far on it.
  void ShowScene() {
    device.MarkPass();
    if (mSceneWaits) mWindowSurface->BindAsSource();
    BindWindow();
    if (mSceneWaits) {
      // Outside the band the window keeps whatever it had, which the interface covers.
      const bool isCut = mShownBand.low != Vec2i(0) || mShownBand.high != size;
      if (!isCut) {
        DrawSmoothed(size, /*blend=*/mWindowIsPainted, /*flip=*/false);
      } else {
        glEnable(GL_SCISSOR_TEST);
        ForEachShownBox(mShownBand, mHidden, [&] { DrawSmoothed(size, /*blend=*/mWindowIsPainted, /*flip=*/false); });
        glDisable(GL_SCISSOR_TEST);
      }
      mHidden.clear();
    } else if (!mWindowIsPainted) {
      PaintWindow(kBlack);
    }
    mSceneWaits = false;
    mWindowIsPainted = true;
    device.MarkPass(RenderPass::Smoothing);
  }

  void BindWindow() const {
    glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
    glViewport(0, 0, size.x, size.y);
  }

  void PaintWindow(const Color& color) {
    BindWindow();
    Clear(color, GL_COLOR_BUFFER_BIT);
    mWindowIsPainted = true;
  }

  void DrawSmoothed(Vec2i pixels, bool blend, bool flip) {
    Program& program = smoothing == Smoothing::Filter ? mEdgeProgram : mCopyProgram;
    program.Use();
    program.Set("uPixel", 1.0f / Vec2(pixels));
    program.Set("uFlip", flip ? 1.0f : 0.0f);
    DrawScreen(blend);
  }

  void DrawScreen(bool blend) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    SetCapability(GL_BLEND, blend);
    device.DrawScreen();
  }

  WorldPass mWorldPass;
  CanvasPass mCanvasPass;
  Program mCopyProgram;
  Program mEdgeProgram;
  std::map<std::string, Program> mImagePrograms;
  std::optional<Surface> mWindowSurface;
  DeviceCache<Texture, std::optional<Surface>> mTargetSurfaces;
  GlFramebuffer mTargetFramebuffer;

  std::vector<Ref<Camera>> mCameras;
  DrawList mList;
  /// Of the scene being drawn, or the last one.
  Lighting mLighting;
  bool mIsScenePrepared = false;
  bool mSceneWaits = false;
  /// Of the scenes that wait in the window's surface.
  PixelBand mShownBand;
  /// Of the one scene that waits: boxes within its band that the interface hides.
  std::vector<PixelBand> mHidden;
  bool mWindowIsPainted = false;
  size_t mCanvasCount = 0;
  GLsync mDrawn = nullptr;
};

Renderer::Renderer() : mFrame(std::make_unique<Frame>()) {}

Renderer::~Renderer() = default;

void Renderer::PrepareFrame(int width, int height) {
  mFrame->size = glm::max(Vec2i(width, height), 1);
  mFrame->Prepare();
}

void Renderer::DrawFrame(int width, int height) {
  if (!mFrame->isPrepared) PrepareFrame(width, height);
  mFrame->Draw();
}

void Renderer::Finish() { mFrame->WaitUntilDrawn(); }

std::shared_ptr<Texture> Renderer::ReadPixels() {
  const Vec2i size = mFrame->size;
  std::vector<Color32> pixels(static_cast<size_t>(size.x) * size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (Color32& pixel : pixels) pixel.a = 255;

  auto picture = std::make_shared<Texture>(size.x, size.y);
  for (int row = 0; row < size.y; ++row) {
    picture->Write(0, size.y - 1 - row, size.x, std::span(pixels).subspan(row * size.x, size.x));
  }
  return picture;
}

void Renderer::SetSmoothing(Smoothing smoothing) { mFrame->smoothing = smoothing; }

void Renderer::TimePasses(bool timed) { mFrame->device.timesPasses = timed; }

const RenderStats& Renderer::Stats() const { return mFrame->device.stats; }

}  // namespace kestrow
