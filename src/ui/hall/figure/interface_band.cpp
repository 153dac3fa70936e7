#include "ui/hall/figure/interface_band.h"

#include <map>
#include <string>
#include <vector>

#include "core/windows/panel_manager.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/device/application.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/sprite.h"

namespace kestrow {
namespace {

/// Screen pixels given up round an opaque part: the atlas keeps a picture at about the size shown, and its resampling
/// may soften the edge of the opaque pixels.
constexpr float kSoftEdge = 2;

/// Past this many pixels in, a picture's opaque middle is not looked for.
constexpr int kDeepestInset = 64;

/// How many of its pixels in from every side a picture is wholly opaque; none when its middle is not.
std::optional<int> OpaqueInsetOf(const Sprite& sprite) {
  static std::map<std::string, std::optional<int>> known;
  const auto [found, isNew] = known.try_emplace(sprite.AssetPath());
  if (!isNew) return found->second;
  const std::shared_ptr<Texture> texture = sprite.Decode();
  const int width = texture->Width(), height = texture->Height();
  const std::span<const Color32> pixels = texture->Pixels();
  const auto isOpaque = [&](int inset) {
    for (int y = inset; y < height - inset; ++y)
      for (int x = inset; x < width - inset; ++x)
        if (pixels[static_cast<size_t>(y) * width + x].a != 255) return false;
    return true;
  };
  for (int inset = 0; inset <= kDeepestInset && 2 * inset < std::min(width, height); ++inset) {
    if (isOpaque(inset)) return found->second = inset;
  }
  return found->second;
}

/// How far in from each side of its rectangle, in its own units, the image is wholly opaque.
std::optional<Insets> OpaqueInsets(const Image& image, Vec2 size) {
  const std::shared_ptr<Sprite>& picture = image.Picture();
  if (!picture) return Insets{};
  const std::optional<int> inset = OpaqueInsetOf(*picture);
  if (!inset) return std::nullopt;
  const float pixels = static_cast<float>(*inset);
  if (picture->IsSliced()) {
    // The rim is drawn at most `RimScale` times its size; the middle stretches, so the inset has to lie in the rim.
    const Insets& rim = picture->Rim();
    const float units = pixels / picture->Scale();
    if (units > std::min({rim.left, rim.top, rim.right, rim.bottom}) && pixels > 0) return std::nullopt;
    const float across = units * image.RimScale();
    return Insets{across, across, across, across};
  }
  if (image.Fit() != ImageFit::Stretch) return std::nullopt;
  const Vec2 across = pixels / (picture->Size() * picture->Scale()) * size;
  return Insets{across.x, across.y, across.x, across.y};
}

}  // namespace

std::optional<Rect> OpaquePartOf(Image& image) {
  if (!image.IsEnabled() || image.ShowsTexture() || image.FillAmount() < 1) return std::nullopt;
  if (image.Fill() == ImageFill::Radial) return std::nullopt;
  float alpha = image.GetColor().a;
  UiRect& rect = image.GetRect();
  const Vec2 size = rect.Size();
  const std::optional<Insets> insets = OpaqueInsets(image, size);
  if (alpha < 1 || !insets || size.x <= 0 || size.y <= 0) return std::nullopt;

  Rect screen = rect.ScreenBounds();
  const Vec2 pixelsPerUnit = screen.Size() / size;
  // A picture opaque to its edges stays so when resampled, since the atlas repeats its outermost pixels.
  const float soft = insets->Total() == Vec2(0) ? 0 : kSoftEdge;
  screen = {screen.min + insets->Low() * pixelsPerUnit + soft, screen.max - insets->High() * pixelsPerUnit - soft};
  // Groups above may fade it, clip it, or turn it; a held button shrinks it.
  for (Ref<Node> node = image.GetNode(); node; node = node->Parent()) {
    if (node->LocalRotation() != kNoRotation || node->GetComponent<Pressable>()) return std::nullopt;
    if (const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>()) alpha *= group->Alpha();
    if (node->GetComponent<Mask>() || node->GetComponent<ScrollArea>()) {
      screen = screen.Intersection(node->GetComponent<UiRect>()->ScreenBounds());
    }
  }
  if (alpha < 1 || screen.IsEmpty()) return std::nullopt;
  return screen;
}

namespace {

/// Bars and panels stand near the top of a window's tree; a list's cells and a button's insides, under a clip or a
/// press, are never looked at.
constexpr int kDeepestCover = 8;
/// A panel is worth leaving out of the picture when it hides at least this share of the screen.
constexpr float kLeastHiddenShare = 0.02f;
constexpr size_t kMostHiddenBoxes = 4;

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

void GatherOpaque(Node& node, float leastArea, int depth, std::vector<Rect>& parts) {
  if (!node.IsActiveInTree()) return;
  if (const Ref<Image> image = node.GetComponent<Image>()) {
    if (AreaOf(image->GetRect().ScreenBounds()) >= leastArea) {
      if (const std::optional<Rect> part = OpaquePartOf(*image); part && AreaOf(*part) >= leastArea) {
        parts.push_back(*part);
      }
    }
  }
  if (depth == kDeepestCover || node.GetComponent<Mask>() || node.GetComponent<ScrollArea>() ||
      node.GetComponent<Pressable>()) {
    return;
  }
  for (int child = 0; child < node.ChildCount(); ++child) GatherOpaque(*node.Child(child), leastArea, depth + 1, parts);
}

}  // namespace

InterfaceCover CoverOf(Node& root, Vec2 screen) {
  std::vector<Rect> parts;
  GatherOpaque(root, kLeastHiddenShare * screen.x * screen.y, 0, parts);
  const auto isAcross = [&](const Rect& part) { return part.min.x <= 0 && part.max.x >= screen.x; };

  // The strips that touch the bottom, or one that does, push the band's foot up; those at the top push its head down.
  Rect band{Vec2(0), screen};
  for (bool isGrowing = true; isGrowing && !band.IsEmpty();) {
    isGrowing = false;
    for (const Rect& strip : parts) {
      if (!isAcross(strip)) continue;
      if (strip.min.y <= band.min.y && strip.max.y > band.min.y) band.min.y = strip.max.y, isGrowing = true;
      if (strip.max.y >= band.max.y && strip.min.y < band.max.y) band.max.y = strip.min.y, isGrowing = true;
    }
  }
  InterfaceCover cover;
  if (band.IsEmpty()) return cover;
  cover.band = band;
  for (const Rect& part : parts) {
    if (const Rect inside = part.Intersection(band); !inside.IsEmpty()) cover.hidden.push_back(inside);
  }
  std::ranges::sort(cover.hidden, std::greater(), AreaOf);
  if (cover.hidden.size() > kMostHiddenBoxes) cover.hidden.resize(kMostHiddenBoxes);
  return cover;
}

void InterfaceBand::OnLateFrame() {
  const Ref<Node> interface = PanelManager::Instance().GuiCamera();
  if (!interface) return;
  InterfaceCover cover = CoverOf(*interface, Vec2(Screen::Size()));
  const Ref<Camera> camera = GetComponent<Camera>();
  camera->shownArea = cover.band;
  camera->hiddenAreas = std::move(cover.hidden);
}

void InterfaceBand::OnDisable() {
  if (const Ref<Camera> camera = GetComponent<Camera>()) {
    camera->shownArea.reset();
    camera->hiddenAreas.clear();
  }
}

KESTROW_COMPONENT(InterfaceBand);

}  // namespace kestrow
