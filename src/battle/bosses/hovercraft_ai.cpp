#include "battle/bosses/hovercraft_ai.h"

#include <algorithm>

#include "battle/bosses/machine_parts.h"
#include "battle/enemies/enemy.h"
#include "battle/session/stage/cover/shlter_be_shoot.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/effect_pools.h"
#include "battle/weapons/utils.h"
#include "engine/anim/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

using namespace ai_key;

constexpr float kSinkTime = 1.3f, kWreckFireLife = 3;
const Vec3 kGrenadeLift{0, 0.5f, 0};
const Vec3 kRobotSpacing{0.5f, 0, 0}, kRobotRise{0, 1.5f, 0};
constexpr float kRobotUpSpeed = 2.5f;
/// A grenade of a machine bursts where it lands.
constexpr int kBurstsOnLanding = -1;

}  // namespace

struct AIHovercraft::Variant {
  std::string_view type;
  bool hasGuns, throwsLeft, throwsRight;
};

const AIHovercraft::Variant& AIHovercraft::GetVariant() const {
  static constexpr Variant kVariants[] = {{"hovercraftL", true, true, false},
                                          {"hovercraftR", true, false, true},
                                          {"hovercraftLN", false, true, false},
                                          {"hovercraftRN", false, false, true},
                                          {"hovercraftLR", true, true, true}};
  // The last, which has everything, also stands for any other type.
  return *std::ranges::find(kVariants, std::end(kVariants) - 1, mType, &Variant::type);
}

AIHovercraft::Kind AIHovercraft::KindOf(const Mount& mount) {
  if (mount.part == "l_01") return Kind::LeftThrower;
  if (mount.part == "r_01") return Kind::RightThrower;
  return Kind::Gun;
}

int AIHovercraft::RowOf(Kind kind) const {
  const Variant& variant = GetVariant();
  switch (kind) {
    case Kind::Gun: return 0;
    case Kind::LeftThrower: return variant.hasGuns ? 1 : 0;
    case Kind::RightThrower: return variant.hasGuns ? (variant.throwsLeft ? 2 : 1) : 0;
  }
  return 0;
}

int AIHovercraft::ModelOf(Kind kind) const {
  const Variant& variant = GetVariant();
  switch (kind) {
    case Kind::Gun: return 0;
    case Kind::LeftThrower: return variant.hasGuns ? 1 : 0;
    // Without the left thrower it borrows the guns' weapon, and the row's second weapon is never shown.
    case Kind::RightThrower: return variant.throwsLeft ? (variant.hasGuns ? 2 : 1) : 0;
  }
  return 0;
}

void AIHovercraft::Init() {
  ShipBossAI::Init();
  mAni = GetNode()->GetComponent<Animator>();
  // Those with no guns call their crew before their first volley.
  if (!GetVariant().hasGuns) Set("fireIndex", 2);
}

std::vector<BossAI::Mount> AIHovercraft::FindMounts() const {
  const Variant& variant = GetVariant();
  std::vector<const char*> names;
  if (variant.hasGuns) names.insert(names.end(), {"l_02", "r_02"});
  if (variant.throwsLeft) names.push_back("l_01");
  if (variant.throwsRight) names.push_back("r_01");

  std::vector<Mount> mounts;
  for (const char* name : names) {
    const Ref<Node> mount = GetNode()->FindDescendant(name);
    Ref<Animator> animator;
    if (mount) {
      animator = mount->Parent() ? mount->Parent()->GetComponent<Animator>() : nullptr;
      if (!animator) animator = mount->GetComponent<Animator>();
    }
    Mount entry{name, mount ? mount->Find("fp") : nullptr, animator};
    entry.weapon = ModelOf(KindOf(entry));
    mounts.push_back(entry);
  }
  return mounts;
}

bt::NodePtr AIHovercraft::CreateBehaviourTree() {
  using enum Interrupt;
  const auto engage = [this] {
    ChangeWeaponTrans();
    SetFireState(kReload);
    SaveState(kFight);
  };
  return Prioritize({Freeze, Death, Hurt},
                    bt::Selector(When(kEnemyState, kFind, Hold(engage)), When(kEnemyState, kFight, FireAIN())));
}

const EnemyWeaponData* AIHovercraft::GetWeaponData() const { return mWeapons.at(RowOf(KindOf(ActiveMount()))); }

void AIHovercraft::ChangeWeaponTrans() {
  if (mIsDying) return;
  if (std::ranges::all_of(Mounts(), &Mount::isBroken)) return Set(kBlood, 0);
  BossAI::ChangeWeaponTrans();
  CountChoice();
}

void AIHovercraft::UpdateEnemyState() {
  // It has no second stage: the frame's check of its HP is left out.
  EnemyPersonAI::UpdateEnemyState();
  Announce(FocusPoint());
}

void AIHovercraft::Shoot() {
  switch (KindOf(ActiveMount())) {
    case Kind::Gun: return FireGuns();
    case Kind::LeftThrower: return ThrowGrenade();
    case Kind::RightThrower: return ThrowRobots();
  }
}

void AIHovercraft::FireGuns() {
  // Off screen the guns keep their rhythm but hold their fire.
  if (!mIsInFOV) return;
  const size_t active = static_cast<size_t>(&ActiveMount() - Mounts().data());
  mEnemy->Fire();
  // The next shot comes from the other gun, while it is whole.
  for (size_t index = 0; index < Mounts().size(); ++index) {
    const Mount& other = Mounts()[index];
    if (index != active && KindOf(other) == Kind::Gun && !other.isBroken) return UseMount(index);
  }
}

void AIHovercraft::ThrowGrenade() {
  const Ref<Node> point = ActiveMount().point;
  const Vec3 from = (point ? point->Position() : mEnemy->Position()) + kGrenadeLift;
  mEnemy->PersonThrow(from - mEnemy->Position(), 0, kBurstsOnLanding);
}

void AIHovercraft::ThrowRobots() {
  const Ref<Node> point = ActiveMount().point;
  const Vec3 from = point ? point->Position() : mEnemy->Position();
  for (const Vec3& offset : {-kRobotSpacing, kRobotSpacing})
    mEnemy->ThrowWallE(from + offset, kRobotRise, kRobotUpSpeed);
}

Routine AIHovercraft::Perish() {
  KillCrew();
  const Ref<Node> node = GetNode();
  for (const auto& part : node->GetComponentsInChildren<ShlterBeShoot>()) {
    if (part->SetBroken()) BattleSounds::PlayExplosion(part->GetNode()->Position());
  }
  if (mAni) mAni->SetTrigger("dead");
  MachineParts::Show(node, "smoke", false);
  // The hull breaks loose and goes down, and the wreck burns where it was. On the move the hull is left to the water
  // under it and thrown clear of the soldier's view, as other wrecks are.
  if (const Ref<Node> hull = node->FindDescendant("chuanti"); hull && !Utils::CheckBindGround(hull, true)) {
    hull->GetOrAddComponent<RigidBody>();
  }
  CarDieEffectCacheCache::Instance().Spawn(
      mEnemy->GetNode(), kWreckFireLife,
      {this, [](Ref<EffectBase> fire) { Utils::CheckBindGroundNoRigid(fire->GetNode()); }});
  co_await Seconds(kSinkTime);

  MachineParts::Show(node, "die", true);
  mEnemy->Dead();
  Utils::CheckBindGroundNoRigid(node);
  BattleSounds::PlayExplosion(node->Position());
  MachineParts::Show(node, "AimBody", false);
}

}  // namespace kestrow
