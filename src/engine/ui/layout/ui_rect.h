#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/layout/ui_units.h"

namespace kestrow {

class WidgetPart;

/// The rectangle of a widget. Its node's origin is the pivot, by default the middle.
///
/// On each axis it spans its anchors less its margins, or else has its authored size. An `auto` size follows the
/// content (a text, a picture, a layout group), or fills the parent where there is none. `at` moves it from its anchor,
/// where the side that faces the anchor lies. A widget without anchors inside a layout group is placed by the group.
///
/// The node may still be moved, turned and scaled like any other. Moved to another parent with its world pose kept, a
/// widget keeps its place on screen and its size, and is its old self again once it is put back.
class UiRect : public Component {
 public:
  /// The getters first bring the layout up to date.
  Vec2 Size();
  Rect LocalBounds();
  Vec3 WorldCenter();
  /// The box round the rectangle, in pixels.
  Rect ScreenBounds();

  Extent AuthoredSize() const { return mExtent; }
  /// Whether the size follows the content on some axis.
  bool Fits() const { return IsAuto(0) || IsAuto(1); }
  /// An axis may be `kAuto`.
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, mExtent.height}); }
  void SetHeight(float height) { SetSize({mExtent.width, height}); }

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  void SetAnchors(Vec2 min, Vec2 max);
  const Insets& Margins() const { return mMargins; }
  void SetMargins(const Insets& margins);
  /// Fills the parent exactly.
  void Stretch();

  /// Places this widget and all below it now, inactive ones included.
  void LayOutNow();

  // For the layout pass and the widget parts.
  static void LayOutChildren(Node& node, bool inactiveToo);
  /// As of the last layout pass.
  Rect Area() const { return {-Pivot() * mSize, (1.0f - Pivot()) * mSize}; }
  float Grow() const { return mGrow; }
  bool IsAuto(int axis) const { return mExtent[axis] < 0 && !mAnchors.Spans(axis); }
  bool FollowsGroup() const { return !mAnchors.isSet && !mIsLifted; }
  /// The authored or preferred size; none when it would fill whatever it is given.
  std::optional<float> WantedWidth();
  std::optional<float> WantedHeight(float width);
  /// Takes the place that a group gives it, in the parent's space.
  void Occupy(const Rect& slot);
  const std::vector<Ref<WidgetPart>>& Parts();
  void ForgetParts() { mKnowsParts = false; }

  void Describe(Fields& f) override;
  void OnCreate() override;
  void OnReparented(Ref<Node> previous, Keep keep) override;
  void OnChildrenChanged() override;
  void OnFieldsChanged() override;

 private:
  Vec2 Pivot() const { return mPivot.x < 0 ? Vec2(0.5f) : mPivot; }
  UiRect* ParentRect() const;
  bool IsArrangedBy(UiRect* parent) const;
  void LayOut(UiRect* parent, bool inactiveToo);
  void PlaceByAnchors(const Rect& parentArea);
  void MoveTo(Vec2 position);
  void Changed();

  Anchors mAnchors;
  Vec2 mAt{0.0f};
  Extent mExtent;
  Insets mMargins;
  Vec2 mPivot{kAuto};
  float mGrow = 0;

  Vec2 mSize{0.0f};
  /// Where the layout last put the node; any other position is someone else's doing.
  Vec2 mPlaced{0.0f};
  bool mIsPlaced = false;
  bool mIsMeasured = false;
  bool mIsLifted = false;
  Ref<Node> mHome;
  bool mKnowsParts = false;
  std::vector<Ref<WidgetPart>> mParts;
};

}  // namespace kestrow
