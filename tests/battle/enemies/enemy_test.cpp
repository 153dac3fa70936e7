/*
 * Plays single enemies against the soldier, who stands at the origin, and checks their run to a
 * stand, their fire cycle, and how hits, buffs, pauses and death interrupt it. AddEnemy gives one
 * still on his way, while AddStanding gives one who has taken his stand. Most tests wait for a
 * state before they strike or count shots, because the same act has another result in another
 * phase. EveryKindTest repeats the common life cycle for a list of enemy kinds.
 */
#include <gmock/gmock.h>

#include "battle/enemies/ai/ai_types.h"
#include "battle/enemies/ai/cover_ai.h"
#include "battle/enemies/field_test.h"
#include "battle/session/stage/cover/shelter_manager.h"
#include "battle/session/stage/cover/shlter_be_shoot.h"
#include "core/events/event_name.h"
#include "core/sound/sound_config.h"
#include "data/tables/enemy_rows.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_world.h"
#include "engine/render/effects/ribbons.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

using namespace EventName;
using EnemyTest = FieldTest;

int FireState(const Ref<Enemy>& enemy) { return enemy->ai->Int(ai_key::kFireState); }
bool HasLaser(const Ref<Enemy>& enemy) {
  return static_cast<bool>(enemy->GetNode()->GetComponentInChildren<LineRenderer>());
}

struct Kind {
  int id;
  /// Where it takes its stand, give or take the last step.
  float nearest, farthest;
};

class EveryKindTest : public FieldTest, public testing::WithParamInterface<Kind> {};

TEST_P(EveryKindTest, TakesItsStandAttacksAndDiesOnce) {
  Open();
  const Ref<Enemy> enemy = AddStanding(GetParam().id);
  // What the stage checks read of its type has to be what its class and body do.
  EXPECT_EQ(AITraitsOf(enemy->ai->Type()).takesCover, static_cast<bool>(enemy->ai.As<CoverAI>()));
  EXPECT_EQ(AITraitsOf(enemy->ai->Type()).flies, BodyKindOf(enemy->Type).hovers);
  EXPECT_LT(std::abs(enemy->Position().x), 4.3f);
  EXPECT_THAT(enemy->Position().z,
              testing::AllOf(testing::Gt(GetParam().nearest - 1), testing::Lt(GetParam().farthest + 1)));
  // Missiles already in the air are waited out first, so the next wait ends on a fresh shot and
  // the facing is checked as it is fired.
  Await([] { return CountMissiles() == 0; });
  Await([] { return CountMissiles() > 0; }, 20);
  // The soldier is at the origin, so the negated position points from the enemy to him.
  EXPECT_LT(Angle(enemy->GetNode()->Forward(), -enemy->Position()), 1);

  EventCounter kills(EVENT_KILL_ENEMY);
  // Leaves exactly 1 HP, so the next strike of 1 is the fatal one. Hit tells whether a strike was
  // fatal.
  EXPECT_FALSE(Hit(enemy, enemy->CurHp - 1));
  EXPECT_TRUE(Hit(enemy, 1));
  EXPECT_FALSE(enemy->IsDead()) << "the strike does not kill; the tree does";
  Drive().Wait(0.05f);
  EXPECT_TRUE(enemy->IsDead());
  Await([&] { return !enemy; }, 6);
  EXPECT_EQ(kills.count, 1);
}

// The last argument names each case by its enemy id, so a failure shows which kind broke.
INSTANTIATE_TEST_SUITE_P(, EveryKindTest,
                         testing::Values(Kind{kRifleman, 5, 8}, Kind{kRunner, 8, 10}, Kind{kShieldBearer, 8, 10},
                                         Kind{kDodger, 8, 10}, Kind{kSniper, 10, 13}, Kind{kGatling, 8, 10},
                                         Kind{kGrenadier, 10, 13}, Kind{kRocketeer, 8, 10}, Kind{kPlainDrone, 9, 12},
                                         Kind{kDodgeDrone, 9, 12}, Kind{kSniperDrone, 10, 13}),
                         [](const auto& info) { return std::to_string(info.param.id); });

