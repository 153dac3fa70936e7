/*
 * Plays strings of battle events to a buff container and checks when a buff starts, ends, stacks
 * and cools down, and what it does to the soldier's stats. Add writes a one-row CfgBuff table and
 * attaches that row; Play then turns each letter into an event or a tick, and the outcome is read
 * from mStats, from the BuffItem or from an effect callback. Reset replaces mStats and mBuffs
 * together, so one test can run many cases that do not hear each other's events. The last test
 * stands apart: it rolls a chance component on a scene node and needs no buffs.
 */
#include <gmock/gmock.h>

#include "base/json/record.h"
#include "battle/progression/buffs/buff_container.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/progression/buffs/happen_generatror.h"
#include "battle/session/player/stats/buff_property.h"
#include "core/time/ticker.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/skill_rows.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

using namespace BuffEvent;
using Effect = BuffEffectType;
using When = BuffConditionType;

// With this duration a buff does not run out by itself; what ends it, if anything, is its
// condition.
constexpr float kLasting = -1;

class BuffsTest : public EngineTest {
 protected:
  // Defaults make a row that works at once and lasts, so a test names just the fields it is about.
  // The order here is not that of BuffData.
  struct Row {
    Effect effect;
    float p1 = 1.5f;
    float p2 = 0;
    When when = When::WorkNow;
    float param = 0;
    float duration = kLasting;
    float cd = 0;
    BuffTargetType target = BuffTargetType::Player;
  };

  BuffsTest() { Reset(); }

  // Do not keep a BuffItem reference from Add across this call: emplace destroys the old container
  // before it builds the new one.
  void Reset() {
    mStats = std::make_shared<BuffProperty>();
    mBuffs.emplace().Init(mStats);
  }

  // Adding the same type and id again stacks on the item already there instead of making another.
  // The reference is to the container's own item, so it shows later changes such as IsInCD. Find's
  // answer is dereferenced unchecked, so the row has to be one that AddBuff accepts.
  const BuffItem& Add(const Row& row, int id = 1, BuffType type = BuffType::PickupBuff) {
    const BuffData data{id,
                        static_cast<int>(row.target),
                        static_cast<int>(row.when),
                        row.param,
                        static_cast<int>(row.effect),
                        row.p1,
                        row.p2,
                        row.duration,
                        row.cd};
    Tables().LoadTable("CfgBuff", Json::Object({{"Dic", Json::Object({{std::to_string(id), ToJson(data)}})}}).Dump());
    mBuffs->AddBuff(type, id);
    return *mBuffs->Find(type, id);
  }

  // Reads the Player target alone; a row aimed at another target would not show here.
  float Value(Effect effect) const { return mStats->GetValue(BuffTargetType::Player, effect); }

  /// One letter an event or a second, as in the table below.
  static void Play(char step) {
    const auto shoot = [](bool hit, bool head, int kills) {
      BuffEventCenter::Trigger(EVENT_SHOOT, 0, hit, head, kills);
    };
    // One letter moves four measures alike, and the condition under test listens to its own. The
    // hundreds are the full values, so 30 reads as a share of 0.3.
    const auto change = [](int before, int after) {
      for (const auto event :
           {EVENT_HP_CHANGED, EVENT_AMMO_CHANGED, EVENT_TARGET_HP_CHANGED, EVENT_SHELTER_HP_CHAGNGED}) {
        BuffEventCenter::Trigger(event, before, 100, after, 100);
      }
    };
    // A letter that is neither here nor in the switch makes at() throw, so a typing error in a
    // step string cannot pass as a quiet step.
    static const std::map<char, std::string_view> kPlain = {
        {'B', EVENT_BE_HIT},          {'S', EVENT_CHAGNGE_SHELTER},   {'X', EVENT_SHELTER_BE_BROKEN},
        {'W', EVENT_CHANGE_WEAPON},   {'R', EVENT_RELOAD_AMMO},       {'C', EVENT_CAUSE_CRITICAL_DAMAGE},
        {'[', EVENT_ENTER_NEW_STAGE}, {']', EVENT_FINISH_STAGE},      {'(', EVENT_AIM_TARGET_BEGIN},
        {')', EVENT_AIM_TARGET_END},  {'<', EVENT_ENTER_SHOOT_STATE}, {'>', EVENT_EXIT_SHOOT_STATE},
        {'D', EVENT_PLAYER_DEAD},     {'V', EVENT_PLAYER_REVIVE},     {'$', EVENT_SLOT_MACHINE_RANDOM_SKILL}};
    switch (step) {
      case '.': return Ticker::Tick(1);
      // The first argument tells whose kill it is: 0 counts for rows aimed at the Player, 1 (the
      // letter d) for rows aimed at the UAV.
      case 'k': return BuffEventCenter::Trigger(EVENT_KILL, 0, nullptr);
      case 'd': return BuffEventCenter::Trigger(EVENT_KILL, 1, nullptr);
      case 'm': return shoot(false, false, 0);
      case 'h': return shoot(true, false, 1);
      case 'H': return shoot(true, true, 2);
      case 'v': return change(50, 30);
      case '_': return change(30, 20);
      case '^': return change(20, 30);
      case 'i':
      case 'o': return BuffEventCenter::Trigger(EVENT_ENTER_EXIT_SHELTER, step == 'i');
      default: return BuffEventCenter::Trigger(kPlain.at(step));
    }
  }

