#include "base/random.h"
#include "battle/session/actors/human.h"
#include "battle/session/health_bar_single_manager.h"
#include "battle/weapons/guns/drone.h"
#include "battle/weapons/guns/near_weapon_com.h"
#include "battle/weapons/projectiles/boom.h"
#include "battle/weapons/utils.h"
#include "engine/scene/engine.h"
#include "ui/battle/hud/panels/hud_panel.h"

namespace kestrow {
namespace {

constexpr char kChest[] = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1";
constexpr float kSplitHeading = 10;
constexpr float kSplitNearest = 1;
constexpr float kSplitFarthest = 3;
constexpr float kSplitUpSpeed = 3;

Vec3 AimPointOf(const Node& enemy) {
  Ref<Node> part = enemy.Find(kChest);
  if (!part) part = enemy.FindDescendant("AimBody");
  return part ? part->Position() : enemy.Position();
}

/// Turns the events of three skills into new projectiles: a bullet that goes on to another enemy, a grenade that bursts
/// into smaller ones, and a rebound.
class SkillShotRelay : public HudPanel {
  EventTable Handlers() override {
    return {{EventName::EVENT_SPLIT_SHOOT, {this, &SkillShotRelay::onSplitShoot}},
            {EventName::EVENT_SPLIT_BOOM, {this, &SkillShotRelay::onSplitBoom}},
            {EventName::EVENT_REBOUND_SHOOT, {this, &SkillShotRelay::onReboundShoot}}};
  }

  void onSplitShoot(int splitNum, Ref<Human>, Ref<Node> hitEnemy, Ref<NearWeaponCom> weapon, Vec3 position) {
    if (!weapon || HealthBarSingleManager::GetEnemyNum() < 2) return;
    std::vector<Ref<Node>> others;
    for (const auto& [id, bar] : HealthBarSingleManager::Instance()->healthDic()) {
      if (bar && !bar->isDead && bar->mTarget && bar->mTarget != hitEnemy) others.push_back(bar->mTarget);
    }
    if (others.empty()) return;
    const Node& next = *others.at(static_cast<size_t>(Utils::RandomRange(0, static_cast<int>(others.size()))));
    weapon->CreateBullet(position, Normalize(AimPointOf(next) - position), hitEnemy, splitNum);
  }

  void onSplitBoom(int count, Ref<Human> owner, Vec3 position) {
    const auto scatter = [position](Boom& grenade) {
      Random& random = SharedRandom();
      const Vec3 heading{random.Range(-kSplitHeading, kSplitHeading), 0, random.Range(-kSplitHeading, kSplitHeading)};
      const Vec3 target = position + Normalize(heading) * random.Range(kSplitNearest, kSplitFarthest);
      grenade.StartThrow({.fromPos = position, .targetPos = target, .ySpeed = kSplitUpSpeed});
    };
    for (int i = 0; i < count; ++i) Boom::CreateBoom(owner, true, position, scatter);
  }

  void onReboundShoot(Ref<Node> safe, Ref<NearWeaponCom> weapon, Vec3 position, Vec3 direction) {
    if (weapon) return weapon->CreateBullet(position, direction, safe, 0);
    if (Drone* drone = Drone::GetInstance()) drone->CreateBullet(position, direction, safe);
  }
};

}  // namespace

KESTROW_COMPONENT(SkillShotRelay);

}  // namespace kestrow
