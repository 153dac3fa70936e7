/*
 * Enters a stage, empties it of its own enemies, and then lets a test put single ones there,
 * strike them and see what they fire. Open has to run first, since the other helpers work on the
 * running stage and count on its spawner being stopped. The helpers that wait run the game while
 * they do so, and enemies act in that time.
 */
#include "battle/enemies/field_test.h"

#include <set>

#include "battle/session/actors/game_level.h"
#include "battle/session/camera/camera_manager.h"
#include "battle/weapons/projectiles/boom.h"
#include "battle/weapons/projectiles/bullet_com.h"
#include "battle/weapons/projectiles/exploder.h"
#include "core/events/event_name.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"

namespace kestrow {

void FieldTest::Open(int stageId) {
  Enter(stageId);
  Spawner().StopSpawnEnemy();
  Drive().Wait(0.2f);
  for (const Ref<EnemyFighter>& fighter : Game::Level().GetActors<EnemyFighter>()) {
    if (!fighter) continue;
    // A machine is aimed at through its parts.
    for (const Ref<Node>& aim : std::vector(CameraManager::Instance()->GetAllEnemy())) {
      // The loop runs over a copy of the camera's list, so a handler of this event may change that
      // list meanwhile.
      if (aim && aim->IsBelow(fighter->GetNode()))
        Events().Trigger(EventName::EVENT_PASS_ENEMY, aim, -1, EBehurtType::body, EnemyType::None);
    }
    Events().Trigger(EventName::EVENT_PASS_ENEMY, fighter->GetNode(), -1, EBehurtType::body, EnemyType::None);
    fighter->Destroy();
  }
  for (const Ref<Exploder>& drum : Scenes::FindAllOfType<Exploder>()) drum->GetNode()->DestroyNow();
  Spawner().ReservedStopPoints.clear();
  Soldier().GuideNoHert = true;
  Stage().SetAICanShoot(true);
}

Ref<Node> FieldTest::Add(int id, EnemyManager::Place place) {
  Ref<Node> spawned;
  Spawner().Spawn(id, place, [&](Ref<Node> node) { spawned = node; });
  // The callback may come after Spawn has returned, so the node is tested before its HP is read.
  Await([&] { return spawned && spawned->GetComponent<Human>()->CurHp > 0; }, 1);
  Drive().Step();
  return spawned;
}

Ref<Enemy> FieldTest::AddStanding(int id) {
  const Ref<Enemy> enemy = AddEnemy(id);
  Await([&] { return enemy->State() == EnemyState::Run; }, 3);
  Await([&] { return enemy->ai->Int(ai_key::kEnemyState) == AIBase::kFight; }, 15);
  return enemy;
}

Strike FieldTest::Shot(Node& target, int damage, std::string_view part) {
  // Without a name, the search for a collider starts at the target itself.
  const Ref<Node> struck = part.empty() ? &target : target.FindDescendant(part);
  return {.owner = &Soldier(),
          .collider = struck->GetComponentInChildren<Collider>(),
          .forward = kForward,
          .fixedDamage = damage};
}

void FieldTest::Freeze(const Ref<Enemy>& enemy, bool frozen) {
  enemy->TakeEffect(EffectType::Freeze, std::array{frozen ? 1.f : 0.f});
}

int FieldTest::CountMissiles() {
  return static_cast<int>(Scenes::FindAllOfType<BulletCom>().size() + Game::Level().GetActors<Boom>().size());
}

std::vector<Vec3> FieldTest::WatchShots(float seconds, size_t enough) {
  // A pooled bullet is a new one whenever its time of birth has changed.
  std::set<std::pair<Ref<BulletCom>, float>> seen;
  std::vector<Vec3> starts;
  const auto look = [&] {
    for (const Ref<BulletCom>& bullet : Scenes::FindAllOfType<BulletCom>()) {
      if (seen.emplace(bullet, bullet->SpawnTime).second) starts.push_back(bullet->GetNode()->Position());
    }
    return starts.size() >= enough;
  };
  // The bullets already in the air are entered in `seen` here, and clearing only `starts` keeps
  // them out of the answer. With three in flight and two fired later, two places are returned.
  look();
  starts.clear();
  Drive().WaitFor(look, seconds);
  return starts;
}

}  // namespace kestrow