  std::shared_ptr<BuffProperty> mStats;
  std::optional<BuffContainer> mBuffs;
};

// The percent conditions start on the crossing, not while the value stays beyond it: at 0.3 the
// fall from 50 to 30 starts the buff, and the fall from 30 to 20 does not.
TEST_F(BuffsTest, EachConditionStartsItsBuffWhenItsRuleIsMet) {
  struct Case {
    When when;
    float param;
    // The cover's losses add up and its gains do not. With param 30, "v^_" loses 20, gains 10 and
    // loses 10, which makes 30 and a start. In "vS_v" the change of cover drops the first 20, so
    // the start comes at the last letter, with 10 and 20.
    std::string steps;
    /// A "*" below each step that starts the buff.
    std::string starts;
    // With 2 here, "kdkkk..kk" starts at its third letter. The next two kills fall within the
    // cooldown and count for nothing, so two more are needed after the ticks.
    float cd = 0;
    // "kd" starts a UAV row at the d and ignores the k.
    BuffTargetType target = BuffTargetType::Player;
  };
  // clang-format off
  const Case cases[] = {
      {When::KillCount, 2, "kdkkk..kk",
                           "  *     *", 2},
      {When::KillCount, 1, "kd",
                           " *", 0, BuffTargetType::UAV},
      {When::ContinuousHitTarget, 2, "hmhhHH",
                                     "   * *"},
      {When::ContinuousHitTargetHead, 2, "HhHH",
                                         "   *"},
      {When::BeHit, 0, "BB.B",
                       "*  *", 1},
      {When::HPSmallerEqualToPercent, 0.3f, "v_^",
                                            "*  "},
      {When::HPMoreEqualToPercent, 0.3f, "v_^",
                                         "  *"},
      {When::AmmonInCartridgeLeftTo, 0.25f, "v_^",
                                            " * "},
      {When::HitTargetWhenTargeHpSmallerEqualToPercent, 0.3f, "v_",
                                                              "* "},
      {When::AimToOneTargetForAWhile, 2, "(.).(...",
                                         "      * "},
      {When::HitTargetAndHaveAChance, 1, "mh",
                                         " *"},
      {When::KillTargetAndHaveAChance, 1, "dk",
                                          " *"},
      {When::KillTargetAndHaveAChance, 0, "kk",
                                          "  "},
      {When::SwitchWeapon, 0, "RWC",
                              " * "},
      {When::ReloadAmmo, 0, "RWC",
                            "*  "},
      {When::CauseCritHit, 0, "RWC",
                              "  *"},
      {When::ShelterBeHitCount, 30, "v^_vS_v",
                                    "  *   *"},
      {When::ShelterBeHitPercent, 0.25f, "v^_vS_v",
                                         "  *   *"},
      {When::ShelterBeBroken, 0, "vSX",
                                 "  *"},
      {When::EnterNewStage, 0, "[][",
                               "* *"},
      {When::MakeFirstDamage, 0, "mh[h",
                                 " *  "},
      {When::MultiKillByOneShot, 0, "hH",
                                    " *"},
      {When::SlotMachineRandomSkill, 0, "]$",
                                        " *"},
      {When::TriggerPerSeconds, 2, "..[...]..[.D..V..",
                                   "    *     *     *"},
      {When::TriggerPerSecondsInShelter, 2, "[..i.oi...",
                                            "        * "},
      {When::PlayerDead, 0, "BD",
                            " *"},
      {When::EnterShootStateBeforeTime, 2, "<.><",
                                           "*  *"},
      {When::EnterShootStateAfterTime, 2, "<.><...",
                                          "     * "},
  };
  // clang-format on
  bool hasStarted = false;
  // The rows under test have the effect RecoverHp, and each start of it is heard through this
  // callback.
  BuffEventCenter::RegisterEffect(EffectEvent::EVENT_ADD_HP_BY_VALUE, [&] { hasStarted = true; });
  for (const Case& c : cases) {
    Reset();
    // A duration of 0 lets the same buff start again and again within one case.
    Add({.effect = Effect::RecoverHp, .when = c.when, .param = c.param, .duration = 0, .cd = c.cd, .target = c.target});
    std::string starts;
    // Timers count just the seconds that fit their rule. TriggerPerSeconds with 2 ignores ticks
    // before the stage, keeps a lone second over the gap between two stages, and rests from death
    // to revival. Aiming is stricter: letting go loses the seconds gathered so far.
    for (const char step : c.steps) {
      Play(step);
      // Reading the flag also clears it, so a star belongs to its own step. Two starts in one step
      // would show as one star.
      starts += std::exchange(hasStarted, false) ? '*' : ' ';
    }
    // One character is added per step, so the expected string needs its trailing spaces to be as
    // long as the steps.
    EXPECT_EQ(starts, c.starts) << "condition " << static_cast<int>(c.when);
  }
}

