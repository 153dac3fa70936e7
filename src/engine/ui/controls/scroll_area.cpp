/*
 * Turns drags, flings and timed scrolls into one offset along the axis, 0 at the content's start.
 * The offset changes in `MoveContent`, so content, subclass and listeners stay in step. `OnDrag`
 * leaves a velocity behind, with which `OnFrame` glides on once the finger lets go, easing an
 * offset past the ends back in. A goal, marked by `mGoalSpeed` above 0, comes before the glide; a
 * drag or a jump cancels it.
 */
#include "engine/ui/controls/scroll_area.h"

#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace kestrow {

KESTROW_COMPONENT(ScrollArea);

namespace {

// Each is the share that is left after a frame.
constexpr float kGlide = 0.955f;
constexpr float kSpring = 0.8f;
constexpr float kOldVelocity = 0.6f;

constexpr float kStretch = 0.35f;
constexpr float kSlowest = 8;
constexpr float kNearEnough = 0.2f;

}  // namespace

void ScrollArea::Describe(Fields& f) {
  PointerTarget::Describe(f);
  f("horizontal", mIsHorizontal);
}

Ref<Node> ScrollArea::Content() const { return GetNode()->Child(0); }

float ScrollArea::ViewLength() const { return GetRect().Area().Size()[Axis()]; }

float ScrollArea::ContentLength() const { return Content()->GetComponent<UiRect>()->Area().Size()[Axis()]; }

float ScrollArea::MaxOffset() const { return std::max(0.0f, ContentLength() - ViewLength()); }

void ScrollArea::SetOffset(float offset) {
  UiSystem::UpdateLayout();
  mVelocity = mGoalSpeed = 0;
  MoveContent(Clamp(offset, 0.0f, MaxOffset()));
}

void ScrollArea::ScrollTo(float offset, float speed) {
  if (speed <= 0) return SetOffset(offset);
  mVelocity = 0;
  // Clamped on each frame instead of here, as the content's length may change on the way.
  mGoal = offset;
  mGoalSpeed = speed;
}

void ScrollArea::MoveContent(float offset) {
  if (std::exchange(mOffset, offset) == offset) return;
  Content()->GetComponent<UiRect>()->SetAnchoredPosition(mIsHorizontal ? Vec2(-offset, 0) : Vec2(0, offset));
  Scrolled();
  OnScrolled(offset);
}

float ScrollArea::OffsetAt(Vec2 pixel) const {
  const Vec2 point = Canvas::ScreenToLocal(*GetNode(), pixel);
  return mIsHorizontal ? -point.x : point.y;
}

bool ScrollArea::WantsDrag(Vec2 way) const {
  // A way of (10, 6) suits a vertical area, since 6 is at least half of 10; (10, 4) does not.
  return MaxOffset() > 0 && std::abs(way[Axis()]) >= 0.5f * std::abs(way[1 - Axis()]);
}

void ScrollArea::OnBeginDrag(const Pointer& pointer) {
  mIsDragged = true;
  mVelocity = mGoalSpeed = 0;
  // Gripped where the finger was a frame ago, so that the first step of the drag is not lost.
  mGrip = mOffset - OffsetAt(pointer.position - pointer.delta);
}

void ScrollArea::OnDrag(const Pointer& pointer) {
  const float wanted = mGrip + OffsetAt(pointer.position);
  // Past an end the content follows only 0.35 of the way: 100 units too far show as 35.
  const float offset = glm::mix(Clamp(wanted, 0.0f, MaxOffset()), wanted, kStretch);
  mVelocity = glm::mix((offset - mOffset) / Time::RealDelta(), mVelocity, kOldVelocity);
  MoveContent(offset);
}

void ScrollArea::OnFrame() {
  if (mIsDragged) return;
  if (mGoalSpeed > 0) {
    const float goal = Clamp(mGoal, 0.0f, MaxOffset());
    MoveContent(MoveTowards(mOffset, goal, mGoalSpeed * Time::RealDelta()));
    if (mOffset == goal) mGoalSpeed = 0;
    return;
  }
  const float offset = mOffset + mVelocity * Time::RealDelta();
  const float inside = Clamp(offset, 0.0f, MaxOffset()), excess = offset - inside;
  mVelocity = std::abs(mVelocity) < kSlowest ? 0 : mVelocity * (excess == 0 ? kGlide : kOldVelocity);
  // Without velocity, an excess of 10 shrinks to 8, then 6.4, and snaps to the end below 0.2. This
  // also brings the offset back when the content has grown shorter.
  MoveContent(std::abs(excess) < kNearEnough ? inside : inside + excess * kSpring);
}

void ScrollArea::Style(Painter& painter) { painter.ClipTo(GetRect().Area()); }

bool ScrollArea::AdmitsTouch(Vec2 point) const { return GetRect().Area().Contains(point); }

}  // namespace kestrow
