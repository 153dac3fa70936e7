/*
 * Works out each widget's size and local position from the top down: LayOut places a widget by its
 * anchors unless a group has done so, lets its parts arrange the children, then goes on below.
 * Between passes, mPlaced remembers where the layout put the node, so that a different position
 * counts as a move from outside and is kept. A widget taken from under a canvas to another parent
 * with its world pose kept is lifted, and the layout then leaves its place and size alone.
 */
#include "engine/ui/layout/ui_rect.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_part.h"

namespace kestrow {

KESTROW_COMPONENT(UiRect);

namespace {

/// Asks the parts last to first, so that a layout group outweighs the picture behind it.
template <class Ask>
std::optional<float> FirstWish(const std::vector<Ref<WidgetPart>>& parts, Ask ask) {
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    if (!*part) continue;
    if (const std::optional<float> wish = ask(**part)) return wish;
  }
  return std::nullopt;
}

}  // namespace

void UiRect::Describe(Fields& f) {
  f("anchor", mAnchors);
  f("at", mAt);
  f("size", mExtent);
  f("width", mExtent.width);
  f("height", mExtent.height);
  f("margin", mMargins);
  f("pivot", mPivot);
  f("grow", mGrow);
}

// The first widget of a fresh clone to wake lays the whole clone out, so that create hooks see true sizes and places.
void UiRect::OnCreate() {
  UiSystem::InvalidateLayout();
  if (mIsMeasured) return;
  UiRect* top = this;
  // The climb stops below the first measured ancestor, whose area the layout can build on.
  for (UiRect* above = ParentRect(); above && !above->mIsMeasured; above = above->ParentRect()) top = above;
  top->LayOutNow();
}

void UiRect::OnReparented(Ref<Node> previous, Keep keep) {
  UiSystem::InvalidateLayout();
  if (mIsLifted && (GetNode()->Parent() == mHome || keep == Keep::LocalPose)) {
    mIsLifted = false;
    mHome = nullptr;
    // Returns to the spot from before the lift; otherwise PlaceByAnchors would take the current
    // position for a move and shift mAt.
    MoveTo(mPlaced);
  } else if (keep == Keep::WorldPose && !mIsLifted) {
    mIsLifted = previous && previous->GetComponentInParent<Canvas>();
    mHome = previous;
    // With no canvas above the previous parent, the widget counts as not yet placed, so that
    // PlaceByAnchors turns its present position into mAt.
    mIsPlaced = mIsLifted;
  }
  LayOutNow();
}

void UiRect::OnChildrenChanged() { UiSystem::InvalidateLayout(); }

void UiRect::OnFieldsChanged() {
  // Accepts the present position as the layout's own, so that a newly set mAt is not overwritten
  // by PlaceByAnchors.
  mPlaced = GetNode()->LocalPosition();
  Changed();
}

Vec2 UiRect::Size() {
  UiSystem::UpdateLayout();
  return mSize;
}

Rect UiRect::LocalBounds() {
  UiSystem::UpdateLayout();
  return Area();
}

Vec3 UiRect::WorldCenter() {
  const Rect area = LocalBounds();
  return GetNode()->TransformPoint(Vec3((area.min + area.max) * 0.5f, 0));
}

Rect UiRect::ScreenBounds() {
  const Rect area = LocalBounds();
  Rect box{Vec2(FLT_MAX), Vec2(-FLT_MAX)};
  // All four corners count, since the node may be turned: after an eighth turn, two opposite
  // corners of a square can lie straight above each other and give no width.
  for (const Vec2& corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
    const Vec2 point = Canvas::WorldToScreen(GetNode()->TransformPoint(Vec3(corner, 0)));
    box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  return box;
}

void UiRect::SetSize(Vec2 size) {
  mExtent = {size.x, size.y};
  // PlaceByAnchors skips a lifted widget, so the size applies here; a negative axis keeps its
  // current length, and (80, auto) on 100 by 40 gives 80 by 40.
  if (mIsLifted) mSize = glm::mix(size, mSize, glm::lessThan(size, Vec2(0)));
  Changed();
}

// Counts moves since the last layout: mAt 10, placed at 50 and now at 55 gives 15.
Vec2 UiRect::AnchoredPosition() const { return mAt + Vec2(GetNode()->LocalPosition()) - mPlaced; }

void UiRect::SetAnchoredPosition(Vec2 position) {
  if (mIsLifted) return GetNode()->SetLocalPosition(Vec3(position, 0));
  const Vec2 base = mPlaced - mAt;
  mAt = position;
  MoveTo(base + mAt);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  if (mAnchors.isSet && mAnchors.min == min && mAnchors.max == max && !mIsLifted) return;
  mAnchors = {min, max, true};
  mIsLifted = false;
  Changed();
}

void UiRect::SetMargins(const Insets& margins) {
  mMargins = margins;
  Changed();
}

void UiRect::Stretch() {
  mAnchors = {Vec2(0), Vec2(1), true};
  mMargins = {};
  mAt = Vec2(0);
  mIsLifted = false;
  OnFieldsChanged();
}

void UiRect::Changed() {
  if (GetNode()->IsTemplate()) return;
  UiRect* parent = ParentRect();
  if (IsArrangedBy(parent)) UiSystem::InvalidateLayout();
  LayOut(parent, true);
}

void UiRect::LayOutNow() { LayOut(ParentRect(), true); }

void UiRect::LayOut(UiRect* parent, bool inactiveToo) {
  // A group has had its say already, unless this widget is inactive or the group switched off.
  if (!mIsLifted && (!mIsMeasured || !IsArrangedBy(parent)))
    PlaceByAnchors(parent ? parent->Area() : Rect{-Canvas::kDesignSize * 0.5f, Canvas::kDesignSize * 0.5f});
  // Comes after the widget's own placing, since Arrange divides its area, and before the children,
  // since LayOut keeps the place that a group gave them.
  for (size_t i = 0; i < Parts().size(); ++i) {
    if (mParts[i] && mParts[i]->IsEnabled()) mParts[i]->Arrange();
  }
  LayOutChildren(*GetNode(), inactiveToo);
}

void UiRect::LayOutChildren(Node& node, bool inactiveToo) {
  const Ref<UiRect> parent = node.GetComponentInParent<UiRect>();
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Ref<Node> child = node.Child(i);
    if (!child->IsActive() && !inactiveToo) continue;
    if (const Ref<UiRect> rect = child->GetComponent<UiRect>()) {
      rect->LayOut(parent.Get(), inactiveToo);
    } else {
      LayOutChildren(*child, inactiveToo);
    }
  }
}