// With param 2, the "before" kind works from entering the shooting state until the second tick or
// the exit, whichever comes first. The "after" kind begins at that second tick and ends at the
// exit.
TEST_F(BuffsTest, SomeConditionsAlsoEndTheirBuff) {
  const std::tuple<When, std::string, std::string> cases[] = {{When::EnterShootStateBeforeTime, "<..><>", "**  * "},
                                                              {When::EnterShootStateAfterTime, "<...>", "  ** "}};
  for (const auto& [when, steps, expected] : cases) {
    Reset();
    Add({.effect = Effect::AttackFactor, .when = when, .param = 2});
    std::string active;
    for (const char step : steps) {
      Play(step);
      // The neutral factor is 1 and the row's default p1 is 1.5, so a value above 1 means that the
      // buff is in effect.
      active += Value(Effect::AttackFactor) > 1 ? '*' : ' ';
    }
    EXPECT_EQ(active, expected) << static_cast<int>(when);
  }
}

TEST_F(BuffsTest, TrackingConditionsKeepTheSoldiersCounts) {
  Add({.effect = Effect::None, .when = When::HitTargetCountWhenAiming}, 1);
  Add({.effect = Effect::None, .when = When::ShootingTime}, 2);
  Add({.effect = Effect::None, .when = When::PlayerIsInShelter}, 3);
  // The first hit comes before the aiming and is not counted; the miss between the other two does
  // not reset the count. Two ticks pass after shooting begins, hence 2 and 2.
  for (const char step : std::string("h.(<hmh..i")) Play(step);
  EXPECT_EQ(mStats->CurHitTargetCountWhenAiming, 2);
  EXPECT_EQ(mStats->ShootingTime, 2);
  EXPECT_TRUE(mStats->IsInShelter);
  for (const char step : std::string(")>.")) Play(step);
  EXPECT_EQ(mStats->CurHitTargetCountWhenAiming, 0);
  EXPECT_EQ(mStats->ShootingTime, 0);
}

// Stacks add their bonuses and do not multiply them: two of 1.2 give 1.4, not 1.44.
TEST_F(BuffsTest, StacksCountAtOnceOrAtTheNextStartAndAllLeaveTogether) {
  const Row row{.effect = Effect::AttackFactor, .p1 = 1.2f, .when = When::BeHit, .duration = 2, .cd = 3};
  const BuffItem& buff = Add(row);
  Play('B');
  Add(row);
  EXPECT_FLOAT_EQ(Value(Effect::AttackFactor), 1.4f);
  for (const char step : std::string("..B")) Play(step);
  // The third stack arrives in the cooldown, so the value stays 1 until the next hit starts the
  // buff with 1 + 3 * 0.2.
  Add(row);
  EXPECT_TRUE(buff.IsInCD());
  EXPECT_FLOAT_EQ(Value(Effect::AttackFactor), 1);
  for (const char step : std::string("..B")) Play(step);
  EXPECT_FLOAT_EQ(Value(Effect::AttackFactor), 1.6f) << "the cooldown counts the tick in which it began";
  // Stacks are kept by type as well as id, so the same id under another type begins at 1.
  EXPECT_EQ(Add(row, 1, BuffType::WeaponBuff).Count, 1);
}