TEST_F(EnemyTest, HeEmptiesOneMagazineBetweenReloadsAndHoldsHisFireWhenToldTo) {
  Open();
  const Ref<Enemy> rifleman = AddStanding(kRifleman);
  // Counting starts as he takes aim, so that the 3.5 seconds cover one whole magazine and none of
  // the next.
  Await([&] { return rifleman->State() == EnemyState::Aim; });
  EXPECT_EQ(std::ssize(WatchShots(3.5f)), rifleman->ai->GetWeaponData()->magCapital);

  Stage().SetAICanShoot(false);
  EXPECT_TRUE(WatchShots(8).empty());
  // While fire is held back, a hit returns true here but costs him no HP.
  EXPECT_TRUE(Hit(rifleman, 10));
  EXPECT_EQ(rifleman->CurHp, rifleman->MaxHp);
}

TEST_F(EnemyTest, AWeaponWithoutAFireRateNeitherFiresNorStopsTheCycle) {
  Open();
  const Ref<Enemy> rifleman = AddStanding(kRifleman);
  // The weapon's data is changed in place, behind its const. With a rate of zero he must still
  // lower the weapon in time instead of waiting for a shot that never comes.
  const_cast<EnemyWeaponData*>(rifleman->ai->GetWeaponData())->shootSpeed = 0;
  Await([&] { return rifleman->State() == EnemyState::Aim; });
  EXPECT_TRUE(WatchShots(2).empty());
  Await([&] { return rifleman->State() == EnemyState::PutdownWeapon; }, 5);
}

TEST_F(EnemyTest, HeStaggersAtTheMarksOfHisHealthButNeverAtTheFirstHit) {
  Open();
  const Ref<Enemy> instructor = AddStanding(kInstructor);
  ASSERT_EQ(instructor->ai->GetEnemyData().injureTimes, 2);
  // Each hit takes him down to the given share of his health. The drop to 60 is his first hit and
  // never staggers him. The drop from 40 to 30 passes a mark, while those from 60 to 40 and from
  // 30 to 5 pass none that counts.
  for (const auto& [percentLeft, staggers] : {std::pair{60, false}, {40, false}, {30, true}, {5, false}}) {
    Hit(instructor, instructor->CurHp - instructor->MaxHp * percentLeft / 100);
    Drive().Wait(0.1f);
    EXPECT_EQ(instructor->State() == EnemyState::Be25Hurt, staggers) << percentLeft;
    // Gives a stagger time to end, so that it is not mistaken for the effect of the next hit.
    Drive().Wait(1.2f);
  }
  EXPECT_FALSE(WatchShots(8, 1).empty());
}

TEST_F(EnemyTest, TheDronesHitsAreNotAnnouncedAndAShortSoundListDoesNoHarm) {
  Open();
  const Ref<Enemy> enemy = AddStanding(kRifleman);
  EventCounter marked(EVENT_BULLET_HIT), bars(EVENT_UPDATE_HEALTH_BAR);
  std::vector<EBehurtType> shown;
  Events().Register(EVENT_HURT_ENEMY, {&marked, [&](int, EBehurtType type) { shown.push_back(type); }});

  Strike strike = Shot(*enemy->GetNode(), 0, "Bip001 Head");
  // The list is empty, so playing a hit sound must not assume that it has an entry.
  strike.sounds = std::make_shared<SoundListObj>();
  enemy->BeHitted(strike);
  strike.isDrone = true;
  // The largest possible damage has to leave HP at 0, not below it.
  strike.fixedDamage = INT32_MAX;
  EXPECT_TRUE(enemy->BeHitted(strike));
  EXPECT_EQ(enemy->CurHp, 0);
  EXPECT_EQ(marked.count, 1);
  // Both strikes update the health bar, even the first with its damage of 0. Only the first, which
  // is not the drone's, is marked and announced.
  EXPECT_EQ(bars.count, 2);
  EXPECT_THAT(shown, testing::ElementsAre(EBehurtType::head));
}

