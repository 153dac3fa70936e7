#pragma once

#include "core/events/event_manager.h"
#include "engine/ui/widgets.h"

namespace kestrow {

/// A compact panel of the soldier's health, rounds, grenades and bullet time, which grows while he aims. A layout may
/// include it, as "Builds/gameplay/playerinfo"; whoever does feeds it.
class BattlePlayerInfoView : public View {
 public:
  /// Starts to follow the camera, hidden.
  void Init();
  void Exit() { Events().Unregister(Handlers()); }

  void SetGrenadeNum(int count);
  /// Every hundred fills one more bar.
  void SetBulletTimeProgress(int progress);

  Widget<Node> PlayerInfoObj{this, "PlayerInfoObj"};
  Widget<Slider> HpSlider{this, "HpSlider"};
  Widget<Image> HpImage{this, "HpSlider/Fill"};
  Widget<Text> HpText{this, "HpText"};
  Widget<Text> CurBulletText{this, "CurBulletText"};
  Widget<Text> TotalBulletText{this, "TotalBulletText"};
  Widget<Text> GrenadeText{this, "GrenadeText"};
  Widgets<Slider> BulletTimeSliderList{this, "BulletTime", 4};

 private:
  EventTable Handlers();
  void OnTakeAim();
  void OnCancelTakeAim() { PlayerInfoObj->SetLocalScale(kOne); }
};

}  // namespace kestrow