void UiRect::PlaceByAnchors(const Rect& parentArea) {
  const Vec2 parentSize = parentArea.max - parentArea.min;
  const Rect span =
      mMargins.Inside({parentArea.min + mAnchors.min * parentSize, parentArea.min + mAnchors.max * parentSize});
  const Vec2 room = parentSize - mMargins.Total();
  mSize.x = std::max(0.0f, mAnchors.Spans(0) ? span.max.x - span.min.x : WantedWidth().value_or(room.x));
  mSize.y = std::max(0.0f, mAnchors.Spans(1) ? span.max.y - span.min.y : WantedHeight(mSize.x).value_or(room.y));

  Vec2 base;
  for (int axis = 0; axis < 2; ++axis) {
    const float anchor = mAnchors.min[axis];
    const bool isOnEdge = !mAnchors.Spans(axis) && (anchor == 0 || anchor == 1);
    // With the default pivot and an anchor on an edge, that side of the widget lies there: anchor
    // 1, parent edge 200 and width 100 put the middle at 200 - 50 = 150.
    const float side = mPivot.x < 0 && isOnEdge ? anchor : Pivot()[axis];
    base[axis] = glm::mix(span.min[axis], span.max[axis], side) + (Pivot()[axis] - side) * mSize[axis];
  }
  const Vec2 position = GetNode()->LocalPosition();
  // Folds an outside move into mAt, measured from the old base: mAt 10, placed at 110 and now at
  // 125 gives 25.
  if (position != mPlaced) mAt = position - (mIsPlaced ? mPlaced - mAt : base);
  mIsMeasured = true;
  MoveTo(base + mAt);
}

void UiRect::Occupy(const Rect& slot) {
  mSize = glm::max(slot.max - slot.min, Vec2(0));
  mIsMeasured = true;
  // While its slot stays the same, a widget that a tween or a shake has moved is left alone.
  const Vec2 position = slot.min + Pivot() * mSize + mAt;
  if (!mIsPlaced || position != mPlaced) MoveTo(position);
}

void UiRect::MoveTo(Vec2 position) {
  mPlaced = position;
  mIsPlaced = true;
  if (GetNode()->LocalPosition() != Vec3(position, 0)) GetNode()->SetLocalPosition(Vec3(position, 0));
}

std::optional<float> UiRect::WantedWidth() {
  if (mExtent.width >= 0) return mExtent.width;
  return FirstWish(Parts(), [](WidgetPart& part) { return part.PreferredWidth(); });
}

std::optional<float> UiRect::WantedHeight(float width) {
  if (mExtent.height >= 0) return mExtent.height;
  return FirstWish(Parts(), [width](WidgetPart& part) { return part.PreferredHeight(width); });
}

const std::vector<Ref<WidgetPart>>& UiRect::Parts() {
  if (!std::exchange(mKnowsParts, true)) mParts = GetNode()->GetComponents<WidgetPart>();
  return mParts;
}

UiRect* UiRect::ParentRect() const {
  const Ref<Node> parent = GetNode()->Parent();
  return parent ? parent->GetComponentInParent<UiRect>().Get() : nullptr;
}

bool UiRect::IsArrangedBy(UiRect* parent) const {
  // Does not ask whether the group is enabled, so measured children of a switched-off one keep
  // their places.
  return parent && FollowsGroup() &&
         std::ranges::any_of(parent->Parts(), [](const auto& part) { return part && part->ArrangesChildren(); });
}

}  // namespace kestrow
