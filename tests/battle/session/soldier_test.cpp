// The soldier under the player's finger, and under fire.

#include "base/random.h"
#include "battle/enemies/enemy.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/session/actors/game_level.h"
#include "battle/session/camera/battle_front_sight.h"
#include "battle/session/camera/camera_manager.h"
#include "battle/session/stage/cover/shelter_manager.h"
#include "battle/session/stage/cover/shlter.h"
#include "battle/weapons/guns/magazine_bullet.h"
#include "battle/weapons/guns/near_weapon_com.h"
#include "battle/weapons/projectiles/boom.h"
#include "core/windows/panel_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "support/game/battle_test.h"

namespace kestrow {
namespace {

// Plays the soldier of a running stage by touch, by button and by direct call, and reads back his
// state, his weapon and the camera rig.
class SoldierTest : public BattleTest {
 protected:
  /// Two weapons that hardly scratch the enemies, so that the stage lasts.
  static void Harmless(GameInputProperty& loadout) {
    loadout.WeaponList.resize(1);
    loadout.WeaponList[0].Attack = 1;
    // Copied after the attack is set, so both weapons carry it. The first stays at index 0, and
    // this one becomes the second gun at index 1.
    loadout.WeaponList.push_back(loadout.WeaponList[0]);
    loadout.WeaponList[1].EquipType = static_cast<int>(EquipType::SubWeapon);
  }