TEST_F(EnemyTest, AFrozenRunnerStaysStillEvenWhenHitAndRunsOnAfterwards) {
  Open();
  for (const int id : {kRifleman, kSniper}) {
    const Ref<Enemy> enemy = AddEnemy(id);
    Drive().Wait(1);
    ASSERT_EQ(enemy->State(), EnemyState::Run);
    Freeze(enemy, true);
    // The place is noted only after a short wait, when the freeze has taken hold. From then on the
    // position must match exactly, even after a hit.
    Drive().Wait(0.4f);
    const Vec3 place = enemy->Position();
    Hit(enemy, 1);
    Drive().Wait(2);
    EXPECT_EQ(enemy->GetComponent<Animator>()->Speed(), 0);
    EXPECT_EQ(enemy->Position(), place);

    Freeze(enemy, false);
    Await([&] { return enemy->State() == EnemyState::Aim; }, 15);
    EXPECT_GT(Distance(enemy->Position(), place), 2);
  }
}

TEST_F(EnemyTest, AStunHoldsHimUntilItEndsAndRageHurriesHim) {
  Open();
  const Ref<Enemy> rifleman = AddStanding(kRifleman);
  rifleman->BeEllectric();
  // The stun does not run out by itself within these 6 seconds. It lasts until OffEllectric is
  // called.
  EXPECT_TRUE(WatchShots(6).empty());
  EXPECT_EQ(rifleman->State(), EnemyState::BeLighting);
  rifleman->OffEllectric();

  const size_t calm = WatchShots(30).size();
  rifleman->GetNode()->SendMessage("OnBeginRage");
  // Both counts cover 30 seconds, which evens out the reloads. Rage must bring more than a quarter
  // more shots: 40 calm ones would call for at least 51.
  EXPECT_GT(WatchShots(30).size(), calm * 5 / 4);
}

TEST_F(EnemyTest, BlindedHeWastesATenthOfHisShots) {
  Open();
  const Ref<Enemy> rifleman = AddStanding(kRifleman);
  // With his AI stopped, the only shots are those fired by the loop below.
  rifleman->StopAI();
  // While the soldier is in cover, a wasted shot is not fired at all.
  const auto countShots = [&](bool isBlind) {
    rifleman->TakeEffect(EffectType::Blindness, std::array{isBlind ? 1.f : 0.f});
    size_t fired = 0;
    for (int tries = 0; tries < 200; ++tries) {
      // The air must be empty before each try, or an earlier missile would be counted again.
      Await([] { return CountMissiles() == 0; }, 3);
      rifleman->Fire();
      fired += Drive().WaitFor([] { return CountMissiles() > 0; }, 0.1f);
    }
    return fired;
  };
  // A tenth of 200 is 20 wasted, so 180 are expected. The standard deviation is about 4.2, which
  // makes the margin of 17 about four of them, so chance alone rarely fails this.
  EXPECT_NEAR(countShots(true), 180, 17);
  EXPECT_EQ(countShots(false), 200u);
}

TEST_F(EnemyTest, ASuicideIsReportedOnceAndAsSuch) {
  Open();
  const Ref<Enemy> rifleman = AddStanding(kRifleman);
  EventCounter kills(EVENT_KILL_ENEMY);
  std::vector<EBehurtType> causes;
  Events().Register(EVENT_KILL_ENEMY, {&kills, [&](Ref<Node>, int, EBehurtType type) { causes.push_back(type); }});
  rifleman->ai->SetSuicide();
  Await([&] { return !rifleman; }, 6);
  EXPECT_THAT(causes, testing::ElementsAre(EBehurtType::suicide));
}

