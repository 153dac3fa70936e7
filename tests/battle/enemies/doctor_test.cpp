/*
 * Checks the healing and rage flasks from their effect on a target, through their flight, to the
 * doctors that choose targets, throw and call allies. The early tests apply a buff directly or
 * throw a flask by hand, so that numbers can be checked without an AI. The later ones let a
 * standing doctor act and poll the scene until the result shows. Many set an ally to 1 HP first,
 * because any healing then stands out.
 */
#include <set>

#include "battle/enemies/ai/doctor_ai.h"
#include "battle/enemies/ai_buff.h"
#include "battle/enemies/field_test.h"
#include "battle/enemies/pharmacy.h"
#include "battle/session/camera/camera_manager.h"
#include "battle/session/player/player.h"
#include "battle/weapons/damage_calculator.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

/// The four doctors, their flasks and calls, and what the flasks leave behind.
class DoctorTest : public FieldTest {
 protected:
  // Applies the effect at once, with no flask in flight, so a test can time it exactly.
  static void Buff(Human& thrower, Human& struck, AIBuffType type) {
    DamageCalculator::BossGrenadeBuff(thrower, struck, type);
  }

  /// A flask made in `owner`'s hand, once it has loaded.
  Ref<Pharmacy> MakeFlask(const Ref<Enemy>& owner, bool isCure) {
    // The callback writes to this local by reference and may run some frames later, so the
    // function must not return before the wait has seen it filled.
    Ref<Pharmacy> made;
    Pharmacy::CreatePharmacy(owner, isCure, owner->Position() + kUp * 1.5f, [&](Pharmacy& flask) { made = &flask; });
    Await([&] { return static_cast<bool>(made); }, 2);
    return made;
  }

  /// The enemies that the camera follows, whom the doctors count and choose from.
  static size_t About() { return CameraManager::Instance()->GetAllEnemy().size(); }

  // An enemy without the component and one whose component has stopped working both count as calm.
  static bool IsRaging(const Ref<Enemy>& enemy) {
    const Ref<AIBuffRage> rage = enemy->GetNode()->GetComponent<AIBuffRage>();
    return rage && rage->IsWorking();
  }
};

TEST_F(DoctorTest, AHealingFlaskHealsHalfOfAnyonesHpAndATenthOfABosss) {
  Open();
  const Ref<Enemy> thrower = AddEnemy(kRifleman);
  struct Case {
    int id, maxHp, hp, healed;
  };
  // Half of 1000 is 500, so 300 becomes 800, while 900 stops at the maximum of 1000. The
  // instructor gets a tenth of 50000, so 1000 becomes 6000.
  for (const Case& c : {Case{kRifleman, 1000, 300, 800}, Case{kRifleman, 1000, 900, 1000},
                        Case{kRifleman, 1000, 1000, 1000}, Case{kInstructor, 50000, 1000, 6000}}) {
    const Ref<Enemy> struck = AddEnemy(c.id);
    struck->MaxHp = c.maxHp;
    struck->CurHp = c.hp;
    Buff(*thrower, *struck, AIBuffType::Cure);
    EXPECT_EQ(struck->CurHp, c.healed) << c.id << " at " << c.hp;
  }
}

TEST_F(DoctorTest, RageLastsSixSecondsFromItsLastFlaskAndNeitherStacksNorTouchesTheSoldier) {
  Open();
  const Ref<Enemy> thrower = AddEnemy(kRifleman), struck = AddEnemy(kRifleman);
  Buff(*thrower, *struck, AIBuffType::Rage);
  EXPECT_TRUE(struck->IsRage());
  // The first rage would end at 6 seconds. The second flask at 4 seconds moves the end to 10, so
  // he still rages at 8 and is calm at 10.2. Added durations would have lasted until 12.
  Drive().Wait(4);
  Buff(*thrower, *struck, AIBuffType::Rage);
  Drive().Wait(4);
  EXPECT_TRUE(IsRaging(struck)) << "re-armed by the second flask";
  Drive().Wait(2.2f);
  EXPECT_FALSE(IsRaging(struck));
  EXPECT_FALSE(struck->IsRage());

  const int soldierHp = Soldier().CurHp;
  // The soldier is tried both as the one struck and as the thrower. In neither role may a buff
  // take hold, so an enemy he strikes stays calm too.
  Buff(*thrower, Soldier(), AIBuffType::Rage);
  Buff(*thrower, Soldier(), AIBuffType::Cure);
  Buff(Soldier(), *struck, AIBuffType::Rage);
  EXPECT_FALSE(Soldier().GetNode()->GetComponent<AIBuffRage>());
  EXPECT_FALSE(Soldier().GetNode()->GetComponent<AIBuffCure>());
  EXPECT_FALSE(struck->IsRage());
  EXPECT_EQ(Soldier().CurHp, soldierHp);
}

