/*
 * Lines up child widgets in a row, a column or a grid. During measuring, the preferred sizes tell
 * the group's own rectangle what its children need; later Arrange measures again with the real
 * room and gives each child its slot. Both start from Items, and widths are settled before
 * heights, because a child's height may depend on its width.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/scene/fields.h"
#include "engine/ui/layout/ui_rect.h"

namespace kestrow {

KESTROW_COMPONENT(LayoutGroup);

namespace {

// Wide enough, in practice, for a grid with free columns to ask for all its cells in one row.
constexpr float kUnbounded = 1e6f;

}  // namespace

void LayoutGroup::Describe(Fields& f) {
  f("flow", mFlow);
  f("gap", mGap);
  f("padding", mPadding);
  f("align", mAlign);
  f("columns", mColumns);
}

std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
  std::vector<Item> items;
  const Node& node = *GetNode();
  for (int i = 0; i < node.ChildCount(); ++i) {
    UiRect* rect = node.Child(i)->IsActive() ? node.Child(i)->GetComponent<UiRect>().Get() : nullptr;
    if (rect && rect->FollowsGroup())
      items.push_back({rect, {rect->WantedWidth().value_or(0) + rect->Margins().Total().x, 0}});
  }
  return items;
}

std::vector<LayoutGroup::Item> LayoutGroup::Measure(float width, std::optional<float> height) const {
  std::vector<Item> items = Items();
  if (mFlow == LayoutFlow::Row) Distribute(items, 0, width);
  for (Item& item : items) {
    const Vec2 margins = item.rect->Margins().Total();
    if (mFlow == LayoutFlow::Column && item.rect->IsAuto(0)) item.size.x = width;
    const std::optional<float> wanted = item.rect->WantedHeight(item.size.x - margins.x);
    item.size.y = wanted ? *wanted + margins.y : mFlow == LayoutFlow::Row ? height.value_or(0) : 0;
    // The first child is complete after its own turn, so every later cell copies a finished size.
    if (mFlow == LayoutFlow::Grid) item.size = items.front().size;
  }
  if (mFlow == LayoutFlow::Column && height) Distribute(items, 1, *height);
  return items;
}

void LayoutGroup::Distribute(std::vector<Item>& items, int axis, float room) const {
  float weights = 0, yielding = 0;
  // Cancels one gap, as n items have n - 1. A row of 300 with gap 10 and items of 100, grow 1 and
  // grow 3 leaves 180, shared as 45 and 135.
  room += mGap[axis];
  for (const Item& item : items) {
    weights += item.rect->Grow();
    room -= mGap[axis] + (item.rect->Grow() > 0 ? 0 : item.size[axis]);
    if (item.rect->Grow() <= 0 && item.rect->IsAuto(axis)) yielding += item.size[axis];
  }
  for (Item& item : items) {
    if (item.rect->Grow() > 0) {
      item.size[axis] = std::max(room, 0.0f) * item.rect->Grow() / weights;
    } else if (axis == 0 && room < 0 && yielding > 0 && item.rect->IsAuto(0)) {
      // Without gaps, auto items of 200 and 100 beside a fixed 60 in a row of 300 are 60 too wide,
      // so they shrink to 0.8 of their size, 160 and 80.
      item.size.x *= std::max(1 + room / yielding, 0.0f);
    }
  }
}

int LayoutGroup::ColumnsFor(float cellWidth, float width) const {
  if (mColumns > 0) return mColumns;
  // From n cells and n - 1 gaps filling the width: four cells of 100 with gap 10 need 430, and 440
  // / 110 gives 4. The 0.01 absorbs rounding just below a whole number.
  return std::max(1, static_cast<int>((width + mGap.x + 0.01f) / std::max(cellWidth + mGap.x, 1.0f)));
}

Vec2 LayoutGroup::TotalSize(const std::vector<Item>& items, float width) const {
  if (items.empty()) return Vec2(0);
  if (mFlow == LayoutFlow::Grid) {
    const int count = static_cast<int>(items.size()), columns = ColumnsFor(items[0].size.x, width);
    return Vec2(std::min(columns, count), (count + columns - 1) / columns) * (items[0].size + mGap) - mGap;
  }
  const int axis = mFlow == LayoutFlow::Row ? 0 : 1;
  Vec2 total(0);
  for (const Item& item : items) {
    total[axis] += item.size[axis] + mGap[axis];
    total[1 - axis] = std::max(total[1 - axis], item.size[1 - axis]);
  }
  total[axis] -= mGap[axis];
  return total;
}

std::optional<float> LayoutGroup::PreferredWidth() {
  if (IsEnabled()) mLastWish.x = TotalSize(Items(), kUnbounded).x + mPadding.Total().x;
  return mLastWish.x;
}

std::optional<float> LayoutGroup::PreferredHeight(float width) {
  const float inner = width - mPadding.Total().x;
  if (IsEnabled()) mLastWish.y = TotalSize(Measure(inner, std::nullopt), inner).y + mPadding.Total().y;
  return mLastWish.y;
}

void LayoutGroup::Arrange() {
  const Rect inner = mPadding.Inside(GetRect().Area());
  const Vec2 room = inner.max - inner.min;
  const std::vector<Item> items = Measure(room.x, room.y);
  if (items.empty()) return;
  const Vec2 total = TotalSize(items, room.x), align = mAlign.min;
  // As y grows upwards, spare room times align finds the lower left corner of the block, and
  // adding its height leads to the top, where the cursor starts.
  const Vec2 topLeft = inner.min + (room - total) * align + Vec2(0, total.y);
  const size_t columns = mFlow == LayoutFlow::Grid  ? ColumnsFor(items[0].size.x, room.x)
                         : mFlow == LayoutFlow::Row ? items.size()
                                                    : 1;
  Vec2 cursor = topLeft;
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& [rect, size] = items[i];
    Vec2 corner(cursor.x, cursor.y - size.y);
    if (mFlow == LayoutFlow::Row) corner.y = inner.min.y + (room.y - size.y) * align.y;
    if (mFlow == LayoutFlow::Column) corner.x = inner.min.x + (room.x - size.x) * align.x;
    // The slot includes the margins, so they come off before the child takes it.
    rect->Occupy(rect->Margins().Inside({corner, corner + size}));
    cursor.x += size.x + mGap.x;
    if ((i + 1) % columns == 0) cursor = {topLeft.x, cursor.y - size.y - mGap.y};
  }
}

}  // namespace kestrow
