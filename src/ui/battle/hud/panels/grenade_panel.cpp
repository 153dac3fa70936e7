/*
 * Runs the grenade button and the markers that follow grenades which can be tapped. `mBoomSignDic`
 * holds one marker for each grenade; it is filled by `ShowClickBoom`, moved every late frame and
 * emptied by `EndFollowBoom` or `RemoveAllMarkers`. The first marker may also start a tutorial
 * step that stops the fight, so each way of removing a marker passes through `EndThrowBackGuide`,
 * which lets the fight go on.
 */
#include "ui/battle/hud/panels/grenade_panel.h"

#include "base/seam.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/player.h"
#include "battle/weapons/projectiles/boom.h"
#include "battle/weapons/utils.h"
#include "data/game_db.h"
#include "data/save/player_kv_proxy.h"

namespace kestrow {
namespace {

/// With this many grenades in hand, the icon bounces to invite a throw.
constexpr int kPlenty = 3;
constexpr float kBounceInterval = 1;
constexpr float kMarkerLift = 0.4f;
const Vec2 kGuideHandOffset{0, 126};

int GrenadesHeld() { return Game::Soldier() ? Game::Soldier()->BoomNum() : 0; }

// Every call with `true` needs a later one with `false`, or the enemies never shoot again. Soldier
// and stage are checked because the release may come when they are gone.
void HoldTheFight(bool hold) {
  if (Player* soldier = Game::Soldier()) soldier->GuideNoHert = hold;
  if (GamePlay* stage = Game::Stage()) stage->SetAICanShoot(!hold);
  hold ? Boom::StopAllBoom() : Boom::SetAllBoomGoOn();
}

}  // namespace

KESTROW_COMPONENT(GrenadePanel);

void GrenadePanel::OnCreate() { BoomButton->OnClick.Add(this, &GrenadePanel::OnClickBoom); }

void GrenadePanel::OnDisable() {
  HudPanel::OnDisable();
  // This also ends a running tutorial step, so the fight is not left on hold.
  RemoveAllMarkers();
}

void GrenadePanel::OnClickBoom() {
  if (Player* soldier = Game::Soldier()) soldier->ThrowBoom();
}

void GrenadePanel::UpdateBoomNum(bool isAddition) {
  BoomNum->SetText(fmt::format("x{}", GrenadesHeld()));
  if (isAddition) {
    BoomIcon->Play();
  } else if (GrenadesHeld() < kPlenty) {
    BoomIcon->Stop();
    // Stopping in the middle of a bounce would leave the icon at an odd size.
    BoomIcon.GetNode()->SetLocalScale(kOne);
  }
  // Keeps a single loop alive. Going from 2 grenades to 3 plays the icon at once and then every
  // second; going back to 2 stops it, and the new loop ends immediately.
  StopRoutine(mBounce);
  mBounce = StartRoutine(DelayJump());
}

Routine GrenadePanel::DelayJump() {
  while (GrenadesHeld() >= kPlenty) {
    co_await Seconds(kBounceInterval);
    BoomIcon->Play();
  }
}

void GrenadePanel::UpdateBoomMask(float value, float maximum) {
  // 3 of 12 fills a quarter; a maximum of zero gives an empty mask instead of a division by zero.
  BoomMask->SetFillAmount(maximum > 0 ? value / maximum : 0);
}

void GrenadePanel::ShowClickBoom(Node& grenade, Action onTap) {
  if (const Ref<Boom> boom = grenade.GetComponent<Boom>()) boom->SetSignFollow();
  Ref<Node>& entry = mBoomSignDic[&grenade];
  if (!entry) entry = BoomClick->Clone(BoomClick->Parent());
  // A copy, because `entry` refers into the map and may be erased before the tap comes.
  const Ref<Node> marker = entry;
  marker->SetActive(true);
  Place(*marker, grenade);

  Signal<>& onClick = marker->GetComponent<Button>()->OnClick;
  // A marker is reused when the same grenade is shown again, and would otherwise run the old
  // action as well.
  onClick.Clear();
  onClick.Add(this, [this, marker, onTap] {
    onTap();
    // If `onTap` has removed the marker already, the step is over and this does nothing.
    EndThrowBackGuide(marker);
  });
  TryBeginThrowBackGuide(marker);
}

void GrenadePanel::OnLateFrame() {
  if (Game::IsPaused()) return;
  for (const auto& [grenade, marker] : mBoomSignDic) {
    if (grenade && marker) Place(*marker, *grenade);
  }
}

// A marker never leaves the screen, where it could not be tapped. The tutorial may have lifted it out of its layer.
void GrenadePanel::Place(Node& marker, const Node& grenade) const {
  const Ref<Node> layer = BoomClick->Parent();
  // In a layer of 1000 by 600, a marker of 100 by 100 may move 450 sideways and 250 up or down
  // from the middle, so a point at (700, -100) becomes (450, -100).
  const Vec2 reach = (layer->GetComponent<UiRect>()->Size() - marker.GetComponent<UiRect>()->Size()) * 0.5f;
  const Vec2 point = Utils::World2ScreenPos(grenade.Position() + kUp * kMarkerLift);
  marker.SetPosition(layer->TransformPoint(Vec3(glm::clamp(point, -reach, reach), 0)));
}

void GrenadePanel::EndFollowBoom(Node& grenade) {
  if (const auto entry = mBoomSignDic.extract(&grenade)) RemoveMarker(entry.mapped());
}

void GrenadePanel::RemoveAllMarkers() {
  // The map is emptied before the loop, so nothing called from it can change what is being walked
  // through.
  for (const auto& [grenade, marker] : std::exchange(mBoomSignDic, {})) RemoveMarker(marker);
}

void GrenadePanel::RemoveMarker(const Ref<Node>& marker) {
  // The overlay must give the marker back before it is destroyed.
  EndThrowBackGuide(marker);
  if (marker) marker->Destroy();
}

void GrenadePanel::TryBeginThrowBackGuide(const Ref<Node>& marker) {
  PlayerKVProxy& store = *DB().PlayerKVProxy;
  if (store.HasFlag(KVKey::IsFirstThrowBoom) || Game::Stage()->IsAllEnemySpawnedAndDead() || Game::Soldier()->Dead)
    return;
  // Set before the step is shown, so it is explained only once, even if the step is cut short.
  store.SetFlag(KVKey::IsFirstThrowBoom);
  HoldTheFight(true);
  // Must come before `ShowGuide`, which may lift the marker out of the parent remembered here.
  mExplainedMarker = GuideTarget::Remember(marker);

  GuideOptions options;
  options.handOffset = kGuideHandOffset;
  options.handRotation = GuideHandRotation::TopToBottom;
  Seam<GuideOverlay>::Get().ShowGuide(GuideType::ThrowBoom, 1, {marker}, options);
}

void GrenadePanel::EndThrowBackGuide(const Ref<Node>& marker) {
  if (!mExplainedMarker || mExplainedMarker->node != marker) return;
  // Forgotten first, so a second call for the same marker returns above and the fight is released
  // only once.
  const GuideTarget target = *std::exchange(mExplainedMarker, std::nullopt);
  HoldTheFight(false);
  if (GuideOverlay* overlay = Seam<GuideOverlay>::Find()) overlay->RestoreTarget({target});
}

}  // namespace kestrow