  static CameraManager& Rig() { return *CameraManager::Instance(); }
  // Follows the current index, so after a change of guns the same call gives another weapon.
  static NearWeaponCom& Weapon() { return *Soldier().Body().GetNearWeaponCom(Soldier().GetCurrentWeaponIndex()); }
  static bool IsAiming() { return Soldier().GetPersonState() == PersonState::Fire; }
  static Ref<Shlter> Cover() { return Stage().ShelterManager->GetPlayerShelter()->GetComponentInChildren<Shlter>(); }
};

TEST_F(SoldierTest, AHoldRaisesHimOntoTheTargetAndALiftDucksHim) {
  Enter(kRoomStage, Harmless);
  EXPECT_LT(Rig().Position().z, -4);
  EventCounter shots(EventName::EVENT_FIRE);
  Hold();
  EXPECT_EQ(Rig().State(), CameraState::NearMode);
  EXPECT_LT(Distance(Rig().Position(), Soldier().GetBodyPos()), 1);
  Await([&] { return shots.count > 0; }, 5);

  Drive().Release();
  // Read after the lift, so that shots fired during the hold do not count against him.
  const int fired = shots.count;
  Drive().Wait(0.5f);
  EXPECT_EQ(Soldier().GetPersonState(), PersonState::Hide);
  EXPECT_EQ(Rig().State(), CameraState::FarMode);
  EXPECT_EQ(shots.count, fired);
}

TEST_F(SoldierTest, DraggingTurnsTheViewAndANewHoldElsewhereDoesNot) {
  Enter(kRoomStage, Harmless);
  // Leaves the drag as the only thing that should turn the view, so the angles below measure it
  // alone.
  Rig().SetCantAssistedAiming();
  Hold();
  const Vec3 before = Rig().GetNode()->Euler();
  float widestPitchStep = 0;
  // Angles wrap at the horizon, where a pitch step taken without regard to that would come out
  // near 360 instead of a few degrees.
  Events().Register(EventName::EVENT_CAMERA_ROTATE_DEGREE_Y,
                    [&](float pitch) { widestPitchStep = std::max(widestPitchStep, std::abs(pitch)); });
  for (float step = 1; step <= 10; ++step) Drive().Move(kOpenView + Vec2(15, -30) * step);
  const Vec3 after = Rig().GetNode()->Euler();
  EXPECT_GT(DeltaAngle(before.y, after.y), 4) << "to the right";
  EXPECT_LT(DeltaAngle(before.x, after.x), -8) << "and up";
  EXPECT_LT(widestPitchStep, 5) << "also across the horizon";

  Drive().Release();
  Vec2 dragged{0};
  Events().Register(EventName::EVENT_CAMERA_ROTATE, [&](Vec2 drag) { dragged += drag; });
  // The last drag ended 150 to the right of this point and 300 above it. A controller that still
  // measured from there would report that gap as a drag.
  Hold();
  EXPECT_EQ(dragged, Vec2(0));
}

TEST_F(SoldierTest, RunningDryStartsOneReloadAfterWhichHeRisesAgain) {
  Enter(kRoomStage, Harmless);
  EventCounter reloads(EventName::EVENT_WEAPON_RELOAD_START);
  Hold();
  for (int i = 0; i < 10 && reloads.count == 0; ++i) {
    while (Weapon().GetCapacity() > 1) Weapon().SetHarfCapacity();
    Drive().WaitFor([&] { return reloads.count > 0; }, 2);
  }
  EXPECT_EQ(reloads.count, 1);
  EXPECT_EQ(Soldier().GetPersonState(), PersonState::Hide);
  // Stops a tenth of a second short of the end, where he must still be down. The finger was never
  // lifted, so he has to rise again without a new touch.
  Drive().Wait(Weapon().GetReloadTime() - 0.1f);
  EXPECT_FALSE(IsAiming());
  Await([] { return Weapon().IsFull(); }, 0.2f);
  Await(IsAiming, 0.5f);
  EXPECT_EQ(reloads.count, 1);
}

TEST_F(SoldierTest, WhatIsBrokenOffLeavesNoButtonLocked) {
  Enter(kRoomStage, Harmless);
  Drive().Tap("SelectGun2");
  EXPECT_FALSE(Soldier().ClickGunBtn(true)) << "while he changes";
  // Breaks off the change: a second later he still has the first gun.
  Soldier().LostHold();
  Drive().Wait(1);
  EXPECT_EQ(Soldier().GetCurrentWeaponIndex(), 0);

  Soldier().SetHarfCapacity(0);
  Drive().Tap("SelectGun1");
  // Breaks off the reload that the tap began. The next tap must start a new one, or the magazine
  // would not fill in time.
  Soldier().LostHold();
  Drive().Tap("SelectGun1");
  Await([] { return Weapon().IsFull(); }, Weapon().GetReloadTime() + 0.1f);

  Drive().Tap("SelectGun2");
  Hold();
  EXPECT_FALSE(Soldier().Body().GetNearWeaponCom(1)->IsLive()) << "it comes up only after the change";
  Drive().Wait(0.6f);
  EXPECT_EQ(Soldier().GetCurrentWeaponIndex(), 1);
  EXPECT_TRUE(Weapon().IsLive());
}

// He reloads the first gun, takes the second, and takes the first back while its reload still runs, rising with it
// before the change is over: the dry gun comes up, finds the reload under way, and fires once that is done.
TEST_F(SoldierTest, AHoldThroughAChangeBackToAGunInReloadFiresWhenTheReloadEnds) {
  Enter(kRoomStage, [](GameInputProperty& loadout) {
    // Comes first because it creates the second weapon; the loop then gives both the long reload.
    Harmless(loadout);
    for (auto& weapon : loadout.WeaponList) weapon.ReloadTime = 3;
  });
  while (Weapon().GetCapacity() > 0) Soldier().SetHarfCapacity(0);
  Drive().Tap("SelectGun1");
  ASSERT_GT(Weapon().GetReloadEndTime(), Time::Now()) << "the reload has begun";
  const float reloadEnd = Weapon().GetReloadEndTime();
  Drive().Tap("SelectGun2");
  // Long enough for the change to finish, so the next tap is a change back and does not merely
  // break off the first.
  Drive().Wait(0.7f);
  Drive().Tap("SelectGun1");
  Hold();
  // Guards the scenario: with less of the reload left, he could fire without ever having waited
  // for it.
  ASSERT_LT(Time::Now() + 0.5f, reloadEnd) << "he is up before the reload ends";

  EventCounter shots(EventName::EVENT_FIRE);
  Await([&] { return shots.count > 0; }, reloadEnd - Time::Now() + 2);
  EXPECT_EQ(Soldier().GetCurrentWeaponIndex(), 0);
  EXPECT_TRUE(IsAiming());
}

TEST_F(SoldierTest, ANewTouchRaisesHimThoughTheLastWasLiftedInAPause) {
  Enter(kRoomStage, Harmless);
  Hold();
  // He falls with the finger still down, so the lift comes only once the revive window is open.
  StrikeDown();
  Drive().Until("BattleReviveWin");
  Drive().Release();
  Events().Trigger(EventName::EVENT_REVIVE_SUCCESS);
  PanelManager::Instance().GetWindow(ViewName::BattleRevive)->ForceHide();
  Drive().Wait(0.5f);
  // If the lift had been lost in the pause, this press would look like part of the old hold and
  // might not raise him.
  Hold();
  EXPECT_TRUE(IsAiming());
}

TEST_F(SoldierTest, AWeaponHandedToHimReplacesWhatHeWasDoingWithHisOwn) {
  Enter(kRoomStage, Harmless);
  Drive().Tap("SelectGun2");
  // Comes in the middle of the change to the second gun and must cancel it, or he would end up at
  // index 1.
  Soldier().SelectWeapon(0);
  Drive().Wait(1);
  EXPECT_EQ(Soldier().GetCurrentWeaponIndex(), 0);

  Hold();
  for (const int slot : {1, 0}) {
    Soldier().SelectWeapon(slot);
    Drive().Wait(0.2f);
    EXPECT_TRUE(Weapon().IsLive());
    // One magazine in the scene means that the weapon he put down took its own away, even with the
    // finger held throughout.
    EXPECT_EQ(Scenes::FindAllOfType<MagazineBullet>().size(), 1u) << slot;
  }
}

TEST_F(SoldierTest, AGrenadeIsSpentOnlyWhenItLeavesHisHand) {
  Enter(kRoomStage, Harmless);
  // AddBoom takes a difference, so this brings him to three whatever he started with.
  Soldier().AddBoom(3 - Soldier().BoomNum());
  Soldier().ThrowBoom();
  EXPECT_EQ(Soldier().BoomNum(), 2);
  // The throw had already taken one off the count. Changing guns breaks it off and gives the
  // grenade back, and no grenade is left in the scene.
  Drive().Tap("SelectGun2");
  EXPECT_EQ(Soldier().BoomNum(), 3);
  EXPECT_TRUE(Game::Level().GetActors<Boom>().empty());

  Drive().Wait(1.1f);
  Stage().SetAICanShoot(true);
  Soldier().GuideNoHert = true;
  EventCounter hurts(EventName::EVENT_UPDATE_HEALTH_BAR);
  Drive().Tap("Boom");
  // The second tap falls within the first throw and must cost nothing: two are left, not one.
  Drive().Tap("Boom");
  Drive().Wait(2);
  EXPECT_EQ(Soldier().BoomNum(), 2);
  // Shows that he was hit in the meantime, so being hurt does not break off a throw as a change of
  // guns does.
  EXPECT_GT(hurts.count, 0);
  Drive().Wait(30);
  EXPECT_EQ(Soldier().BoomNum(), 3) << "time gives it back";
}

TEST_F(SoldierTest, AfterAnyFumblingAHoldBringsTheWeaponUpAndALiftPutsItAway) {
  Enter(kRoomStage, [](GameInputProperty& loadout) {
    Harmless(loadout);
    // Small magazines and quick reloads make the fumbles run into reloads often, and still let a
    // shot come within the wait of four seconds below.
    for (auto& weapon : loadout.WeaponList) weapon.CartridgeCapacity = 3, weapon.ReloadTime = 0.5f;
  });
  Soldier().AddBoom(3 - Soldier().BoomNum());
  EventCounter shots(EventName::EVENT_FIRE);
  // Each is one thing that can happen to him at any moment. The throw is paired with its own
  // interruption, which is why the count at the end must still be three.
  const std::function<void()> fumbles[] = {[&] { Drive().Press(kOpenView); },
                                           [&] { Drive().Release(); },
                                           [] { Soldier().ClickGunBtn(true); },
                                           [] { Soldier().ClickGunBtn(false); },
                                           [] { Soldier().LostHold(); },
                                           [] { Soldier().Body().BeHitted(); },
                                           [] { Soldier().ThrowBoom(), Soldier().LostHold(); }};
  Random dice;
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE(round);
    for (int i = 0; i < 6; ++i) {
      fumbles[dice.Range(0, std::ssize(fumbles))]();
      // The upper end of a range is excluded, as the index above needs. Half of the pauses last at
      // most 2 frames, so that actions collide, and the others up to 44, so that some run their
      // course.
      for (int frames = dice.Range(0, 2) ? dice.Range(0, 3) : dice.Range(0, 45); frames > 0; --frames) Drive().Step();
    }
    // The fumbles may have left the finger down, so it is lifted first to make the press a new
    // one.
    Drive().Release();
    Drive().Press(kOpenView);
    const int fired = shots.count;
    Await([&] { return shots.count > fired; }, 4);
    ASSERT_TRUE(Rig().GetWeaponCameraTrans()->GetComponent<Camera>()->IsLive());
    Drive().Release();
    Drive().Wait(0.35f);
    ASSERT_EQ(Rig().State(), CameraState::FarMode);
    ASSERT_TRUE(Scenes::FindAllOfType<NearWeaponCom>().empty());
  }
  EXPECT_EQ(Soldier().BoomNum(), 3) << "no grenade left his hand";
}

TEST_F(SoldierTest, ShotsScatterWithinTheSpread) {
  Launch();
  float widest = 0;
  // Slanted on purpose: a scatter laid around a fixed axis instead of the aim would show up as a
  // wrong angle.
  const Vec3 aim = Normalize(Vec3(1, -0.3f, 4));
  for (int shot = 0; shot < 300; ++shot)
    widest = std::max(widest, Angle(aim, BattleFrontSight::GetRandomDirection(aim, 5)));
  // Allows 4.78 to 5.02. With 300 shots the widest should come close to the full spread of 5, so a
  // spread that is too narrow fails as well.
  EXPECT_NEAR(widest, 4.9f, 0.12f);
}

// Runs the same story once for each stage number listed at the instantiation. The base is already
// a test fixture, so only the parameter interface is added.
class SoldierUnderFireTest : public SoldierTest, public ::testing::WithParamInterface<int> {};

TEST_P(SoldierUnderFireTest, HeLosesHisCoverDiesAndRevivesBehindANewOne) {
  Enter(GetParam(), Harmless);
  Stage().SetAICanShoot(true);
  // The cover has to go first, and only then does he die; the long limits leave the enemies time
  // for both.
  Await([] { return Soldier().GetShelterIsDead(); }, 300);
  Await([] { return Soldier().Dead; }, 300);
  EXPECT_EQ(Time::Scale(), 0.2f);
  Drive().Until("BattleReviveWin");
  EXPECT_TRUE(Stage().IsPause);

  PlayUntil([] { return !Soldier().Dead; }, 30);
  EXPECT_EQ(Soldier().CurHp, Soldier().MaxHp);
  EXPECT_TRUE(Soldier().IsInvincible());
  EXPECT_FALSE(Soldier().GetShelterIsDead());
  // Exactly one: the old cover is gone from the scene and the new one stands.
  EXPECT_EQ(Scenes::FindAllOfType<Shlter>().size(), 1u);
  Drive().Wait(0.5f);
  EXPECT_EQ(Time::Scale(), 1);
  Hold();
  EXPECT_TRUE(IsAiming());
  Await([] { return !Soldier().IsInvincible(); }, 5);
}

INSTANTIATE_TEST_SUITE_P(OnFootAndOnTheRoad, SoldierUnderFireTest, ::testing::Values(1002001, 1002002));

TEST_F(SoldierTest, ARescueAndABuffEachBringHimBackWithSomeHealth) {
  Enter(kRoomStage, Harmless);
  // This rescue works once. The first blow leaves him with 1 health, and the second, further down,
  // kills him.
  Soldier().BuffProperty->SetParam(BuffTargetType::Player, BuffEffectType::ImpendingDeathRecoverHpPercent, 1);
  StrikeDown();
  EXPECT_EQ(Soldier().CurHp, 1);

  BuffEventCenter::TriggerEffect(EffectEvent::EVENT_ADD_SHELTER_POINT, 500);
  int revivals = 0;
  BuffEventCenter::Register(BuffEvent::EVENT_PLAYER_REVIVE, [&] { ++revivals; });
  BuffEventCenter::Register(BuffEvent::EVENT_PLAYER_DEAD, [] {
    // Answers from within the death event itself. Zero percent would restore nothing, yet he comes
    // back with 1 health, and the stage does not count as lost.
    BuffEventCenter::TriggerEffect(EffectEvent::EVENT_REVIVE_AND_ADD_HP_BY_PERCENT, 0.f);
  });
  EventCounter ends(EventName::EVENT_DEAD_OVER);
  StrikeDown();
  EXPECT_TRUE(Soldier().Dead);
  Drive().Wait(4);
  EXPECT_EQ(revivals, 1);
  EXPECT_EQ(ends.count, 0);
  EXPECT_EQ(Soldier().CurHp, 1);
  // The bonus was given before he died and must still be on the cover after the revival.
  EXPECT_EQ(Cover()->CURRENTHP, Stage().GetMainSheterHpMaxPoint() + 500);
}

TEST_F(SoldierTest, BuffsChangeHisHealthAndShieldHimNowAndThen) {
  Enter(kRoomStage, [](GameInputProperty& loadout) { loadout.Hp = 500; });
  // Takes him down to 200, well below the new maximum of 500 x 1.2 = 600, so that no cap hides
  // what the events below add.
  Soldier().HPChange(AddHpType::None, -300);
  Soldier().BuffProperty->AddValue(BuffTargetType::Player, BuffEffectType::HpFactor, 1.2f);
  BuffEventCenter::TriggerEffect(EffectEvent::EVENT_MAX_HP_CHANGED);
  BuffEventCenter::TriggerEffect(EffectEvent::EVENT_ADD_HP_BY_PERCENT, AddHpType::GreenAddHp, 0.1f);
  Events().Trigger(EventName::EVENT_PLAYER_ADD_HP_FROM_TARGET, AnEnemy()->GetNode());
  EXPECT_EQ(Soldier().MaxHp, 600);
  EXPECT_EQ(Soldier().CurHp, 360);

  // The waits add up to 0, 7 and 12.1 seconds. The shield lasts 2 seconds and cannot come back at
  // 7, but can at 12.1, so the refused attempt in between did not start the pause of 10 anew.
  for (const auto& [wait, isShielded] : {std::pair{0.f, true}, {7, false}, {5.1f, true}}) {
    Drive().Wait(wait);
    BuffEventCenter::TriggerEffect(EffectEvent::EVENT_TRIGGER_INVINCIBLE_1, 2.f, 10.f);
    const int before = Soldier().CurHp;
    Soldier().BeHitted(nullptr, *AnEnemy(), 0, false);
    EXPECT_EQ(Soldier().CurHp == before, isShielded) << wait;
  }
}

TEST_F(SoldierTest, NothingKillsHimInTraining) {
  Enter(1999002);
  // Unlike the buff's rescue, this one is not used up: the third blow leaves him with 1 health
  // too.
  for (int blow = 0; blow < 3; ++blow) StrikeDown();
  EXPECT_EQ(Soldier().CurHp, 1);
}

}  // namespace
}  // namespace kestrow