TEST_F(DoctorTest, AFlaskFliesForItsDistanceAndRisesHigherTowardAHigherPoint) {
  Open();
  const Ref<Enemy> thrower = AddEnemy(kRifleman);
  struct Case {
    Vec3 to;
    float flyTime, startSpeed;
  };
  const Vec3 from{0, 5, 20};
  // The first two points are both 10 away, the second as 6 up and 8 along, so both flights take
  // 1.2 seconds. The third is 5 away, 3 down and 4 along, and takes half of that. The start speed
  // depends on height as well: the climb of 6 triples it for the same flight time.
  for (const Case& c : {Case{from + Vec3(0, 0, -10), 1.2f, 3.75f}, Case{from + Vec3(0, 6, 8), 1.2f, 11.25f},
                        Case{from + Vec3(0, -3, -4), 0.6f, 1.875f}}) {
    const Ref<Pharmacy> flask = MakeFlask(thrower, true);
    flask->StartThrow(from, c.to, 1.5f, thrower);
    EXPECT_NEAR(flask->FlyTime(), c.flyTime, 1e-4f);
    EXPECT_NEAR(flask->StartSpeed(), c.startSpeed, 1e-4f);
    flask->Destroy();
  }

  const Ref<Pharmacy> still = MakeFlask(thrower, true);
  still->StartThrow(from, from, 1.5f, thrower);
  // A flight of no length has to end within a single step instead of hanging in the air.
  Drive().Step();
  EXPECT_FALSE(still) << "thrown over no distance, it has landed";
}

TEST_F(DoctorTest, AFlaskPassesItsThrowerAndBuffsTheFirstOtherEnemyOnItsWay) {
  Open();
  // Both stand at the same depth, 4 apart, so the straight line between them meets nobody else
  // placed by this test.
  const Ref<Enemy> thrower = AddEnemy(kRifleman), struck = AddEnemy(kRifleman);
  thrower->Warp({-2, 0, 10});
  struck->Warp({2, 0, 10});
  struck->CurHp = 10;
  const Ref<Pharmacy> flask = MakeFlask(thrower, true);
  // Straight over its own thrower's head first.
  flask->StartThrow(thrower->GetRootPos(), struck->GetRootPos(), 0.5f, thrower);
  Await([&] { return !flask; }, 5);
  EXPECT_GT(struck->CurHp, 10);
  // The flask starts inside its thrower, so a missing check for him would show up here as a cure.
  EXPECT_FALSE(thrower->GetNode()->GetComponent<AIBuffCure>());
}

TEST_F(DoctorTest, TheDoctorsPickAHurtAllyOrOneThatIsNotRagingAndNeverADroneOrThemselves) {
  Open();
  const Ref<Enemy> doctor = AddEnemy(kMedicalDoctor), drone = AddEnemy(kPlainDrone);
  const Ref<Enemy> first = AddEnemy(kRifleman), second = AddEnemy(kRifleman);
  const auto healed = [&] { return AIMedicalDoctor::FindBeHurtEnemy(*doctor->ai); };
  const auto enraged = [&] { return AIMedicalDoctor::FindAnyEnemy(*doctor->ai); };
  // The doctor and the drone are the only ones hurt at first. The healer's choice still falls on a
  // rifleman at full HP, which shows that both are passed over.
  doctor->CurHp = doctor->MaxHp / 2;
  drone->CurHp = drone->MaxHp / 2;
  EXPECT_EQ(healed(), first->GetNode()) << "all at full HP";
  second->CurHp = second->MaxHp / 2;
  EXPECT_EQ(healed(), second->GetNode());

  EXPECT_EQ(enraged(), first->GetNode());
  Buff(*doctor, *first, AIBuffType::Rage);
  EXPECT_EQ(enraged(), second->GetNode());
  Buff(*doctor, *second, AIBuffType::Rage);
  // With both riflemen raging no candidate is left, and the search returns an empty reference.
  EXPECT_FALSE(enraged());
}

