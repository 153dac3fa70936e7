#pragma once

#include <optional>
#include <vector>

#include "base/bounds.h"
#include "engine/scene/component.h"

namespace kestrow {

class Image;
class Node;

/// Where an image is wholly opaque on the screen, in pixels; none when it may let anything through anywhere. It is
/// judged by its picture's pixels, its tint and that of the groups above it, and the clips above it.
std::optional<Rect> OpaquePartOf(Image& image);

/// What the interface below `root` hides of a screen of `screen` pixels, which the 3D picture behind it need not show.
struct InterfaceCover {
  /// The rows between the opaque images that span the screen's width at its top and at its bottom; empty when they
  /// cover it all.
  Rect band;
  /// The largest of the other opaque images, within the band.
  std::vector<Rect> hidden;
};
InterfaceCover CoverOf(Node& root, Vec2 screen);

/// On a camera that draws the hall's 3D picture onto the screen: tells it each frame which rows of the screen the
/// interface leaves to it, so that the rows the bars and panels hide are not drawn.
class InterfaceBand : public Component {
 private:
  void OnLateFrame() override;
  void OnDisable() override;
};

}  // namespace kestrow
