#pragma once

#include <map>
#include <optional>

#include "data/guide/guide_overlay.h"
#include "engine/anim/clip_player.h"
#include "ui/battle/hud/panels/hud_panel.h"

namespace kestrow {

/// The grenade button, and the markers over enemy grenades that throw them back when tapped. The first marker that a
/// player ever sees stops the fight and is explained.
class GrenadePanel : public HudPanel {
 public:
  void UpdateBoomNum(bool isAddition);
  void UpdateBoomMask(float value, float maximum);

  void ShowClickBoom(Node& grenade, Action onTap);
  void EndFollowBoom(Node& grenade);
  void RemoveAllMarkers();

  Widget<Button> BoomButton{this, "Boom"};

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  void OnDisable() override;
  void OnClickBoom();
  Routine DelayJump();

  void Place(Node& marker, const Node& grenade) const;
  void RemoveMarker(const Ref<Node>& marker);
  void TryBeginThrowBackGuide(const Ref<Node>& marker);
  /// Does nothing unless that marker is being explained.
  void EndThrowBackGuide(const Ref<Node>& marker);

  Widget<Text> BoomNum{this, "Boom/num"};
  Widget<ClipPlayer> BoomIcon{this, "Boom/icon"};
  Widget<Image> BoomMask{this, "BoomMask"};
  Widget<Node> BoomClick{this, "BoomClick"};

  /// From each grenade to its marker.
  std::map<Ref<Node>, Ref<Node>> mBoomSignDic;
  std::optional<GuideTarget> mExplainedMarker;
  RoutineHandle mBounce;
};

}  // namespace kestrow
