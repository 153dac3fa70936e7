/*
 * Checks how the battle camera picks a target, turns and tilts. Setup lets the stage spawn its
 * enemies, reports each as passed and destroys it, so that the rig starts with nothing to aim at.
 * The tests then feed it nodes through events and read its target, direction or pitch. Searches
 * and tilts answer at once, whereas the view turns over frames and has to be stepped.
 */
#include "engine/render/camera.h"
#include "battle/enemies/enemy.h"
#include "battle/session/camera/battle_front_sight.h"
#include "battle/session/camera/camera_manager.h"
#include "engine/assets/template.h"
#include "support/game/battle_test.h"

namespace kestrow {
namespace {

/// The camera of a running stage, with stand-ins as the only enemies that it knows.
class CameraTest : public BattleTest {
 protected:
  void SetUp() override {
    Enter(kRoomStage);
    Await([] { return Stage().IsAllEnemySpawned(); });
    Drive().Wait(1);
    for (const Ref<Enemy>& enemy : Stage().GetAliveEnemy()) {
      // The event goes out before the enemy is destroyed, while its node can still be handed to
      // the listeners.
      Events().Trigger(EventName::EVENT_PASS_ENEMY, enemy->GetNode(), -1, EBehurtType::body, EnemyType::None);
      enemy->Destroy();
    }
  }

  static CameraManager& Rig() { return *CameraManager::Instance(); }
  static Ref<Node> Announce(const char* name, Vec3 position) {
    const Ref<Node> node = Node::Create(name);
    // The position is set before the events, so that a listener that measures at once finds the
    // node in its place.
    node->SetPosition(position);
    Events().Trigger(EventName::EVENT_CREATE_ENEMY, node);
    Events().Trigger(EventName::EVENT_ENEMY_DIS, node, 0.f);
    return node;
  }
  static float DegreesOff(const Ref<Node>& target) {
    return Angle(Rig().GetNode()->Forward(), target->Position() - Rig().Position());
  }
};

TEST_F(CameraTest, SearchesKeepToTheFieldAndThreatsComeFirst) {
  const Ref<Node> beside = Announce("beside", {2, 0, 0.5f});
  Announce("outside", {-5, 0, 2});
  EXPECT_EQ(Rig().FindNearEnemy(CameraManager::ELeftOrRight::middle), nullptr);
  EXPECT_EQ(Rig().FindNearlestEnemy(), beside);

  const Ref<Node> ahead = Announce("ahead", {0, 0, 12});
  EXPECT_EQ(Rig().Target(), ahead);
  // The grenade is never announced as created: its distance event alone puts it ahead of the enemy
  // already targeted.
  const Ref<Node> grenade = Node::Create("shoulei_7");
  Events().Trigger(EventName::EVENT_ENEMY_DIS, grenade, 0.f);
  EXPECT_EQ(Rig().Target(), grenade);
  Events().Trigger(EventName::EVENT_BOOM_OUT, grenade);
  EXPECT_EQ(Rig().Target(), ahead);
}

TEST_F(CameraTest, AfterAKillTheViewWaitsAndThenTurnsToTheNextEnemy) {
  const Ref<Node> first = Announce("first", {-2, 1, 10}), second = Announce("second", {3, 1, 10});
  Hold();
  Drive().Wait(1);
  EXPECT_LT(DegreesOff(first), 0.5f);
  // The node is only reported killed and not destroyed, so its direction can still be measured
  // below.
  Events().Trigger(EventName::EVENT_KILL_ENEMY, first, -1, EBehurtType::body, EnemyType::None);
  for (int frame = 0; frame < 20; ++frame) Drive().Step();
  EXPECT_LT(DegreesOff(first), 0.5f);
  // The view still rests on the first after 20 frames and has reached the second by frame 28.
  for (int frame = 0; frame < 8; ++frame) Drive().Step();
  EXPECT_LT(DegreesOff(second), 0.1f);
}

TEST_F(CameraTest, RecoilTiltsReplaceEachOtherUntilTheyAreCleared) {
  const float level = Rig().GetNode()->Euler().x;
  const auto tilt = [&] { return DeltaAngle(Rig().GetNode()->Euler().x, level); };
  Rig().SetPunchViewAngle(2);
  Rig().SetPunchViewAngle(3);
  EXPECT_NEAR(tilt(), 3, 0.01f);
  Rig().SetPunchViewAngleClear();
  // The clear keeps the tilt of 3 as the new base, so this one adds to it: 3 + 2 = 5.
  Rig().SetPunchViewAngle(2);
  EXPECT_NEAR(tilt(), 5, 0.01f);
}

TEST_F(CameraTest, FromCoverTheSoldierIsInThePictureBelowTheEnemies) {
  const Ref<Node> enemy = Announce("near", {0, 0, 5});
  Drive().Wait(4);
  const Vec3 head = Camera::Main()->WorldToViewportPoint(Soldier().Body().GetHeadPos());
  EXPECT_NEAR(head.x, 0.4f, 0.15f);
  EXPECT_GT(head.y, 0.2f);
  EXPECT_LT(head.y, Camera::Main()->WorldToViewportPoint(enemy->Position()).y);
}

TEST_F(CameraTest, TheWeaponFiresAtAFuelDrumUntilItIsGone) {
  const Ref<Node> drum = Assets::Load<Template>("Places/fuel_drum")->Instantiate({0, 0, 7}, kNoRotation);
  Events().Trigger(EventName::EVENT_CREATE_ENEMY, drum);
  EventCounter blasts(EventName::EVENT_HIT_EXPLODER);
  Hold();
  Await([&] { return blasts.count > 0; }, 3);
  EXPECT_EQ(BattleFrontSight::CheckEnemyRay().id, -1);
}

}  // namespace
}  // namespace kestrow
