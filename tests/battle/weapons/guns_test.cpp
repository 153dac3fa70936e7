/*
 * Checks the guns as the player works them: holding the screen to rise and fire, tapping to change
 * weapon or throw, and releasing to take cover. The tests listen to fire, ammunition and shot
 * events and compare them with the state of the gun in hand. The last suite plays whole stages,
 * once for each pairing of a weapon with a stage on foot or on the road.
 */
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/session/player/person_control.h"
#include "battle/weapons/guns/near_weapon_com.h"
#include "battle/weapons/projectiles/bullet_com.h"
#include "battle/weapons/range_test.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

class GunsTest : public RangeTest {
 protected:
  // Looked up afresh on each call, so it follows a change of weapon.
  static NearWeaponCom& Gun() { return *Soldier().Body().GetNearWeaponCom(Soldier().Body().WeaponIndex()); }

  // Bullet objects may be in the scene without being live, so they are filtered before counting.
  static int64_t BulletsInFlight() {
    return std::ranges::count_if(Scenes::FindAllOfType<BulletCom>(), &Component::IsLive);
  }

  // The switch is made from cover, hence the wait for Hide. A failed ASSERT here leaves only this
  // helper, and the calling test carries on.
  void Draw(int slot) {
    Await([] { return Soldier().GetPersonState() == PersonState::Hide; });
    if (Soldier().Body().WeaponIndex() == slot) return;
    Drive().Tap(slot == 0 ? "SelectGun1" : "SelectGun2");
    Drive().Wait(1.5f);
    ASSERT_EQ(Soldier().Body().WeaponIndex(), slot);
  }

  /// Rises, and brings a dummy into the sights of a weapon that does not kick.
  void AimAt(Enemy& dummy) {
    Soldier().GetWeaponData()->BaseUpMax = 0;
    // He must have risen before the camera is read, because the dummy is placed along the view
    // from there.
    Hold();
    Drive().Wait(1);
    const Node& eye = *Camera::Main()->GetNode();
    // Six units ahead of the eye, with the height multiplied by zero so that the dummy stands on
    // the ground.
    dummy.Warp((eye.Position() + eye.Forward() * 6.f) * Vec3(1, 0, 1));
  }
};

TEST_F(GunsTest, ARifleFiresAtItsRateWhileOnTargetThenRunsDryAndReloadsOnce) {
  Open();
  const Ref<Enemy> dummy = AddDummy({0, 0, 8});
  std::vector<int64_t> shots;
  Events().Register(EventName::EVENT_FIRE, {this, [&] { shots.push_back(Time::Frame()); }});
  int refills = 0;
  // Counts only increases, so the drop with each shot is ignored and a reload done in one go
  // counts once.
  BuffEventCenter::Register(BuffEvent::EVENT_AMMO_CHANGED,
                            {this, [&](int before, int, int after) { refills += after > before; }});
  AimAt(*dummy);
  Await([] { return Gun().GetCapacity() == 0; }, 10);
  ASSERT_EQ(std::ssize(shots), Gun().GetMaxCapacity());
  const float interval = Gun().Property()->GetShootInterval(1, 1);
  // A magazine of n rounds has n - 1 gaps between its shots, and each gap is the interval cut down
  // to whole frames.
  EXPECT_EQ(shots.back() - shots.front(),
            (std::ssize(shots) - 1) * static_cast<int>(interval * Time::kFramesPerSecond));
  EXPECT_GT(LossOf(dummy), 0);

  // The finger is still down, and just before the reload time is over the magazine must still be
  // empty.
  Drive().Wait(Gun().GetReloadTime() - 0.1f);
  EXPECT_EQ(Gun().GetCapacity(), 0);
  // Released so that the fresh magazine is not fired off again before it is checked.
  Drive().Release();
  Drive().Wait(Gun().GetReloadTime() + 1);
  EXPECT_TRUE(Gun().IsFull());
  EXPECT_EQ(refills, 1);
}