TEST_F(EnemyTest, APauseOrADeathBeforeHisStartDoesNoHarm) {
  Open();
  AddEnemy(kGatling);
  Ref<Enemy> early, doomed;
  Spawner().Spawn(kGatling, EnemyManager::AnyPoint{}, [&](Ref<Node> node) { early = node->GetComponent<Enemy>(); });
  // Paused before a single frame has run, so he has not started yet when the pause reaches him.
  Stage().Pause();
  Stage().Continue();
  Spawner().Spawn(kGatling, EnemyManager::AnyPoint{}, [&](Ref<Node> node) { doomed = node->GetComponent<Enemy>(); });
  // The spawn callback has to have run before Spawn returns, since the new enemy is used right
  // away. He dies before his first frame.
  doomed->Dead();
  Drive().Wait(0.5f);
  Stage().Pause();
  Stage().Continue();

  const Vec3 grave = doomed->Position();
  Drive().Wait(1);
  // A later pause and resume must not set the dead one moving again.
  EXPECT_EQ(doomed->Position(), grave);
  Await([&] { return !doomed; }, 6);
  Await([&] { return early->State() == EnemyState::Aim; }, 20);
}

TEST_F(EnemyTest, OneWhoFindsNoWayIsPulledTowardsTheSoldierButNeverOntoHim) {
  Open();
  const Ref<Enemy> lost = AddEnemy(kRifleman);
  // The comma expression clears the navigation world at each check and then yields false, so no
  // way can be found and the full 5 seconds pass.
  Drive().WaitFor([] { return Service<NavWorld>().Clear(), false; }, 5);
  EXPECT_NEAR(Length(lost->Position()), 5, 0.01f);
  EXPECT_GT(lost->Position().z, 0);
  // Each also accepts an empty list, so this only says that no other kind of error was logged.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("找了3次还没找到")));
}

// Behind the band, the scenery at the back of the field may hide him for good.
TEST_F(EnemyTest, OneWhoseRunStallsFarBackRunsOnInsteadOfFightingThere) {
  Open();
  const Ref<Enemy> rifleman = AddEnemy(kRifleman);
  Await([&] { return rifleman->State() == EnemyState::Run; }, 3);
  // Where one stalled once, behind the slot machine.
  const Vec3 held{-2.9f, 0, 17.1f};
  rifleman->Warp(held);
  // Runs the frame and then puts him back, so he keeps running without getting anywhere.
  Drive().AroundFrame = [&](const std::function<void()>& frame) {
    frame();
    rifleman->GetNode()->SetPosition(held);
  };
  Drive().Wait(1);
  // The hook has to go before the next wait, or he would be held in place for good.
  Drive().AroundFrame = {};
  Await([&] { return rifleman->ai->Int(ai_key::kEnemyState) == AIBase::kFight; }, 15);
  // The rifleman's band ends at 8, with 1 allowed for his last step.
  EXPECT_LT(rifleman->Position().z, 9);
}

TEST_F(EnemyTest, ADodgerStepsAsideOnlyFromAnAimAtHimselfAndOnlyNowAndThen) {
  Open();
  const Ref<Enemy> dodger = AddStanding(kDodger);
  Stage().SetAICanShoot(false);
  Drive().Wait(0.5f);
  // Announces an aim again at each check for the whole time, so the result shows how often he
  // answers and not only whether he does.
  const auto distanceCovered = [&](int guid, float seconds) {
    const Vec3 start = dodger->Position();
    Drive().WaitFor(
        [&] { return Events().Trigger(EVENT_READY_FIRE, true, guid, dodger->GetNode(), true, kForward), false; },
        seconds);
    return Distance(start, dodger->Position());
  };
  // An aim at -1 is not at him and moves him nowhere. An aim at himself does, but the next call
  // follows directly, and he stays put although the aim goes on.
  EXPECT_EQ(distanceCovered(-1, 1), 0);
  EXPECT_GT(distanceCovered(dodger->ai->GUID, 1.2f), 0.5f);
  EXPECT_EQ(distanceCovered(dodger->ai->GUID, 1.5f), 0);
}

