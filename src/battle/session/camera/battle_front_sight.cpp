/*
 * Draws the crosshair and works out where the weapon points. Events drive it: a weapon change
 * picks the shape, taking aim fades it in, a change of spread resizes it, a hit flashes a marker,
 * and a shot becomes a list of directions sent on as EVENT_HIT. In the late frame the shape is
 * shifted against the camera's shake and blended toward red or white. The aim ray is static and
 * needs no crosshair; it keeps the person it rests on in a service, so that a new person can be
 * told from the same one.
 */
#include "battle/session/camera/battle_front_sight.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "battle/bosses/enemy_vehicle_ai.h"
#include "battle/enemies/ai/enemy_person_ai.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/session/game.h"
#include "battle/session/layers.h"
#include "battle/session/player/player.h"
#include "battle/weapons/utils.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/device/application.h"
#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/ui_rect.h"

namespace kestrow {

KESTROW_COMPONENT(BattleFrontSight);

namespace {

constexpr float kAimRange = 50.f;
constexpr float kTurnRedTime = 0.2f;
constexpr float kFadeTime = 1.f;
// Fades stop just above zero; what finally hides the shape or the warning is switching its node
// off afterwards.
constexpr float kFaded = 0.01f;
/// The size of a shape with no spread.
constexpr float kTightSize = 100.f;
constexpr Color kRed{1.f, 0.f, 0.f, 1.f};

/// The person whom the aim ray rests on.
struct AimedPerson {
  // The GUID of a living person, 0 for a dead one, -1 for nobody.
  int id = -1;
};

void LeavePerson() {
  // The id is cleared before the events go out, so a second call in a row announces nothing. A
  // dead person's 0 still counts as somebody being left.
  if (std::exchange(Service<AimedPerson>().id, -1) < 0) return;
  BuffEventCenter::Trigger(BuffEvent::EVENT_AIM_TARGET_END);
  Events().Trigger(EventName::EVENT_AIM_TARGET_END);
}

/// How far from the middle of the canvas a direction is drawn that is this many degrees off the view.
float GetAcuracyDirection(float degrees) {
  // The view is tilted about the camera's right axis, so the offset shows up in the screen's y.
  // The sign is dropped here; FollowShake puts it back.
  const Node& eye = *Camera::Main()->GetNode();
  return std::abs(Utils::World2ScreenPos(eye.Position() + AngleAxis(degrees, eye.Right()) * eye.Forward()).y);
}

void Tint(Node& group, const Color& color) {
  for (const Ref<Node>& child : group.Children()) {
    if (const Ref<Image> image = child->GetComponentInChildren<Image>(Search::InactiveToo)) image->SetColor(color);
  }
}

Tween Fade(const Ref<CanvasGroup>& shape, float to) {
  // Two tweens on one shape would both write its alpha. The new one starts from the present alpha,
  // so an interrupted fade turns round without a jump.
  Tween::KillAll(shape);
  return Tween::Value(shape, shape->Alpha(), to, kFadeTime, [shape](float alpha) { shape->SetAlpha(alpha); });
}

}  // namespace

Vec3 BattleFrontSight::GetAimDirect() {
  const Node& eye = *Camera::Main()->GetNode();
  const Vec3 shake = eye.LocalEuler();
  return AngleAxis(-shake.y, kRight) * (AngleAxis(-shake.x, kUp) * eye.Forward());
}

Vec3 BattleFrontSight::GetRandomDirection(const Vec3& direction, float accuracy) {
  // `direction` must not point straight up or down, where this cross product is zero. The signs of
  // the two axes do not matter, because both random ranges are symmetric.
  const Vec3 right = Normalize(Cross(kUp, direction));
  const Vec3 up = Normalize(Cross(right, direction));
  const float pitch = SharedRandom().Range(-accuracy, accuracy);
  // Limits the second turn to what the first leaves of the circle: with an accuracy of 5 and a
  // pitch of 3, the chord is 4. Without it the shots would fill a square. The max keeps rounding
  // from giving sqrt a negative number.
  const float chord = std::sqrt(std::max(accuracy * accuracy - pitch * pitch, 0.f));
  return AngleAxis(SharedRandom().Range(-chord, chord), up) * (AngleAxis(pitch, right) * direction);
}

BattleFrontSight::Aim BattleFrontSight::CheckEnemyRay() {
  Aim aim;
  aim.direct = GetAimDirect();
  const auto hit = Physics::Raycast(Camera::Main()->GetNode()->Position(), aim.direct, kAimRange,
                                    LayerMask::Only(BattleLayers::AimBody));
  if (!hit) {
    LeavePerson();
    return aim;
  }

  // From here on something was hit, so the id is 0 unless a living owner is found below.
  aim.id = 0;
  const Ref<Node> owner = hit->collider->GetNode()->Parent();
  if (!owner) return aim;
  Ref<EnemyPersonAI> person = owner->GetComponent<EnemyPersonAI>();
  // The person may sit one or two levels above the collider, but a vehicle is looked for on the
  // first level alone.
  if (!person && owner->Parent()) person = owner->Parent()->GetComponent<EnemyPersonAI>();
  if (!person) {
    // A living vehicle gives its id, while `target` and `isEnemy` stay unset.
    if (const auto vehicle = owner->GetComponent<EnemyVehicleAI>(); vehicle && !vehicle->IsDead())
      aim.id = vehicle->GUID;
    return aim;
  }

  aim.isEnemy = true;
  aim.target = person->GetNode();
  if (!person->IsDead()) aim.id = person->GUID;
  // When the person under the ray dies, his id changes from the GUID to 0, so this counts as
  // leaving one target and coming onto another.
  if (aim.id != Service<AimedPerson>().id) {
    LeavePerson();
    BuffEventCenter::Trigger(BuffEvent::EVENT_AIM_TARGET_BEGIN);
    Service<AimedPerson>().id = aim.id;
  }
  // Unlike the buff event, this is sent on each call that finds a person. CameraManager heeds it
  // in the near view alone, so the repeat lets its slower turning begin even if the ray was
  // already on him.
  Events().Trigger(EventName::EVENT_AIM_TARGET_BEGIN, owner);
  return aim;
}

// Registering and unregistering both build this table, so an entry added here is also removed.
EventTable BattleFrontSight::Handlers() {
  using Self = BattleFrontSight;
  return {{EventName::EVENT_FIRE, {this, &Self::onFire}},
          {EventName::EVENT_CHANGE_ACCURACY, {this, &Self::onChangeAccuracy}},
          {EventName::EVENT_READY_FIRE, {this, &Self::onReadyFire}},
          {EventName::EVENT_STOP_FIRE, {this, &Self::onStopFire}},
          {EventName::EVENT_N_CAMERA, {this, &Self::OnTakeAim}},
          {EventName::EVENT_F_CAMERA, {this, &Self::OnCancelTakeAim}},
          {EventName::EVENT_WEAPON_RELOAD_START, {this, &Self::OnCancelTakeAim}},
          {EventName::EVENT_WEAPON_RELOAD_END, {this, &Self::onReloadEnd}},
          {EventName::EVENT_CHANGE_WEAPON, {this, &Self::onChangeWeapon}},
          {EventName::EVENT_BULLET_HIT, {this, &Self::onHitEnemy}},
          {EventName::EVENT_BE_HITTED, {this, &Self::OnBeHitted}}};
}

void BattleFrontSight::OnEnable() { Events().Register(Handlers()); }
void BattleFrontSight::OnDisable() { Events().Unregister(Handlers()); }

void BattleFrontSight::onFire(float spread, int bulletCount) {
  const Vec3 aim = Normalize(GetAimDirect());
  std::vector<Vec3> directions;
  for (int i = 0; i < bulletCount; ++i) directions.push_back(GetRandomDirection(aim, spread));
  // The unscattered aim goes last, so 8 bullets send 9 directions.
  directions.push_back(aim);
  Events().Trigger(EventName::EVENT_HIT, directions);
}

void BattleFrontSight::onChangeAccuracy(float spread) {
  if (!mCurrentSign || !Camera::Main()) return;
  // The spread reaches to both sides of the middle, hence the doubling: an offset of 30 gives a
  // size of 160.
  mCurrentSign->GetNode()->Find("sign")->GetComponent<UiRect>()->SetSize(
      Vec2(2.f * GetAcuracyDirection(spread) + kTightSize));
}

void BattleFrontSight::onChangeWeapon(const std::shared_ptr<WeaponProperty>& weapon) {
  mCurrentWP = weapon;
  // The old shape vanishes without a fade. A weapon type not listed below keeps the previous
  // shape, which OnTakeAim then shows again.
  if (mCurrentSign) mCurrentSign->GetNode()->SetActive(false);
  switch (weapon->WeaponType) {
    case WeaponType::AssaultRifle:
    case WeaponType::SubmachineGun: mCurrentSign = mAssAndSub; break;
    case WeaponType::MachineGun: mCurrentSign = mMachineGun; break;
    case WeaponType::Shotgun: mCurrentSign = mShotgun; break;
    case WeaponType::SniperRifle: mCurrentSign = mSniperRifle; break;
    case WeaponType::GrenadeLauncher: mCurrentSign = mGrenadeLauncher; break;
    default: break;
  }
  if (mIsInAim) OnTakeAim();
}

void BattleFrontSight::OnTakeAim() {
  // Set before the check, so that an aim taken before the first weapon arrives is made up for in
  // onChangeWeapon.
  mIsInAim = true;
  if (!mCurrentSign) return;
  mCurrentSign->GetNode()->SetActive(true);
  Fade(mCurrentSign, 1.f);
}

void BattleFrontSight::OnCancelTakeAim() {
  mIsInAim = false;
  // The callback holds its own reference, because mCurrentSign may name another shape by the time
  // the fade ends.
  if (const Ref<CanvasGroup> shape = mCurrentSign) {
    Fade(shape, kFaded).OnComplete([shape] { shape->GetNode()->SetActive(false); });
  }
  mEffect.SetActive(false);
}

void BattleFrontSight::onReloadEnd() {
  // The start of the reload cleared mIsInAim, so the soldier's state decides whether the crosshair
  // comes back.
  if (Game::Soldier() && Game::Soldier()->GetPersonState() == PersonState::OutFire) OnTakeAim();
}

void BattleFrontSight::onHitEnemy(Ref<Node> hit) {
  // The search begins at the second character: "Bip001 Head" counts as a head, a node named just
  // "Head" does not.
  const bool isHead = hit && hit->Name().find("Head", 1) != std::string::npos;
  Tint(*mEffect, isHead ? kRed : kWhite);
  mEffect->SetLocalEuler({0.f, 0.f, SharedRandom().Range(-15.f, 15.f)});
  mEffect.SetActive(true);
  for (const Ref<ClipPlayer>& flash : mEffect->GetComponentsInChildren<ClipPlayer>()) flash->Play();

  const Player* soldier = Game::Soldier();
  if (!mCurrentWP || !soldier) return;
  // Hits in quick succession stretch the marker.
  const float interval = mCurrentWP->GetShootInterval(soldier->CurHp, soldier->MaxHp);
  const float pause = Time::Now() - std::exchange(mLastHitTime, Time::Now());
  // With an interval of 0.1 s, a hit after 0.15 s adds 1, and one after 0.5 s takes 5 off, down to
  // 0 at the least. The stretch below peaks at an intensity of 20, but the count may climb
  // further, so a long burst takes longer to wear off.
  mHitIntensity = pause < 2.f * interval ? mHitIntensity + 1.f : std::max(mHitIntensity - pause / interval, 0.f);
  for (const Ref<Node>& stroke : mEffect->Children()) {
    stroke->SetLocalScale({1.f, std::min(1.f + 0.025f * mHitIntensity, 1.5f), 1.f});
  }
}

void BattleFrontSight::OnBeHitted() {
  const Ref<Node> node = GetNode()->Parent() ? GetNode()->Parent()->Find("tishi/lowh1") : nullptr;
  if (!node) return;
  const Ref<Image> warning = node->GetComponent<Image>();
  node->SetActive(true);
  // A new hit restarts the warning at full strength instead of competing with the running fade.
  Tween::KillAll(warning);
  Tween::Value(warning, 1.f, kFaded, kFadeTime, [warning](float alpha) {
    warning->SetAlpha(alpha);
  }).OnComplete([node] { node->SetActive(false); });
}

void BattleFrontSight::OnLateFrame() {
  if (Game::IsPaused() || !Camera::Main()) return;
  FollowShake();
  BlendColor();
}

/// Stays over the true aim while the shots shake the camera.
void BattleFrontSight::FollowShake() {
  const Vec3 shake = Camera::Main()->GetNode()->LocalEuler();
  // Euler angles may come as 359 for -1; DeltaAngle gives the sign of the shorter way round.
  const auto shift = [](float degrees) {
    return std::copysign(GetAcuracyDirection(degrees), DeltaAngle(0.f, degrees));
  };
  Node& node = *GetNode();
  node.SetLocalEuler({0.f, 0.f, -shake.z});
  // Starting from the middle of the screen each time keeps the shifts from adding up over the
  // frames.
  node.SetPosition(Canvas::ScreenToWorld(Vec2(Screen::Size()) * 0.5f));
  node.SetLocalPosition(node.LocalPosition() + Vec3(-shift(shake.y), shift(shake.x), 0.f));
}

void BattleFrontSight::BlendColor() {
  const float goal = mIsChangeRed ? kTurnRedTime : 0.f;
  // mRedTime runs between 0 and kTurnRedTime, and 0.1 s means half red. Stopping at the goal sends
  // the buff event once per finished blend; the equality tests rely on MoveTowards landing exactly
  // on it.
  if (mRedTime == goal) return;
  mRedTime = MoveTowards(mRedTime, goal, Time::Delta());
  if (mCurrentSign) Tint(*mCurrentSign->GetNode()->Find("sign"), Lerp(kWhite, kRed, mRedTime / kTurnRedTime));
  if (mRedTime != goal) return;
  BuffEventCenter::Trigger(mIsChangeRed ? BuffEvent::EVENT_ENTER_SHOOT_STATE : BuffEvent::EVENT_EXIT_SHOOT_STATE);
}

}  // namespace kestrow