TEST_F(DoctorTest, TheMedicalDoctorHealsAHurtAllyAndTheMadDoctorEnragesOne) {
  for (const int doctorId : {kMedicalDoctor, kMadDoctor}) {
    // Opening the field again gives the second doctor a fresh one, without the ally or doctor of
    // the first round.
    Open();
    const Ref<Enemy> ally = AddStanding(kRifleman);
    ally->CurHp = 1;
    AddStanding(doctorId);
    // The wait ends on either effect, so that a doctor using the wrong flask fails the two checks
    // below instead of running out of time.
    Await([&] { return ally->CurHp > 1 || ally->IsRage(); }, 25);
    EXPECT_EQ(ally->CurHp > 1, doctorId == kMedicalDoctor);
    EXPECT_EQ(ally->IsRage(), doctorId == kMadDoctor);
  }
}

// Nothing harms the called allies here, so the count only grows while the doctor calls.
TEST_F(DoctorTest, TheGhostDoctorCallsAlliesUntilFiveAreAboutAndThenNoMore) {
  Open();
  AddStanding(kGhostDoctor);
  // The doctor counts himself, so he stops after four calls.
  ASSERT_EQ(About(), 1u);
  Await([&] { return About() >= 5; }, 60);
  // Reaching five is not enough. The extra 20 seconds show that the count stays there.
  Drive().Wait(20);
  EXPECT_EQ(About(), 5u);
  EXPECT_TRUE(Scenes::FindAllOfType<Pharmacy>().empty()) << "it throws no flask";
}

TEST_F(DoctorTest, TheCrazyDoctorCallsWhileFewAreAboutAndOnlyThrowsFlasksAmongMany) {
  Open();
  AddStanding(kCrazyDoctor);
  // Starting alone, he has to call at least two allies to get here.
  Await([&] { return About() >= 3; }, 30);

  Open();
  std::vector<Ref<Enemy>> allies;
  for (int i = 0; i < 6; ++i) allies.push_back(AddEnemy(kRifleman));
  for (const Ref<Enemy>& ally : allies) ally->CurHp = 1;
  AddStanding(kCrazyDoctor);
  // Taken before he has had time to act, this is the number that must still hold after all the
  // throwing.
  const size_t many = About();
  ASSERT_GT(many, 6u);
  // Which ally a flask reaches depends on who stands in its way, and a rage wears off, so the throws are told apart by
  // their kind and an ally counts once any flask has reached him.
  std::set<AIBuffType> thrown;
  bool reached = false;
  Await(
      [&] {
        for (const Ref<Pharmacy>& flask : Scenes::FindAllOfType<Pharmacy>()) thrown.insert(flask->BuffType());
        reached |=
            std::ranges::any_of(allies, [&](const Ref<Enemy>& ally) { return ally->CurHp > 1 || IsRaging(ally); });
        return thrown.size() == 2 && reached;
      },
      60);
  EXPECT_EQ(About(), many) << "it called nobody";
}

TEST_F(DoctorTest, ADoctorThatDiesWithAFlaskInHandThrowsNothing) {
  Open();
  const Ref<Enemy> ally = AddStanding(kRifleman);
  ally->CurHp = 1;
  const Ref<Enemy> doctor = AddStanding(kMedicalDoctor);
  // A flask is in the scene from the moment it is in his hand, so this wait ends before the throw.
  Await([&] { return !Scenes::FindAllOfType<Pharmacy>().empty(); }, 25);
  Hit(doctor, doctor->CurHp);
  Drive().Wait(3);
  EXPECT_TRUE(Scenes::FindAllOfType<Pharmacy>().empty());
  // Still 1 HP, so the flask neither flew nor healed on its way out.
  EXPECT_EQ(ally->CurHp, 1);
}

}  // namespace
}  // namespace kestrow