TEST_F(GunsTest, AShotgunSpendsOneRoundOnAllItsPelletsAndReportsTheShotOnceWithItsKill) {
  Open({kShotgun});
  Draw(1);
  const Ref<Enemy> dummy = AddDummy({0, 0, 8});
  AddDummy({-4, 0, 14});
  // One point of health lets any hit kill, so the report should carry a kill.
  dummy->CurHp = 1;
  Buff(BuffEffectType::ProbabilityMultiBullet, 2, 1);
  std::vector<std::pair<bool, int>> reports;
  BuffEventCenter::Register(BuffEvent::EVENT_SHOOT,
                            {this, [&](int, bool hit, bool, int kills) { reports.emplace_back(hit, kills); }});
  Hold();
  Await([] { return !Gun().IsFull(); }, 3);
  EXPECT_EQ(Gun().GetCapacity(), Gun().GetMaxCapacity() - 1);
  // The buff triples the volley, yet the magazine has lost a single round.
  EXPECT_EQ(BulletsInFlight(), 3 * Gun().Property()->ammo);

  Drive().Wait(1.1f);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].first);
  EXPECT_GE(reports[0].second, 1);
}

TEST_F(GunsTest, TheDroneFightsByItselfUnlessTheStageHoldsItsFire) {
  Open({kDrone});
  Stage().SetAICanShoot(false);
  const Ref<Enemy> dummy = AddDummy({0, 0, 8});
  // Nobody holds the screen here, so any bullet in flight would be the drone's.
  EXPECT_FALSE(Drive().WaitFor([] { return BulletsInFlight() > 0; }, 6));
  Stage().SetAICanShoot(true);
  Drive().Wait(6);
  EXPECT_GT(LossOf(dummy), 0);
}

struct Sortie {
  Gear weapon;
  bool onTheRoad;
};

class SortieTest : public GunsTest, public ::testing::WithParamInterface<Sortie> {};

TEST_P(SortieTest, EachTypeOfWeaponWinsAStageByTouchWithTheDroneAndGrenades) {
  const auto [weapon, onTheRoad] = GetParam();
  EnterWith(onTheRoad ? kVehicleStage : kRoomStage, {weapon, kDrone});
  Stage().SetAICanShoot(true);
  Soldier().CurHp = Soldier().MaxHp = kDummyHp;
  ASSERT_EQ(Game::IsVehicleStage(), onTheRoad);
  // Relies on the numeric order of Gear: values from kShotgun upwards are carried in the second
  // slot.
  Draw(weapon >= kShotgun ? 1 : 0);

  int shots = 0;
  // Counts a shot only if the weapon in hand is the one under test.
  Events().Register(EventName::EVENT_FIRE,
                    {this, [&] { shots += Soldier().GetWeaponData()->ItemId == GetParam().weapon; }});
  EventCounter throws(EventName::EVENT_THROW_BOOM);
  EventCounter cleared(EventName::EVENT_MISSION_CLEAR);
  Await([] { return Soldier().BoomNum() > 0; });
  Drive().Tap("Boom");
  Drive().Wait(1);
  PlayUntil([&] { return cleared.count > 0; }, 240);
  EXPECT_GE(throws.count, 1);
  EXPECT_GE(shots, 2);
}

// Six weapons on two kinds of stage make twelve sorties.
std::vector<Sortie> AllSorties() {
  std::vector<Sortie> sorties;
  for (const Gear weapon : {kRifle, kSmg, kMachineGun, kShotgun, kSniperRifle, kLauncher}) {
    for (const bool onTheRoad : {false, true}) sorties.push_back({weapon, onTheRoad});
  }
  return sorties;
}

// GoogleTest needs unique names of letters, digits and underscores, so the weapon's number is
// joined to the kind of stage.
INSTANTIATE_TEST_SUITE_P(Weapons, SortieTest, ::testing::ValuesIn(AllSorties()), [](const auto& sortie) {
  return std::to_string(sortie.param.weapon) + (sortie.param.onTheRoad ? "OnTheRoad" : "OnFoot");
});

}  // namespace
}  // namespace kestrow
