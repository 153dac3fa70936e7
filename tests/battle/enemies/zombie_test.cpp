/*
 * Opens the cover stage for each test with the soldier open to harm, then lets an enemy walk, sink
 * or flee, or shoots it down, and waits for the outcome. HP totals taken beforehand are compared
 * with those afterwards. Being killed and scoring are separate events: a bomber that reaches the
 * cover triggers the first but not the second.
 */
#include "battle/enemies/field_test.h"
#include "battle/session/player/player.h"
#include "battle/session/stage/cover/be_shoot.h"
#include "battle/session/stage/cover/shelter_manager.h"
#include "core/events/event_name.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

using namespace EventName;

/// The zombies, who walk up to the soldier's cover, and the boxes and beasts of the event stages.
class ZombieTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    Open();
    // Open sets this flag to true, so it is cleared afterwards; otherwise the checks that the
    // soldier loses no HP would prove nothing.
    Soldier().GuideNoHert = false;
  }

  static int CoverHp() {
    // A hit on any one part lowers the sum: parts at 30 and 50 give 80, and 70 after 10 damage.
    int hp = 0;
    for (const auto& part : Stage().ShelterManager->GetPlayerShelter()->GetComponentsInChildren<BeShoot>())
      hp += part->CurHp;
    return hp;
  }
};

TEST_F(ZombieTest, TheWalkerComesUpToTheCoverAndStrikesItWhileAPartStands) {
  const int soldierHp = Soldier().CurHp, coverHp = CoverHp();
  const Ref<Enemy> walker = AddEnemy(kZombie);
  Await([&] { return CoverHp() < coverHp; }, 40);
  EXPECT_LT(walker->Position().z, 3.6f);
  EXPECT_EQ(Soldier().CurHp, soldierHp);
}

TEST_F(ZombieTest, TheBomberThatReachesTheCoverBlowsItUpAndScoresNothing) {
  const int coverHp = CoverHp();
  EventCounter blasts(EVENT_BOOM_OUT), scored(EVENT_KILL_ACTIVE_ENEMY), kills(EVENT_KILL_ENEMY);
  const Ref<Enemy> bomber = AddEnemy(kBomberZombie);
  Await([&] { return blasts.count > 0; }, 40);
  // Leaves time for a second blast to be noticed and for the bomber to be removed.
  Drive().Wait(2.5f);
  EXPECT_EQ(blasts.count, 1);
  EXPECT_EQ(kills.count, 1);
  EXPECT_EQ(scored.count, 0);
  EXPECT_LT(CoverHp(), coverHp);
  EXPECT_FALSE(bomber) << "removed after its blast";
}

TEST_F(ZombieTest, TheBomberShotDownFarOffHurtsTheEnemiesAboutItAndNotTheSoldier) {
  const Ref<Enemy> bomber = AddEnemy(kBomberZombie), near = AddEnemy(kRifleman);
  near->Warp(bomber->Position() + Vec3(1.5f, 0, 0));
  const int soldierHp = Soldier().CurHp, nearHp = near->CurHp;
  EventCounter blasts(EVENT_BOOM_OUT), scored(EVENT_KILL_ACTIVE_ENEMY);
  Hit(bomber, bomber->CurHp);
  Await([&] { return blasts.count > 0; }, 1);
  Drive().Wait(0.5f);
  EXPECT_EQ(blasts.count, 1);
  EXPECT_EQ(scored.count, 1);
  EXPECT_LT(near->CurHp, nearHp);
  EXPECT_EQ(Soldier().CurHp, soldierHp);
}

TEST_F(ZombieTest, TheThrowerLobsItsGrenadesFromSixToTenMetres) {
  const Ref<Enemy> thrower = AddEnemy(kThrowerZombie);
  Await([] { return CountMissiles() > 0; }, 40);
  // Read as soon as the first missile is seen; the bounds are six and ten, widened by 0.8 on
  // either side.
  EXPECT_GT(thrower->Position().z, 5.2f);
  EXPECT_LT(thrower->Position().z, 10.8f);
}

TEST_F(ZombieTest, AGiftBoxThatReachesTheGroundGoesWithoutScoringAndOneShotDownScores) {
  EventCounter scored(EVENT_KILL_ACTIVE_ENEMY);
  const Ref<Enemy> sinking = AddEnemy(kGiftBox);
  EXPECT_GT(sinking->Position().y, 5);
  Await([&] { return sinking->IsDead(); }, 12);
  EXPECT_EQ(scored.count, 0);

  const Ref<Enemy> shot = AddEnemy(kGiftBox);
  Hit(shot, shot->CurHp);
  Await([&] { return shot->IsDead(); }, 1);
  EXPECT_EQ(scored.count, 1);
}

TEST_F(ZombieTest, AnEscapingBeastNoLongerCountsAmongTheLiving) {
  Node::Create("AI目标点")->SetPosition({0, 0, 12});
  AddEnemy(kRifleman);  // Keeps the stage from being cleared.
  int livingAtEscape = -1;
  Events().Register(EVENT_ENEMY_RUN_AWAY, [&](Ref<Node>, int, EnemyType) {
    // The count is taken inside the handler, at the moment of the escape. After that the value is
    // no longer negative, so later events leave it alone. The rifleman alone makes the expected 1.
    if (livingAtEscape < 0) livingAtEscape = Stage().GetAliveEnemyCount();
  });
  AddEnemy(kHolidayMonster);
  Await([&] { return livingAtEscape >= 0; }, 30);
  EXPECT_EQ(livingAtEscape, 1);
}

}  // namespace
}  // namespace kestrow
