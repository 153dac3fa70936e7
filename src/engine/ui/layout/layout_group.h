#pragma once

#include <vector>

#include "base/enum_names.h"
#include "engine/ui/layout/ui_units.h"
#include "engine/ui/widget_part.h"

namespace kestrow {

enum class LayoutFlow { Row, Column, Grid };
KESTROW_ENUM_NAMES(LayoutFlow, Row, Column, Grid)

/// Lines up its active children that have no anchors of their own. Switched off, it leaves them, and its own `auto`
/// size, as they are.
///
/// Children keep their sizes along the line; those with `grow` share the room that is left, and in a row that is too
/// short those of `auto` width give way. In a column, an `auto` width fills the column. A grid's cells are as large as
/// its first child.
class LayoutGroup : public WidgetPart {
 public:
  /// Of a grid; 0 means as many as fit.
  int Columns() const { return mColumns; }
  /// Between neighbours: x across, y down.
  Vec2 Gap() const { return mGap; }

  std::optional<float> PreferredWidth() override;
  std::optional<float> PreferredHeight(float width) override;
  bool ArrangesChildren() const override { return true; }
  void Arrange() override;
  void Describe(Fields& f) override;

 private:
  /// A child and the room that it takes, margins included.
  struct Item {
    UiRect* rect;
    Vec2 size;
  };

  std::vector<Item> Items() const;
  /// Sizes the items for an inner width and, if it is known, height.
  std::vector<Item> Measure(float width, std::optional<float> height) const;
  void Distribute(std::vector<Item>& items, int axis, float room) const;
  int ColumnsFor(float cellWidth, float width) const;
  Vec2 TotalSize(const std::vector<Item>& items, float width) const;

  LayoutFlow mFlow = LayoutFlow::Column;
  Vec2 mGap{0.0f};
  Insets mPadding;
  Anchors mAlign;
  int mColumns = 0;
  Vec2 mLastWish{0.0f};
};

}  // namespace kestrow
