/*
 * Runs whole vehicles with riflemen in their seats against the live stage, checking driving,
 * armour, passengers, doors and swerves. AddManned spawns a vehicle and fills its seats, and
 * AwaitArrival then steps the game until the vehicle's AI reports that it is fighting. Later
 * checks on position or fire count on that order, since a vehicle still driving in has not taken
 * its place. Time passes only through the waiting helpers.
 */
#include "battle/bosses/vehicle.h"

#include <gmock/gmock.h>

#include "battle/enemies/field_test.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/session/stage/cover/shlter_be_shoot.h"
#include "core/events/event_name.h"
#include "engine/anim/animator.h"

namespace kestrow {
namespace {

class VehicleTest : public FieldTest {
 protected:
  VehicleTest() { Open(kVehicleStage); }

  /// With a rifleman on each seat.
  Ref<Vehicle> AddManned(int id) {
    const Ref<Node> node = Add(id);
    for (const auto& seat : SpawnPointManager::LoadOnCarByCar(*node)) Add(kRifleman, seat);
    return node->GetComponent<Vehicle>();
  }

  void AwaitArrival(const Ref<Vehicle>& vehicle) {
    Await([&] { return vehicle->ai->Int(ai_key::kEnemyState) == AIBase::kFight; }, 20);
  }
};

TEST_F(VehicleTest, TheyDriveIntoTheZoneAndLeaveEachOtherRoom) {
  // The four are added before the first wait, so they look for places at the same time.
  const std::vector vehicles{AddManned(kTruck), AddManned(kJeep), AddManned(kSuv), AddManned(kArmoredCar)};
  for (const Ref<Vehicle>& vehicle : vehicles) AwaitArrival(vehicle);
  Drive().Wait(2);
  for (const Ref<Vehicle>& vehicle : vehicles) {
    EXPECT_LT(std::abs(vehicle->Position().x), 3.7f);
    EXPECT_THAT(vehicle->Position().z, testing::AllOf(testing::Gt(13), testing::Lt(26)));
    for (const Ref<Vehicle>& other : vehicles) {
      EXPECT_TRUE(other == vehicle || Vehicle::RoomBetween(other->Position(), vehicle->Position()) > 0.9f);
    }
  }
  EXPECT_FALSE(WatchShots(8, 1).empty());
}

TEST_F(VehicleTest, ItsArmourHoldsItsShareAndItsDeathKillsItsPassengers) {
  const Ref<Vehicle> truck = AddManned(kTruck);
  Node& node = *truck->GetNode();
  EXPECT_EQ(truck->MaxHp, TruncToInt(1.4f * Stage().SceneGenerator.VehicleBaseHp));
  const Ref<ShlterBeShoot> plate = node.FindDescendant("armor1")->GetComponent<ShlterBeShoot>();
  // The plate has to hold until the truck has lost a quarter of its MaxHp. The loop is therefore
  // bounded by the truck's loss and not by a number of hits.
  const int share = truck->MaxHp / 4;
  while (truck->MaxHp - truck->CurHp < share) {
    EXPECT_FALSE(plate->IsBroken());
    plate->BeHitted(Shot(node, -1, "armor1"), 1);
  }
  EXPECT_TRUE(plate->IsBroken());

  // Three shots take the truck to 2 HP, then 1, then 0. The "broken" node must show at 1 HP, while
  // the truck still stands.
  truck->BeHitted(Shot(node, truck->CurHp - 2));
  EXPECT_FALSE(node.Find("broken")->IsActive());
  truck->BeHitted(Shot(node, 1));
  EXPECT_TRUE(node.Find("broken")->IsActive());

  EventCounter kills(EventName::EVENT_KILL_ENEMY);
  int reported = 0;
  BuffEventCenter::Register(BuffEvent::EVENT_KILL, {&kills, [&] { ++reported; }});
  EXPECT_TRUE(truck->BeHitted(Shot(node, 1, "lun")));
  Await([&] { return !truck; }, 6);
  EXPECT_EQ(kills.count, 3);
  // With three passengers this is 3 + 3 = 6, while EVENT_KILL_ENEMY fires 3 times.
  EXPECT_EQ(reported, 6) << "each passenger, and the truck for each of them";
}

TEST_F(VehicleTest, ItIsWreckedWhenItsLastPassengerFalls) {
  const Ref<Vehicle> jeep = AddManned(kJeep);
  AwaitArrival(jeep);
  Hit(AnEnemy(), 99999);
  Drive().Wait(2);
  // One of the jeep's two riflemen is left, which is enough to keep it in the fight.
  EXPECT_TRUE(jeep->CanFight());
  Hit(AnEnemy(), 99999);
  Await([&] { return !jeep; }, 15);
}

TEST_F(VehicleTest, AnArmouredCarOpensItsDoorsToFire) {
  const Ref<Animator> doors = AddManned(kArmoredCar)->GetComponent<Animator>();
  Await([&] { return doors->StateName(1) == "OpenDoors"; }, 10);
  Await([&] { return doors->StateName(1) == "CloseDoors"; }, 10);
}

TEST_F(VehicleTest, AnSuvSwervesFromTheSightsAndStaysWithinReach) {
  const Ref<Vehicle> suv = AddManned(kSuv);
  Drive().Wait(1);
  const auto swerve = [&] {
    const float x = suv->Position().x;
    Events().Trigger(EventName::EVENT_READY_FIRE, true, suv->ai->GUID, Ref<Node>(), false, kForward);
    Drive().Wait(3.5f);
    return std::abs(suv->Position().x - x);
  };
  // The triggers come about 3.5 seconds apart. The one after the first swerve is ignored and the
  // next is obeyed, so the pause between swerves lies between 3.5 and 7 seconds.
  EXPECT_NEAR(swerve(), 4, 0.7f);
  EXPECT_LT(suv->Position().z, 21);
  EXPECT_LT(swerve(), 0.1f);
  EXPECT_NEAR(swerve(), 4, 0.7f);
}

}  // namespace
}  // namespace kestrow
