/*
 * Follows a thrown robot from the thrower's hands to its blast, counting the blast and kill events
 * and comparing HP before and after. Each test opens the stage, waits for a thrower to take his
 * stand, and takes the first robot found in the scene. Event counters are set up before the act
 * they measure, since they can only count what is triggered while they exist.
 */
#include "battle/enemies/ai/robot_ai.h"
#include "battle/enemies/field_test.h"
#include "battle/session/player/player.h"
#include "battle/weapons/guns/near_weapon_com.h"
#include "core/events/event_name.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

using namespace EventName;

/// The robot thrower and the robots that he throws.
class RobotTest : public FieldTest {
 protected:
  /// Waits for his next throw, and answers its robot.
  Ref<Enemy> NextRobot(float seconds = 25) {
    Ref<AIWallE> robot;
    Await(
        [&] {
          // The scene is searched anew at each try until a robot turns up; its AI component then
          // leads to the enemy on the same node.
          const auto robots = Scenes::FindAllOfType<AIWallE>();
          if (!robots.empty()) robot = robots.front();
          return static_cast<bool>(robot);
        },
        seconds);
    return robot->GetNode()->GetComponent<Enemy>();
  }

  static bool CanBeAimedAt(const Ref<Enemy>& robot) {
    // The part may exist and yet be switched off in the tree, and then the answer is false.
    const Ref<Node> aim = robot->GetNode()->FindDescendant("AimBody");
    return aim && aim->IsActiveInTree();
  }

  static int State(const Ref<Enemy>& robot) { return robot->ai->Int(ai_key::kEnemyState); }

  /// Lets the soldier be hurt, and answers the first robot that is thrown at him.
  Ref<Enemy> ThrowAtAVulnerableSoldier() {
    Open();
    // Open sets this flag to true, so it has to be cleared afterwards, or the soldier would lose
    // no HP to the blast.
    Soldier().GuideNoHert = false;
    AddStanding(kRobotThrower);
    return NextRobot();
  }
};

TEST_F(RobotTest, TheTossedRobotIsOutOfReachUntilItHoversAndBlowsUpOnceAtTheSoldier) {
  const Ref<Enemy> robot = ThrowAtAVulnerableSoldier();
  const int soldierHp = Soldier().CurHp;
  EventCounter blasts(EVENT_BOOM_OUT), kills(EVENT_KILL_ENEMY);

  Drive().Wait(0.9f);
  EXPECT_FALSE(CanBeAimedAt(robot)) << "still in the thrower's wait or the first of its toss";
  Await([&] { return State(robot) == AIBase::kMove; }, 2);
  EXPECT_TRUE(CanBeAimedAt(robot));

  Await([&] { return blasts.count > 0; }, 15);
  // The extra half second gives a second blast time to show up before the count is checked.
  Drive().Wait(0.5f);
  EXPECT_EQ(blasts.count, 1);
  EXPECT_EQ(kills.count, 1);
  EXPECT_LT(Soldier().CurHp, soldierHp);
  Await([&] { return !robot; }, 3);
}

TEST_F(RobotTest, ShotDownItSparesTheSoldierAndHurtsTheEnemiesAroundIt) {
  const Ref<Enemy> robot = ThrowAtAVulnerableSoldier();
  const int soldierHp = Soldier().CurHp;
  Await([&] { return CanBeAimedAt(robot); }, 3);
  const Ref<Enemy> near = AddEnemy(kRifleman), far = AddEnemy(kRifleman);
  // Taking away the robot's own height puts both riflemen on the ground: at height 2, y is 2 + 0 -
  // 2 = 0. One stands 1.5 to the side, the other 6 further along z.
  near->Warp(robot->Position() + Vec3(1.5f, 0, 0) - kUp * robot->Position().y);
  far->Warp(robot->Position() + Vec3(0, 0, 6) - kUp * robot->Position().y);
  const int nearHp = near->CurHp, farHp = far->CurHp;

  EventCounter blasts(EVENT_BOOM_OUT);
  Hit(robot, robot->CurHp);
  Await([&] { return blasts.count > 0; }, 1);
  Drive().Wait(0.5f);
  EXPECT_EQ(blasts.count, 1);
  EXPECT_LT(near->CurHp, nearHp);
  EXPECT_EQ(far->CurHp, farHp);
  EXPECT_EQ(Soldier().CurHp, soldierHp);
}

TEST_F(RobotTest, ARobotWhoseThrowerFallsDuringTheWaitBlowsUpWhereItWasToBeThrown) {
  Open();
  const Ref<Enemy> thrower = AddStanding(kRobotThrower);
  const Ref<Enemy> robot = NextRobot();
  EventCounter blasts(EVENT_BOOM_OUT), kills(EVENT_KILL_ENEMY);
  // The counters are already running, so this kill is the first of the two expected.
  Hit(thrower, thrower->CurHp);
  Drive().Wait(1.2f);
  EXPECT_EQ(blasts.count, 1);
  EXPECT_EQ(kills.count, 2) << "the thrower's and the robot's";
  EXPECT_FALSE(CanBeAimedAt(robot));
  Await([&] { return !robot; }, 3);
}

TEST_F(RobotTest, ARobotThatMissesTheSoldierBlowsUpWhereItAimed) {
  Open();
  AddStanding(kRobotThrower);
  const Ref<Enemy> robot = NextRobot();
  Await([&] { return robot->ai->Int("normalFly") == 1; }, 5);
  // Nothing aims at it, so it never dodges and aims again.
  for (const auto& weapon : Scenes::FindAllOfType<NearWeaponCom>()) weapon->SetEnabled(false);
  Drive().Wait(0.1f);
  // Knocked aside, it flies past him.
  robot->GetNode()->SetPosition(robot->Position() + Vec3(3, 0, 0));
  EventCounter blasts(EVENT_BOOM_OUT);
  // Holds the place seen last before the blast: the first blast stops the updates, and the robot
  // is removed soon after.
  Vec3 last = robot->Position();
  Await(
      [&] {
        if (blasts.count == 0) last = robot->Position();
        return blasts.count > 0;
      },
      15);
  EXPECT_GT(Distance(last, Soldier().GetBodyPos()), 1.5f);
  Await([&] { return !robot; }, 3);
}

}  // namespace
}  // namespace kestrow