TEST_F(BuffsTest, AFinishTakesBackEveryEffectButAShorterReloadAndARescue) {
  const auto snapshot = [this] {
    std::map<int, float> values;
    // The effect numbers run from 0 to 19 and go on at 1001. An effect numbered between those
    // would not be looked at here.
    for (int type = 0; type < static_cast<int>(Effect::RateLimit); type = type == 19 ? 1001 : type + 1) {
      values[type] = Value(static_cast<Effect>(type));
    }
    return values;
  };
  const auto neutral = snapshot();
  std::vector<int> silent;
  std::vector<int> kept;
  for (const auto& [type, value] : neutral) {
    // This one yields an extra revive in PlayerBattleProxy, which skills_test.cpp checks.
    if (type == static_cast<int>(Effect::AddFreeRevice)) continue;
    Reset();
    // Both parameters differ from the neutral values, so an effect shows whichever of them it
    // reads, and a duration of 1 ends it at the next tick.
    Add({.effect = static_cast<Effect>(type), .p1 = 1.5f, .p2 = 2.5f, .duration = 1});
    // These change none of the values in the snapshot. A new effect of that kind has to join the
    // list below.
    if (snapshot() == neutral) silent.push_back(type);
    Play('.');
    if (snapshot() != neutral) kept.push_back(type);
  }
  EXPECT_THAT(silent, ::testing::ElementsAre(0, 12, 13, 14, 1011, 1013, 1014, 1027, 1038, 1060));
  EXPECT_THAT(kept, ::testing::ElementsAre(7, 17, 1036));
}

// The death is still being served when the first buff's effect raises the revival. The periodic
// buff rests on a death and resumes on a revival, so hearing them the wrong way round would leave
// it resting, and the tick would not start it.
TEST_F(BuffsTest, AnEffectMayRaiseEventsWhileItsOwnIsServed) {
  Add({.effect = Effect::ReviveAndAddHp, .p1 = 0.5f, .when = When::PlayerDead}, 1);
  const BuffItem& periodic = Add({.effect = Effect::AttackFactor, .when = When::TriggerPerSeconds, .param = 1}, 2);
  std::vector<float> revives;
  BuffEventCenter::RegisterEffect(EffectEvent::EVENT_REVIVE_AND_ADD_HP_BY_PERCENT, [&](float share) {
    revives.push_back(share);
    Play('V');
  });
  for (const char step : std::string("[D.")) Play(step);
  EXPECT_TRUE(periodic.IsInEffect()) << "it heard of the death before the revival";
  Play('D');
  // The second death brings no second revival from the same buff.
  EXPECT_THAT(revives, ::testing::ElementsAre(0.5f));
}

TEST_F(BuffsTest, TheRollerKeepsItsAverageAndBoundsItsDroughts) {
  // The chance grows by the increment with each failure in a row. For 90 percent it is 8/9 and
  // then certain, so a success takes 8/9 * 1 + 1/9 * 2 = 10/9 tries on average, which is 0.9 per
  // try.
  for (const auto& [percent, increment] :
       {std::pair(10, 0.01474583f), {25, 0.0847441f}, {50, 0.3021031f}, {90, 0.8888889f}}) {
    EXPECT_NEAR(HappenGeneratror::Increment(percent), increment, increment * 1e-5);
  }
  const Ref<HappenGeneratror> roller = Node::Create("soldier")->AddComponent<HappenGeneratror>();
  int successes = 0;
  for (int roll = 0, drought = 0; roll < 20000; ++roll) {
    // Half a percent never comes up, although 20000 independent rolls would bring about 100
    // successes. Rolling it in between also shows that one name does not disturb the other.
    ASSERT_FALSE(roller->IsHappen("rare", 0.005f));
    drought = roller->IsHappen("crit", 0.25f) ? 0 : drought + 1;
    successes += drought == 0;
    // At 25 percent the twelfth try has a chance of 12 * 0.0847441, which is above 1, so 11
    // failures in a row are the most there can be.
    ASSERT_LT(drought, 12);
  }
  EXPECT_NEAR(successes, 5000, 150);
}

}  // namespace
}  // namespace kestrow
