#pragma once

#include "core/windows/ui_behavior.h"
#include "data/guide/guide_overlay.h"
#include "engine/ui/widgets.h"

namespace kestrow {

KESTROW_ENUM_NAMES(GuideType, Train, Equip, Compose, Perks, FangZhi, ThrowBoom, Chapter1Dead, GetStrong, Activity, Skin,
                   Chip, Material, ChipCompose, NewTask, OpenChest)

/// A picture that goes with one step.
struct GuideTipMap {
  void Describe(Fields& f);

  GuideType Type{};
  int Step = 0;
  Ref<Node> Tip;
};

/// What is said at one step, and how far down the screen, as a share of its height.
struct GuideTalkMap {
  void Describe(Fields& f);

  GuideType Type{};
  int Step = 0;
  std::string LanguageKey;
  float PositionYScale = 0;
};

/// The view of the tutorial overlay. Fields: the lists `Tips` and `Talks`.
class GuideBhvr : public UIBehavior {
 public:
  void Describe(Fields& f) override;

  /// A forced step lifts its targets above the background; `onBackground` hears of taps beside them.
  void SetForced(bool isForced, const std::vector<Ref<Node>>& targets, Action onBackground);
  /// The hand stays on its target when that moves. Without a target there is no hand, but a hint to tap the screen.
  void ShowHand(Ref<Node> target, Vec2 offset, GuideHandRotation rotation);
  void ShowTip(GuideType type, int step);
  void ShowTalk(GuideType type, int step);
  /// Runs `giveUp` unless the target can be tapped within a second.
  Routine AwaitUsable(Ref<Node> target, Action giveUp);
  /// Takes away the stand-ins of the lifted targets, before the targets are put back.
  void ReleasePlaces();

  std::vector<GuideTipMap> TipMaps;
  std::vector<GuideTalkMap> TalkMaps;

 private:
  void OnLateFrame() override { PlaceHand(); }
  void OnDestroy() override { ReleasePlaces(); }
  void PlaceHand();
  /// A target that its parent's row or column places leaves a stand-in of its size, so that what is around it stays
  /// where it was while the target is lifted.
  void KeepPlace(const Ref<Node>& target);

  Widget<kestrow::CanvasGroup> CanvasGroup{this, ""};
  Widget<Button> BgRect{this, "BgRect"};
  Widget<Node> TargetBox{this, "TargetBox"};
  Widget<Node> HandBox{this, "HandBox"};
  Widget<UiRect> TalkRoot{this, "TalkRoot"};
  Widget<Text> TalkText{this, "TalkText"};
  Widget<Node> ClickTip{this, "ClickTip"};

  Ref<UiRect> mHandTarget;
  Vec2 mHandOffset{0};
  std::vector<Ref<Node>> mPlaces;
};

}  // namespace kestrow
