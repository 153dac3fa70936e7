/*
 * Sets off one blast: effect, damage, sound and event, then the body's death and the switching off
 * of its node. The node outlasts the call, since the effect's callback parks it far away and a
 * timer destroys its enemy 2 seconds later.
 */
#include "battle/enemies/ai/self_blast.h"

#include "base/seam.h"
#include "battle/enemies/enemy.h"
#include "battle/session/battle_hud.h"
#include "battle/session/layers.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/effect_pools.h"
#include "battle/weapons/projectiles/blast.h"
#include "battle/weapons/utils.h"
#include "core/events/event_name.h"
#include "core/time/timer_manager.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

constexpr float kEffectLife = 3, kRemovalDelay = 2;
const Vec3 kRemovedPlace{0, 0, 10000};

}  // namespace

void SelfBlast::SetOff(const Ref<Node>& node, const Ref<Enemy>& body, bool isPlayerShooted, bool useSound) const {
  if (BattleHud* hud = Seam<BattleHud>::Find()) hud->EndFollowBoom(*node);
  Utils::Shake(/*isShort=*/false);
  // Taken before the callback can move the node, and captured there by value. A node at (1, 0, 2)
  // with a lift of 1.8 goes off at (1, 1.8, 2).
  const Vec3 point = node->Position() + Vec3(0, lift, 0);

  const auto remove = [node, point](Ref<EffectBase> effect) {
    PlaceOnGround(point)(effect);
    if (!node) return;
    node->SetPosition(kRemovedPlace);
    node->SetActive(true);
    // A timer of its own would end with the object, which the blast deactivates.
    TimerManager::Instance().Register(kRemovalDelay, [node] {
      // The node is checked again, as it may be gone after the delay.
      if (const Ref<Enemy> body = node ? node->GetComponent<Enemy>() : nullptr) body->Destroy();
    });
  };
  RPGEffectCacheCache::Instance().Spawn(nullptr, effect, kEffectLife, remove);

  // The same flag picks the hurt type here and the side and the spared layer below, so the three
  // have to change together.
  const EHurtType type = isPlayerShooted ? EHurtType::boomEnemy : EHurtType::boomType;
  const Blast blast{.point = point,
                    .radius = radius,
                    .owner = body,
                    .isBelong2Player = isPlayerShooted,
                    .type = type,
                    .blindageAttack = kBlastPartDamage,
                    .sparedLayer = isPlayerShooted ? std::optional(BattleLayers::Player) : std::nullopt};
  Utils::CheckHit(/*isPlayer=*/false, point, body, blast.Collect(), type);
  if (useSound) BattleSounds::PlayExplosion(point);
  Events().Trigger(EventName::EVENT_BOOM_OUT, node);
  if (body) body->Dead();
  node->SetActive(false);
}

}  // namespace kestrow
