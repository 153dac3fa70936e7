#pragma once

#include <map>
#include <vector>

#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/layout/ui_units.h"

namespace kestrow {

/// A scroll area of any number of cells, of which only those in sight exist. They are copies of the first child of its
/// second child, an inactive node that also keeps the idle ones; the content holds those in use, in order.
///
/// `lanes` cells stand side by side (0: as many as fit). A cell whose size along the list is `auto` is measured after
/// it has been served. A cell that is lifted out of the list is left alone until it comes back.
class RecyclingList : public ScrollArea {
 public:
  /// A cell, already active, is to show that row.
  Signal<Node&, int> OnServeCell;

  int Count() const { return mCount; }
  /// Takes effect with the next `Refill` or `Refresh`.
  void SetCount(int count) { mCount = std::max(count, 0); }
  /// Puts every cell away and starts anew with that row at the start.
  void Refill(int first = 0);
  /// Serves the cells in sight again, where they stand.
  void Refresh();
  /// Brings that row to the start, as far as the list allows, at `speed` units a second; with no speed, at once.
  void ScrollToCell(int index, float speed = 0);

  /// Empty for a row that is out of sight.
  Ref<Node> CellAt(int index) const;
  Ref<Node> CellTemplate() const;
  int Lanes() const;

  void Arrange() override;
  void Describe(Fields& f) override;

 protected:
  virtual void ServeCell(Node& cell, int index) { OnServeCell(cell, index); }
  float ContentLength() const override;
  void Scrolled() override { UpdateCells(); }

 private:
  float LaneWidth() const;
  float CrossRoom() const;
  float LeadingPadding() const { return Axis() == 0 ? mPadding.left : mPadding.top; }
  float LineStart(int line) const;
  void ResizeLines();
  void UpdateCells();
  void AddCell(int index);
  void PutAway(const Ref<Node>& cell);
  void PlaceCells();

  int mLanes = 1;
  Vec2 mGap{0.0f};
  Insets mPadding;
  /// Whether cells that do not fill the list gather in its middle.
  bool mIsCentred = false;

  int mCount = 0;
  int mShownCount = 0;
  std::vector<float> mLineLengths;
  std::map<int, Ref<Node>> mCells;
  Vec2 mArrangedSize{0.0f};
  bool mIsUpdating = false;
};

}  // namespace kestrow
