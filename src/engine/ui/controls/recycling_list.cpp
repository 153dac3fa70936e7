/*
 * Keeps cells only for the lines that meet the view and reuses them as the offset moves.
 * Refilling, refreshing, scrolling and a change of size all lead to `UpdateCells`, which puts
 * cells away, adds and serves new ones and then places them. `mLineLengths` holds one length for
 * each line of lanes, an estimate until an `auto` cell is measured, and positions along the list
 * are summed from it. `mShownCount` is the count those lengths were built for, while `mCount` may
 * already have changed.
 */
#include "engine/ui/controls/recycling_list.h"

#include <numeric>

#include "engine/io/console.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace kestrow {

KESTROW_COMPONENT(RecyclingList);

namespace {

constexpr float kUnmeasuredLength = 100;

UiRect& RectOf(const Ref<Node>& node) { return *node->GetComponent<UiRect>(); }

}  // namespace

void RecyclingList::Describe(Fields& f) {
  ScrollArea::Describe(f);
  f("lanes", mLanes);
  f("gap", mGap);
  f("padding", mPadding);
  f("centered", mIsCentred);
}

Ref<Node> RecyclingList::CellTemplate() const { return GetNode()->Child(1)->Child(0); }

Ref<Node> RecyclingList::CellAt(int index) const {
  const auto cell = mCells.find(index);
  return cell == mCells.end() ? nullptr : cell->second;
}

float RecyclingList::CrossRoom() const { return (GetRect().Area().Size() - mPadding.Total())[1 - Axis()]; }

int RecyclingList::Lanes() const {
  const float gap = mGap[1 - Axis()], width = RectOf(CellTemplate()).AuthoredSize()[1 - Axis()];
  if (mLanes > 0 || width <= 0) return std::max(mLanes, 1);
  // A line of n cells has n - 1 gaps, hence the added gap: a room of 320, cells of 100 and gaps of
  // 10 give 330 / 110 = 3.
  return std::max(1, static_cast<int>((CrossRoom() + gap) / (width + gap)));
}

float RecyclingList::LaneWidth() const {
  const float gap = mGap[1 - Axis()], width = RectOf(CellTemplate()).AuthoredSize()[1 - Axis()];
  // A negative size means `auto`, and the lanes share the room: 320 in 3 lanes with gaps of 10
  // gives 330 / 3 - 10 = 100.
  return width >= 0 ? width : (CrossRoom() + gap) / static_cast<float>(Lanes()) - gap;
}

float RecyclingList::LineStart(int line) const {
  return std::accumulate(mLineLengths.begin(), mLineLengths.begin() + line, mGap[Axis()] * static_cast<float>(line));
}

float RecyclingList::ContentLength() const {
  if (mLineLengths.empty()) return 0;
  // `LineStart` counts a gap after the last line too, which is taken off here.
  return LineStart(static_cast<int>(mLineLengths.size())) - mGap[Axis()] + mPadding.Total()[Axis()];
}

void RecyclingList::ResizeLines() {
  const float length = RectOf(CellTemplate()).AuthoredSize()[Axis()];
  // Rounds up, so 7 cells in 3 lanes make 3 lines. Lines that stay keep their lengths; only new
  // ones get the estimate.
  mLineLengths.resize((mShownCount + Lanes() - 1) / Lanes(), length < 0 ? kUnmeasuredLength : length);
}

void RecyclingList::Refill(int first) {
  UiSystem::UpdateLayout();
  for (const auto& [index, cell] : std::exchange(mCells, {})) PutAway(cell);
  mShownCount = mCount;
  mLineLengths.clear();
  ResizeLines();
  ScrollToCell(first);
  // Needed even after the scroll, which does not call `Scrolled` when the offset is already right.
  UpdateCells();
}

void RecyclingList::Refresh() {
  UiSystem::UpdateLayout();
  mShownCount = mCount;
  ResizeLines();
  for (const auto& [index, cell] : std::map(mCells)) {
    if (!cell || index >= mCount) continue;
    cell->SetActive(true);
    ServeCell(*cell, index);
  }
  if (Offset() > MaxOffset()) SetOffset(MaxOffset());
  UpdateCells();
}

void RecyclingList::ScrollToCell(int index, float speed) {
  ScrollTo(LineStart(Clamp(index / Lanes(), 0, static_cast<int>(mLineLengths.size()))), speed);
}

