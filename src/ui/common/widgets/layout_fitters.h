#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout/ui_units.h"

namespace kestrow {

/// Keeps its parent as large as its own widget plus `padding`. A parent that lays itself out is left to do so.
class ContentSizeFitterForParent : public Component {
 public:
  void Describe(Fields& f) override;
  /// Fits now, and not only at the end of the frame.
  void Check();

 protected:
  void OnLateFrame() override { Check(); }

 private:
  Insets mPadding;
  Vec2 mFittedSize{kAuto};
};

/// Enlarges a background that was drawn for one shape of screen until it covers this one.
class BackgroundImageSizeAdapter : public Component {
 public:
  static Vec2 CoveringSize(Vec2 size, Vec2 screen);

 protected:
  void OnCreate() override;
};

}  // namespace kestrow
