/*
 * Enters a real stage and clears it, then stocks it with motionless enemies, fuel drums and player
 * buffs. Open builds on EnterWith and comes first, since the other methods act on the stage and
 * soldier it leaves running. Both adders let game time pass before returning, so a test gets
 * objects that have already lived in the scene.
 */
#include "battle/weapons/range_test.h"

#include "battle/enemies/spawning/enemy_manager.h"
#include "battle/weapons/projectiles/exploder.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "engine/assets/template.h"
#include "engine/scene/scenes.h"

namespace kestrow {

void RangeTest::EnterWith(int stageId, const std::vector<Gear>& gear) {
  Enter(stageId, [&](GameInputProperty& loadout) {
    PlayerEquipProxy& bag = *DB().PlayerEquipProxy;
    for (const Gear id : gear) {
      bag.PushEquip(id, 0);
      bag.Equip(bag.GetNewGetEquips().back());
    }
    // Built after the loop above because it describes the gear being worn. The stage id is split
    // into chapter and step by division and remainder.
    loadout = GameInputProperty::OfWornEquipment(stageId / kStepsPerChapter, stageId % kStepsPerChapter);
  });
}

void RangeTest::Open(const std::vector<Gear>& gear) {
  EnterWith(1001001, gear);
  Stage().EnemyManager->StopSpawnEnemy();
  Stage().SetAICanShoot(true);
  for (const Ref<Enemy>& enemy : Stage().GetAliveEnemy()) enemy->Destroy();
  for (const Ref<Exploder>& drum : Scenes::FindAllOfType<Exploder>()) drum->GetNode()->DestroyNow();
  // Luck would blur the sums.
  Soldier().GetWeaponData()->BaseCritRate = 0;
}

Ref<Enemy> RangeTest::AddDummy(Vec3 position, int enemyId) {
  Ref<Enemy> dummy;
  Stage().EnemyManager->Spawn(enemyId, EnemyManager::AnyPoint{},
                              [&](Ref<Node> node) { dummy = node->GetComponent<Enemy>(); });
  // The callback writes into a local, so this method must not return before the spawner has
  // delivered the node.
  Await([&] { return static_cast<bool>(dummy); });
  Drive().Wait(1);
  dummy->StopAI();
  dummy->StopMove();
  dummy->Warp(position);
  dummy->LookAtPlayer();
  dummy->Idle();
  dummy->InitBlood(kDummyHp);
  Drive().Wait(0.5f);
  return dummy;
}

Ref<Node> RangeTest::AddDrum(Vec3 position) {
  const Ref<Node> drum = Assets::Load<Template>("Places/fuel_drum")->Instantiate(position, kNoRotation);
  Drive().Step();
  return drum;
}

void RangeTest::Buff(BuffEffectType effect, float value, float param) {
  Soldier().BuffProperty->AddValue(BuffTargetType::Player, effect, value);
  Soldier().BuffProperty->SetParam(BuffTargetType::Player, effect, param);
}

}  // namespace kestrow