void RecyclingList::Arrange() {
  if (std::exchange(mArrangedSize, GetRect().Area().Size()) == mArrangedSize || mShownCount == 0) return;
  ResizeLines();
  UpdateCells();
}

void RecyclingList::UpdateCells() {
  // Serving a cell can scroll or refresh the list; the nested call returns and leaves the work to
  // the outer one.
  if (std::exchange(mIsUpdating, true)) return;
  const int lanes = Lanes(), lines = static_cast<int>(mLineLengths.size());
  const float gap = mGap[Axis()], viewEnd = Offset() + ViewLength();
  int firstLine = 0;
  float start = LeadingPadding();
  while (firstLine < lines && start + mLineLengths[firstLine] < Offset()) start += mLineLengths[firstLine++] + gap;
  int endLine = firstLine;
  for (float at = start; endLine < lines && at < viewEnd;) at += mLineLengths[endLine++] + gap;

  for (const auto& [index, cell] : std::map(mCells)) {
    if (cell && index >= firstLine * lanes && index < std::min(endLine * lanes, mShownCount)) continue;
    mCells.erase(index);
    PutAway(cell);
  }
  // Measuring a cell may bring more lines into sight than were counted above.
  for (int line = firstLine; line < std::ssize(mLineLengths) && start < viewEnd; start += mLineLengths[line++] + gap) {
    for (int index = line * lanes; index < std::min((line + 1) * lanes, mShownCount); ++index) {
      if (!mCells.contains(index)) AddCell(index);
    }
    // A cell's handler may have shortened the list, and the loop's step reads this line's length.
    if (line >= std::ssize(mLineLengths)) break;
  }
  PlaceCells();
  mIsUpdating = false;
}

void RecyclingList::AddCell(int index) {
  const Ref<Node> idle = GetNode()->Child(1);
  // Child 0 is the template, so idle cells start at the second child.
  const Ref<Node> cell = idle->ChildCount() > 1 ? idle->Child(idle->ChildCount() - 1) : CellTemplate()->Clone(idle);
  cell->SetParent(Content(), Keep::LocalPose);
  cell->SetActive(true);
  mCells[index] = cell;
  Contain([&] { ServeCell(*cell, index); });

  const size_t line = index / Lanes();
  if (!cell || line >= mLineLengths.size() || !RectOf(cell).IsAuto(Axis())) return;
  const auto wanted = Axis() == 0 ? RectOf(cell).WantedWidth() : RectOf(cell).WantedHeight(LaneWidth());
  mLineLengths[line] = wanted.value_or(kUnmeasuredLength);
}

void RecyclingList::PutAway(const Ref<Node>& cell) {
  if (!cell) return;
  if (cell->Parent() == Content()) return cell->SetParent(GetNode()->Child(1), Keep::LocalPose);
  cell->Destroy();
}

void RecyclingList::PlaceCells() {
  const int axis = Axis(), cross = 1 - axis, lanes = Lanes();
  const int usedLanes = mIsCentred ? Clamp(mShownCount, 1, lanes) : lanes;
  const float laneStep = LaneWidth() + mGap[cross];
  // Measured from the top left corner, rightwards and downwards.
  Vec2 origin(mPadding.left, mPadding.top);
  // With a room of 320, 2 used lanes of 100 and a gap of 10, (320 - 220 + 10) / 2 = 55 is left on
  // either side.
  origin[cross] += (CrossRoom() - laneStep * static_cast<float>(usedLanes) + mGap[cross]) * 0.5f;
  if (mIsCentred) origin[axis] += std::max(0.0f, ViewLength() - ContentLength()) * 0.5f;

  const Rect area = RectOf(Content()).Area();
  int order = 0;
  for (const auto& [index, cell] : mCells) {
    if (!cell || cell->Parent() != Content() || index >= mShownCount) continue;
    Vec2 corner = origin, size;
    corner[axis] += LineStart(index / lanes);
    corner[cross] += laneStep * static_cast<float>(index % lanes);
    size[axis] = mLineLengths[index / lanes];
    size[cross] = LaneWidth();
    // Flips to y up: `corner` runs down from the top edge, while the rectangle starts at its lower
    // left.
    const Vec2 low(area.min.x + corner.x, area.max.y - corner.y - size.y);
    RectOf(cell).Occupy({low, low + size});
    if (cell->SiblingIndex() != order) cell->SetSiblingIndex(order);
    ++order;
  }
}

}  // namespace kestrow
