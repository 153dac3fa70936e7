// What a bullet does to the things that it touches.

#include <algorithm>
#include <limits>

#include "base/random.h"
#include "base/rounding.h"
#include "battle/bosses/vehicle.h"
#include "battle/enemies/ai/ai_types.h"
#include "battle/enemies/enemy.h"
#include "battle/session/game.h"
#include "battle/session/layers.h"
#include "battle/session/player/player.h"
#include "battle/session/stage/cover/be_shoot.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/guns/near_weapon_com.h"
#include "battle/weapons/projectiles/blast.h"
#include "battle/weapons/projectiles/bullet.h"
#include "battle/weapons/projectiles/bullet_com.h"
#include "core/log.h"
#include "engine/physics/rigid_body.h"

namespace kestrow {
namespace {

constexpr float kImpactLife = 3.f;
constexpr float kHoleLife = 10.f;
constexpr float kPush = 5.f;
constexpr float kRicochetScatter = 0.3f;
constexpr int kBombPartDamage = 1;

/// A whole number of degrees in [least, most), to either side.
float RandomTurn(int least, int most) {
  const bool isPositive = SharedRandom().Range(0, 10) < 5;
  const int degrees = SharedRandom().Range(least, most);
  return static_cast<float>(isPositive ? degrees : -degrees);
}

void Push(const Collider& collider, Vec3 direction) {
  // A level direction gives an impulse of 5 forwards and 5 upwards. Colliders without a body stay
  // put.
  if (const Ref<RigidBody> body = collider.GetComponent<RigidBody>()) body->AddImpulse((direction + kUp) * kPush);
}

bool IsEnemyBullet(const Node& object) { return object.Name().starts_with("Bullet_enemy"); }

template <class T>
bool AddOnce(std::vector<T>& list, const T& item) {
  if (std::ranges::count(list, item) > 0) return false;
  list.push_back(item);
  return true;
}

}  // namespace

// `enemy` is set only for the soldier's bullets. For an enemy's bullet the object is the soldier's
// node or the top node of whatever was struck.
Bullet::Touch Bullet::Resolve(const RaycastHit& hit) const {
  const Node& node = *hit.collider->GetNode();
  const Ref<Enemy> enemy = mIsOwnerPlayer ? node.GetComponentInParent<Enemy>() : nullptr;
  const Ref<Human> fighter = mIsOwnerPlayer ? Ref<Human>(enemy) : Ref<Human>(node.GetComponentInParent<Player>());
  return {hit, fighter ? fighter->GetNode() : node.Root(), enemy, Utils::GetMaterialType(node)};
}

void Bullet::OnTouchSth(const RaycastHit& hit) {
  const Touch touch = Resolve(hit);
  // `safe` may name a whole object or a single collider's node, such as the shield that `Ricochet`
  // stores.
  if (mIsOwnerPlayer && (touch.object == mLaunch.safe || hit.collider->GetNode() == mLaunch.safe)) return;
  // A machine's hull stands on the scenery's layer until its pilot is exposed, and its own guns fire past it.
  if (!mIsOwnerPlayer && mLaunch.owner && hit.collider->GetNode()->IsBelow(mLaunch.owner->GetNode())) return;

  if (!mLaunch.armorPiercer) {
    // A touch that was turned away makes no impact here, so the bullet is not freed and flies on.
    if (HitFun(touch)) Impact(touch);
    return;
  }
  // One enemy has many colliders but is hurt once per flight. He is listed only when the hit
  // counted, so after a touch on his shield his body can still be struck. Things without an enemy
  // are never listed, and each of their colliders takes a hit.
  if (std::ranges::count(mHitList, touch.enemy) == 0 && HitFun(touch) && touch.enemy) mHitList.push_back(touch.enemy);
  // An enemy's bullet is only turned aside: it leaves no mark, and costs the shot nothing.
  if (!IsEnemyBullet(*touch.object) && AddOnce(mHitEffectList, touch.object)) Impact(touch);
}

bool Bullet::HitFun(const Touch& touch) {
  const Ref<Collider> collider = touch.hit.collider;
  if (touch.enemy && !BodyKindOf(touch.enemy->Type).isGift) Refract(touch);

  // A shootable part takes the hit whatever its layer, and ends the matter before the rules of
  // either side are asked.
  if (const Ref<BeShoot> part = collider->GetComponent<BeShoot>()) {
    part->BeHitted(MakeStrike(touch), mLaunch.blindageAttack);
    CheckBulletBomb(touch, 0);
    return true;
  }
  if (!(mIsOwnerPlayer ? HitForPlayer(touch) : HitForEnemy(touch))) return false;
  // The hit may have removed the collider, so it is tested again before the push.
  if (collider && collider->GetNode()->Layer() == BattleLayers::Bunker) Push(*collider, Normalize(GetSpeed()));
  return true;
}

bool Bullet::HitForPlayer(const Touch& touch) {
  const Node& struck = *touch.hit.collider->GetNode();
  const bool isOnEnemyLayer = struck.Layer() == BattleLayers::Enemy;
  // Things on the enemy layer that belong to no enemy, such as vehicles and launcher rounds, skip
  // this test. Otherwise a round with an enemy bullet's name would be turned aside instead of set
  // off.
  if ((touch.enemy || !isOnEnemyLayer) && IsTurnedAway(touch)) return false;
  if (!isOnEnemyLayer) {
    CheckBulletBomb(touch, 0);
    return true;
  }

  Strike strike = MakeStrike(touch);
  const Ref<Vehicle> vehicle = touch.object->GetComponent<Vehicle>();
  // Read before the hit, because a knock-out reports the largest `int` as its damage and the
  // bullet bomb needs a real figure. An enemy with 120 left who is knocked out counts as 120; an
  // ordinary hit of 35 counts as 35.
  const int hpBefore = touch.enemy ? touch.enemy->CurHp : vehicle ? vehicle->CurHp : 0;
  strike.onDamage = {this, [this, touch, hpBefore](int damage) {
                       const bool isKnockOut = damage == std::numeric_limits<int>::max();
                       CheckBulletBomb(touch, isKnockOut ? hpBefore : damage);
                     }};
  if (touch.enemy) {
    const bool isHead = Utils::GetBodyType(struck.Name()) == BodyType::Head;
    strike.splitNum = mLaunch.splitNum;
    const bool kills = touch.enemy->BeHitted(strike);
    if (mLaunch.weapon) mLaunch.weapon->HittedEnemy(mLaunch.shot, isHead, kills ? 1 : 0);
  } else if (vehicle) {
    vehicle->BeHitted(strike);
  } else {
    // What is left on this layer is neither fighter nor vehicle, so it is treated as something
    // that can explode.
    SetOffOrdnance(*touch.object);
  }
  return true;
}

bool Bullet::HitForEnemy(const Touch& touch) {
  Collider& collider = *touch.hit.collider;
  if (collider.GetNode()->Layer() != BattleLayers::Player) return true;
  Player* soldier = Game::Soldier();
  // Only the soldier's colliders whose names start this way hurt him; others on his layer are
  // merely pushed. Every touch of an enemy's bullet counts as an impact, so the result is true
  // throughout.
  if (soldier && collider.GetNode()->Name().starts_with("Bip")) {
    soldier->BeHitted(&collider, *mLaunch.owner, mObjectsPassed, /*isBoomHurt=*/false);
  } else {
    Push(collider, Normalize(GetSpeed()));
  }
  return true;
}

bool Bullet::IsTurnedAway(const Touch& touch) {
  if (touch.hit.collider->GetNode()->Name().starts_with("dunpai")) {
    // A piercing bullet keeps its course through the shield, but this touch still does no damage.
    if (!mLaunch.armorPiercer) Ricochet(touch);
    return true;
  }
  if (!IsEnemyBullet(*touch.object)) return false;
  if (const Ref<BulletCom> other = touch.object->GetComponent<BulletCom>()) {
    Log::Info("打中了敌人的子弹 {}", touch.object->Name());
    // The enemy's bullet is sent on from where this one was last seen, with a random turn of 50 to
    // 119 degrees to either side. This one keeps its course.
    other->SetSpeed(mLastPos, Utils::GetLikeDirect(GetNode().Forward(), other->GetSpeed(), RandomTurn(50, 120)));
  }
  return true;
}

void Bullet::Ricochet(const Touch& touch) {
  const Ref<Node> shield = touch.hit.collider->GetNode();
  Vec3 axis = shield->Forward();
  // Shifts each component by up to 0.3, so that equal hits do not all leave alike.
  for (int i = 0; i < 3; ++i) axis[i] += SharedRandom().Range(-kRicochetScatter, kRicochetScatter);
  Vec3 direction = Utils::GetLikeDirect(GetSpeed(), axis, RandomTurn(90, 160));
  // However it was turned, it must not go on into whoever holds the shield.
  if (Dot(direction, touch.hit.normal) < 0.f) direction = glm::reflect(direction, touch.hit.normal);
  // The new path starts on the shield's surface, so without this the next hit test could strike
  // the shield again.
  mLaunch.safe = shield;
  SetSpeed(touch.hit.point, direction);
  // Must follow `SetSpeed`, which sets `mReboundPiercer`. `Impact` uses that up instead of freeing
  // the bullet, so the next thing struck ends the flight. In the other order the bullet would be
  // gone before it could turn.
  Impact(touch);
}

void Bullet::Refract(const Touch& touch) const {
  // With a count of 2, the first shot (0) asks for shot 1 and that one for shot 2, which asks for
  // no more.
  if (mLaunch.splitNum >= SoldierStats().BulletRefractionCount()) return;
  Events().Trigger(EventName::EVENT_SPLIT_SHOOT, mLaunch.splitNum + 1, mLaunch.owner, touch.object, mLaunch.weapon,
                   touch.hit.point);
}

Strike Bullet::MakeStrike(const Touch& touch) const {
  return {.owner = mLaunch.owner,
          .collider = touch.hit.collider,
          .forward = Normalize(GetSpeed()),
          .sounds = BattleSounds::Impacts(),
          .crossCent = IsSniperShot() ? 0 : mObjectsPassed,
          .isDrone = mLaunch.isDrone};
}

// The small explosion of the soldier's plain shots. Drone, sniper and refracted shots have none,
// and a piercing bullet has it only at its first object. A `hurt` of 0 shows and sounds the
// explosion but harms nobody.
void Bullet::CheckBulletBomb(const Touch& touch, int hurt) const {
  if (!mIsOwnerPlayer || mLaunch.isDrone || IsSniperShot() || mObjectsPassed > 0 || mLaunch.splitNum > 0) return;
  const PlayerProperty::BulletBombInfo bomb = SoldierStats().GetBulletBombInfo();
  if (!bomb.Enable) return;

  const Vec3 point = touch.hit.point;
  BoomSmallEffectCacheCache::Instance().Spawn(nullptr, "r:Effects/hitFXs/effectHitBoom08", kImpactLife,
                                              PlaceOnGround(point));
  // The fraction is cut off: 35 at 0.5 gives 17, while 1 at 0.5 gives 0 and so no blast.
  if (const int damage = TruncToInt(static_cast<float>(hurt) * bomb.DmgPercent); damage > 0) {
    const Blast blast{.point = point,
                      .radius = bomb.Radius,
                      .owner = mLaunch.owner,
                      .isBelong2Player = true,
                      .blindageAttack = kBombPartDamage,
                      .sparedLayer = BattleLayers::Player};
    Utils::BlastTargets targets = blast.Collect();
    // The enemy who was struck has already taken the bullet itself.
    std::erase_if(targets, [&](const Utils::CInfo& target) { return target.person == touch.enemy; });
    Utils::CheckHit(/*isPlayer=*/false, point, blast.owner, targets, blast.type, /*isDrone=*/false, damage);
  }
  BattleSounds::PlayExplosion(point);
}

void Bullet::Impact(const Touch& touch) {
  BattleSounds::PlayImpact(touch.surface, touch.hit.point);
  ShowImpact(touch);
  if (mLaunch.armorPiercer) {
    // A piercing bullet is not freed by what it strikes; it flies on until `Step` finds it out of
    // bounds.
    ++mObjectsPassed;
  } else if (!std::exchange(mReboundPiercer, false)) {
    Free();
  }
}

void Bullet::ShowImpact(const Touch& touch) const {
  ShowImpact(touch.surface, touch.hit.point);
  if (!touch.hit.collider || touch.surface == MaterialType::person || touch.surface == MaterialType::other) return;
  const Ref<Node> struck = touch.hit.collider->GetNode();
  // An unknown surface is reported but still gets its hole, though the other `ShowImpact` gives it
  // no dust.
  if (touch.surface == MaterialType::unknown)
    Log::Error("材质类型未知！{}  {}", struck->Name(), struck->Root()->Name());
  if (Game::IsVehicleStage() && struck->Root()->Layer() != BattleLayers::Enemy) return;
  // The hit is copied because the hole may be ready only after this bullet has gone.
  HittedEffectCache::Instance().Spawn(nullptr, kHoleLife, [struck, hit = touch.hit](Ref<HittedEffect> hole) {
    hole->StickTo(struck, hit.point, hit.normal);
  });
}

void Bullet::ShowImpact(MaterialType surface, Vec3 point) const {
  if (surface == MaterialType::other || surface == MaterialType::unknown) return;
  // The effect belongs to whoever fired: an enemy brings his own, the soldier's side that of the
  // gun or drone weapon now in use. If the owner has gone, nothing is shown.
  if (const Ref<Enemy> enemy = mLaunch.owner.As<Enemy>()) {
    EnemyHitEffectCache::Instance().Spawn(nullptr, enemy->GetCurrentHitFX(surface), kImpactLife, PlaceOnGround(point));
  } else if (const Ref<Player> soldier = mLaunch.owner.As<Player>()) {
    const auto& weapon = mLaunch.isDrone ? soldier->GetDroneWeaponData() : soldier->GetWeaponData();
    if (weapon)
      PlayerHitEffectCache::Instance().Spawn(nullptr, weapon->GetHitFX(surface), kImpactLife, PlaceOnGround(point));
  }
}

}  // namespace kestrow