TEST_F(EnemyTest, SnipersShareNoCoverAndOneWithoutAnyFightsStanding) {
  Open();
  const auto& points = Stage().ShelterManager->EnemyStopPointList;
  // Two cover points for three snipers make sure that one is left without cover.
  ASSERT_EQ(points.size(), 2u);
  const Ref<Enemy> first = AddStanding(kSniper), second = AddStanding(kSniper), third = AddStanding(kSniper);
  // Which sniper takes which point does not matter, only that the two differ.
  EXPECT_THAT((std::array{first->Position(), second->Position()}),
              testing::UnorderedElementsAre(points[0]->GetNode()->Position(), points[1]->GetNode()->Position()));

  // A crouch that follows no walk to cover leaves him where he is.
  const Vec3 place = third->Position();
  third->Hide();
  EXPECT_EQ(third->Position(), place);

  for (const Ref<ShlterBeShoot>& sandbags : Scenes::FindAllOfType<ShlterBeShoot>())
    sandbags->BeHitted({}, sandbags->CurHp);
  // Once his cover is shot away, a sniper leaves it instead of fighting on there.
  Await([&] { return first->ai->Int(ai_key::kEnemyState) == AIBase::kMove; }, 1);
}

TEST_F(EnemyTest, ASnipersLaserAnnouncesEachOfHisShotsAndEndsWithHim) {
  Open();
  // The stage may have lines of its own, so the count at the end is compared with this one and not
  // with zero.
  const size_t linesOfTheStage = Scenes::FindAllOfType<LineRenderer>().size();
  const Ref<Enemy> sniper = AddStanding(kSniper);
  // Two rounds show that the laser comes back before the next shot and goes out with each one.
  for (int phase = 0; phase < 2; ++phase) {
    Await([&] { return HasLaser(sniper); }, 10);
    EXPECT_EQ(WatchShots(4, 1).size(), 1u);
    EXPECT_FALSE(HasLaser(sniper));
    EXPECT_TRUE(WatchShots(1.5f).empty());
  }
  Await([&] { return HasLaser(sniper); }, 10);
  // He is removed while the laser is lit, the case in which a line could be left behind.
  sniper->Destroy();
  EXPECT_EQ(Scenes::FindAllOfType<LineRenderer>().size(), linesOfTheStage);
}

TEST_F(EnemyTest, AStaggerCutsTheGatlingsBurstShortAndMovesHimOn) {
  Open();
  const Ref<Enemy> gunner = AddStanding(kGatling);
  Await([&] { return gunner->State() == EnemyState::Aim; });
  // A burst is either 8 or 20 shots long, and 6 seconds are enough to see it whole.
  EXPECT_THAT(WatchShots(6).size(), testing::AnyOf(8u, 20u));

  // The first hit never staggers, so this small one uses that up. The heavy hit below can then do
  // so.
  Hit(gunner, 1);
  // Waits for the gap before a burst, so the two shots counted next are its first and the hit
  // lands in the middle of it.
  Await([&] { return FireState(gunner) == 0 || gunner->State() == EnemyState::PutupWeapon; });
  ASSERT_EQ(WatchShots(20, 2).size(), 2u);
  Hit(gunner, gunner->MaxHp / 2);
  EXPECT_TRUE(WatchShots(0.7f).empty());
  Await([&] { return gunner->ai->Int(ai_key::kEnemyState) == AIBase::kMove; }, 2);
}

TEST_F(EnemyTest, AGrenadierWhoFallsDuringTheWindUpThrowsNothing) {
  Open();
  const Ref<Enemy> grenadier = AddStanding(kGrenadier);
  Await([&] { return grenadier->State() == EnemyState::Throw; });
  // Far enough into the throw to have begun the wind-up, yet before the grenade leaves his hand.
  Drive().Wait(0.3f);
  Hit(grenadier, grenadier->CurHp);
  Drive().Wait(1);
  EXPECT_EQ(CountMissiles(), 0);
}

}  // namespace
}  // namespace kestrow
