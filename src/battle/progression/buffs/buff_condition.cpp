/*
 * Turns battle events and elapsed time into calls that start or finish the effect of a buff.
 * `BuffItem` gets its condition from `Make`; the event centre asks `TypesThatHear` whom an event
 * concerns, and `Trigger` and `Tick` then drive the condition. Conditions without memory are plain
 * tests wrapped in `When`, while others keep counters and timers of their own. Those that track a
 * count, a time or a flag write it into `Buff.Stats` and never start the buff. A condition hears
 * nothing that its row in `kCatalogue` does not name.
 */
#include "battle/progression/buffs/buff_condition.h"

#include <algorithm>

#include "base/random.h"
#include "base/rounding.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/progression/buffs/buff_item.h"
#include "battle/progression/run_screens.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/stats/buff_property.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

using namespace BuffEvent;
using Type = BuffConditionType;

// The skills whose banner the HUD shows when they work.
constexpr int kReviveSkill = 32;
constexpr int kNoInjurySkill = 62;

// Where the events carry what.
constexpr size_t kSource = 0, kVictim = 1;
// For `EVENT_SHOOT` only: place 1 is the hit flag here but the victim's node in `EVENT_KILL`.
constexpr size_t kHit = 1, kHeadHit = 2, kKills = 3;
constexpr size_t kBefore = 0, kAfter = 2, kMaximum = 3;

bool IsMatchTargetType(const BuffItem& buff, const EventArgs& args) {
  return buff.TargetType == (args.Get<int>(kSource) == 0 ? BuffTargetType::Player : BuffTargetType::UAV);
}

bool IsOwnHit(const BuffItem& buff, const EventArgs& args) {
  return IsMatchTargetType(buff, args) && args.Get<bool>(kHit);
}

/// The value at `place` as a share of the maximum that follows it.
float Ratio(const EventArgs& args, size_t place) {
  const float maximum = args.Get<float>(place + 1);
  return maximum == 0 ? 0 : args.Get<float>(place) / maximum;
}

// A share of 1 or more succeeds without drawing a number, so it cannot fail whatever the generator
// returns.
bool Chance(float share) { return share >= 1 || SharedRandom().Value() < share; }

bool IsStageCleared() { return Game::Stage() && Game::Stage()->IsAllEnemySpawnedAndDead(); }

void ShowBanner(int skillId) {
  if (RunHud* hud = Seam<RunHud>::Find()) hud->ShowSkillTakeEffect(skillId);
}

// Conditions that remember nothing are a test on their event, made while the buff is idle.

bool Always(const BuffItem&, const EventArgs&) { return true; }

// Passes only on the change that crosses the threshold, not while the value stays below it. With
// 0.3, a drop from 40 to 25 of 100 passes, since 0.25 <= 0.3 < 0.4; a further drop to 20 does not,
// since 0.25 was below 0.3 already.
bool FallsTo(const BuffItem& buff, const EventArgs& args) {
  return Ratio(args, kAfter) <= buff.ConditionParam && buff.ConditionParam < Ratio(args, kBefore);
}

bool RisesTo(const BuffItem& buff, const EventArgs& args) {
  return Ratio(args, kBefore) < buff.ConditionParam && buff.ConditionParam <= Ratio(args, kAfter);
}

bool HitsByChance(const BuffItem& buff, const EventArgs& args) {
  return IsOwnHit(buff, args) && Chance(buff.ConditionParam);
}

bool KillsSeveral(const BuffItem& buff, const EventArgs& args) {
  return IsMatchTargetType(buff, args) && args.Get<int>(kKills) > 1;
}

bool ClearsStage(const BuffItem&, const EventArgs&) { return IsStageCleared(); }

template <bool (*Test)(const BuffItem&, const EventArgs&)>
struct When : IBuffCondition {
  using IBuffCondition::IBuffCondition;
  void Trigger(std::string_view, const EventArgs& args) override {
    // Idle is tested first, so that a buff in effect or cooling down draws no chance.
    if (Buff.IsIdle() && Test(Buff, args)) Buff.StartEffect();
  }
};

// `Init` runs from the constructor of `BuffItem`, so the effect starts as soon as the buff is
// made. `Restart` starts it again when a stack arrives after a limited effect has run out, and
// then with the whole `Count`.
struct BCWorkNow : IBuffCondition {
  using IBuffCondition::IBuffCondition;
  void Init() override { Restart(); }
  void Restart() override { Buff.StartEffect(); }
};

/// Starts the buff at every N-th step taken while it is idle.
struct Counting : IBuffCondition {
  using IBuffCondition::IBuffCondition;
  void Step() {
    // The idle test comes before the increment, so steps taken during the effect or the cooldown
    // are lost. The parameter is cut to a whole number: 3.9 starts the buff at the third step.
    if (!Buff.IsIdle() || ++count != TruncToInt(Buff.ConditionParam)) return;
    count = 0;
    Buff.StartEffect();
  }
  int count = 0;
};

struct BCKillCount : Counting {
  using Counting::Counting;
  void Trigger(std::string_view, const EventArgs& args) override {
    if (IsMatchTargetType(Buff, args)) Step();
  }
};

// `KindOfHit` is the place of the flag to read, `kHit` or `kHeadHit`; with the second, a body hit
// breaks the streak as a miss does.
template <size_t KindOfHit>
struct BCContinuousHit : Counting {
  using Counting::Counting;
  void Trigger(std::string_view, const EventArgs& args) override {
    if (!IsMatchTargetType(Buff, args)) return;
    if (args.Get<bool>(KindOfHit)) return Step();
    // The streak is cleared even while the buff is busy. With 3, the shots hit, hit, miss, hit
    // leave the count at 1.
    count = 0;
  }
};

struct BCAimToOneTargetForAWhile : IBuffCondition {
  using IBuffCondition::IBuffCondition;
  void Trigger(std::string_view event, const EventArgs&) override {
    // An aim that begins while the buff is busy never counts, even if the buff turns idle before
    // the aim ends.
    isAiming = event == EVENT_AIM_TARGET_BEGIN && Buff.IsIdle();
    time = 0;
  }
  void Tick(float deltaTime) override {
    // Time is added only while aiming. The flag drops before the start, so one aim starts the buff
    // at most once.
    if (!isAiming || (time += deltaTime) < Buff.ConditionParam) return;
    isAiming = false;
    Buff.StartEffect();
  }
  bool isAiming = false;
  float time = 0;
};

/// Adds up what the cover loses, in points or as a share of its whole.
template <bool IsShare>
struct BCShelterBeHit : IBuffCondition {
  using IBuffCondition::IBuffCondition;
  void Trigger(std::string_view event, const EventArgs& args) override {
    if (event == EVENT_CHAGNGE_SHELTER) {
      lost = 0;
      return;
    }
    const float loss = args.Get<float>(kBefore) - args.Get<float>(kAfter);
    // A repair gives a negative loss and is skipped, so it does not win back what was already
    // added up.
    if (!Buff.IsIdle() || loss <= 0) return;
    lost += loss;
    // The share is taken of the cover's maximum: 0.5 of 200 points asks for a loss of 100. Points
    // are cut to whole ones, so 30.7 asks for 30. Any loss beyond the limit is dropped by the
    // reset.
    if (lost < (IsShare ? Buff.ConditionParam * args.Get<float>(kMaximum) : std::trunc(Buff.ConditionParam))) return;
    lost = 0;
    Buff.StartEffect();
  }
  float lost = 0;
};

struct BCMakeFirstDamage : IBuffCondition {
  using IBuffCondition::IBuffCondition;
  void Trigger(std::string_view, const EventArgs& args) override {
    // `std::exchange` stands last, so a miss, or a hit while the buff is busy, does not spend the
    // one chance. Nothing sets `isDone` back.
    if (Buff.IsIdle() && IsOwnHit(Buff, args) && !std::exchange(isDone, true)) Buff.StartEffect();
  }
  bool isDone = false;
};

struct BCKillTargetAndHaveAChance : IBuffCondition {
  using IBuffCondition::IBuffCondition;
  void Trigger(std::string_view, const EventArgs& args) override {
    if (Buff.IsIdle() && IsMatchTargetType(Buff, args) && Chance(Buff.ConditionParam)) {
      Buff.StartEffect(args.Get<Ref<Node>>(kVictim));
    }
  }
};

/// Its timer carries over from stage to stage.
struct BCTriggerPerSeconds : IBuffCondition {
  using IBuffCondition::IBuffCondition;
  void Trigger(std::string_view event, const EventArgs&) override {
    // The other events of its row, the end of a stage and the player's death, stop the clock but
    // keep what it has gathered.
    isTicking = event == EVENT_ENTER_NEW_STAGE || event == EVENT_PLAYER_REVIVE;
  }
  void Tick(float deltaTime) override {
    const float period = Buff.ConditionParam;
    // A period of 0 or less would keep the loop below from ending.
    if (!isTicking || period <= 0) return;
    // A long frame can cover several periods: with a period of 2 and 1.5 gathered, a frame of 3
    // gives 4.5, so two starts and 0.5 left over. The second start works only if the first left
    // the buff idle, because `StartEffect` ignores a busy buff.
    for (timer += deltaTime; timer >= period; timer -= period) Buff.StartEffect();
  }
  bool isTicking = false;
  float timer = 0;
};

struct BCTriggerPerSecondsInShelter : BCTriggerPerSeconds {
  using BCTriggerPerSeconds::BCTriggerPerSeconds;
  void Trigger(std::string_view event, const EventArgs& args) override {
    if (event != EVENT_ENTER_EXIT_SHELTER) return BCTriggerPerSeconds::Trigger(event, args);
    // A repeated report of the same state is dropped, or it would reset the timer.
    if (args.Get<bool>(0) == isInShelter) return;
    isInShelter = !isInShelter;
    timer = 0;
    if (isInShelter && isTicking) Buff.Prepare();
  }
  void Tick(float deltaTime) override {
    if (isInShelter) BCTriggerPerSeconds::Tick(deltaTime);
  }
  bool isInShelter = false;
};

struct BCPlayerDead : IBuffCondition {
  using IBuffCondition::IBuffCondition;
  void Trigger(std::string_view, const EventArgs&) override {
    // Tested here although `StartEffect` tests it too, since otherwise the banner would show for a
    // buff that does not start.
    if (!Buff.IsIdle()) return;
    Buff.StartEffect();
    ShowBanner(kReviveSkill);
  }
};

/// Holds while exactly N enemies are alive. It counts them anew each time: a running tally of spawns and kills drifts
/// on the road, where a vehicle and its crew die apart.
struct BCEnemyCount : IBuffCondition {
  using IBuffCondition::IBuffCondition;
  void Init() override { Recount(); }
  void Trigger(std::string_view, const EventArgs&) override { Recount(); }
  void Recount() {
    const int count = Game::Stage() ? Game::Stage()->GetAliveEnemyCount() : 0;
    // Only a changed count acts, and the initial -1 lets the first one through. With 1 as the
    // parameter, going from 2 alive to 1 starts the effect and going on to 0 finishes it.
    if (std::exchange(alive, count) == count) return;
    count == TruncToInt(Buff.ConditionParam) ? Buff.StartEffect() : Buff.FinishEffect();
  }
  int alive = -1;
};

// Keeps the effect on for the first seconds of shooting. Once the time is up it stays off until
// the next `EVENT_ENTER_SHOOT_STATE`.
struct BCEnterShootStateBeforeTime : IBuffCondition {
  using IBuffCondition::IBuffCondition;
  void Trigger(std::string_view event, const EventArgs&) override { SetWorking(event == EVENT_ENTER_SHOOT_STATE); }
  void Tick(float deltaTime) override {
    if (isWorking && (timer += deltaTime) >= Buff.ConditionParam) SetWorking(false);
  }
  void SetWorking(bool working) {
    if (std::exchange(isWorking, working) == working) return;
    timer = 0;
    working ? Buff.StartEffect() : Buff.FinishEffect();
  }
  bool isWorking = false;
  float timer = 0;
};

struct BCEnterShootStateAfterTime : IBuffCondition {
  using IBuffCondition::IBuffCondition;
  void Trigger(std::string_view event, const EventArgs&) override {
    isShooting = event == EVENT_ENTER_SHOOT_STATE;
    timer = 0;
    if (!isShooting && std::exchange(isWorking, false)) Buff.FinishEffect();
  }
  void Tick(float deltaTime) override {
    // The flag is set only once the time has been reached, so `StartEffect` is called once for
    // each spell of shooting.
    if (isShooting && (timer += deltaTime) >= Buff.ConditionParam && !std::exchange(isWorking, true))
      Buff.StartEffect();
  }
  bool isShooting = false;
  bool isWorking = false;
  float timer = 0;
};

/// Any change that leaves the soldier below full health counts as an injury, even a heal.
struct BCNoInjury : IBuffCondition {
  using IBuffCondition::IBuffCondition;
  void Trigger(std::string_view event, const EventArgs& args) override {
    if (event == EVENT_ENTER_NEW_STAGE) {
      isInjured = false;
    } else if (event == EVENT_HP_CHANGED) {
      // Once set, the flag stays until the next stage: 80 of 100 sets it, and healing to 100 does
      // not clear it.
      isInjured |= args.Get<int>(kAfter) < args.Get<int>(kMaximum);
    } else if (!Buff.IsInCD() && !isInjured && IsStageCleared()) {
      // What remains is `EVENT_KILL`, the only other event of its row, so this is the kill that
      // clears the stage.
      Buff.StartEffect();
      ShowBanner(kNoInjurySkill);
    }
  }
  bool isInjured = false;
};

struct BCHitTargetCountWhenAiming : IBuffCondition {
  using IBuffCondition::IBuffCondition;
  void Trigger(std::string_view event, const EventArgs& args) override {
    if (event != EVENT_SHOOT) {
      isCounting = event == EVENT_AIM_TARGET_BEGIN;
      Buff.Stats.CurHitTargetCountWhenAiming = count = 0;
    } else if (isCounting && IsOwnHit(Buff, args)) {
      Buff.Stats.CurHitTargetCountWhenAiming = ++count;
    }
  }
  bool isCounting = false;
  int count = 0;
};

struct BCShootingTime : IBuffCondition {
  using IBuffCondition::IBuffCondition;
  void Init() override { Buff.Stats.ShootingTime = 0; }
  void Trigger(std::string_view event, const EventArgs&) override {
    isShooting = event == EVENT_ENTER_SHOOT_STATE;
    Buff.Stats.ShootingTime = timer = 0;
  }
  void Tick(float deltaTime) override {
    if (isShooting) Buff.Stats.ShootingTime = timer += deltaTime;
  }
  bool isShooting = false;
  float timer = 0;
};

// `Stamp` names the field to write, so one class serves both timestamps. The value is a moment
// from `Time::RealNow`, not a span; a reader has to subtract.
template <float BuffProperty::*Stamp>
struct BCTimestamp : IBuffCondition {
  using IBuffCondition::IBuffCondition;
  void Trigger(std::string_view, const EventArgs&) override { Buff.Stats.*Stamp = Time::RealNow(); }
};

struct BCPlayerIsInShelter : IBuffCondition {
  using IBuffCondition::IBuffCondition;
  void Trigger(std::string_view, const EventArgs& args) override { Buff.Stats.IsInShelter = args.Get<bool>(0); }
};

// Unused places in `events` stay empty views, which `TypesThatHear` skips. A condition with more
// than five events needs a larger array.
struct BuffConditionInfo {
  Type type;
  std::unique_ptr<IBuffCondition> (*make)(BuffItem&);
  std::array<std::string_view, 5> events;
};

template <class Condition>
std::unique_ptr<IBuffCondition> New(BuffItem& buff) {
  return std::make_unique<Condition>(buff);
}

// clang-format off
/// In the order in which an event is served.
constexpr BuffConditionInfo kCatalogue[] = {
    {Type::WorkNow, New<BCWorkNow>, {}},
    {Type::KillCount, New<BCKillCount>, {EVENT_KILL}},
    {Type::ContinuousHitTarget, New<BCContinuousHit<kHit>>, {EVENT_SHOOT}},
    {Type::ContinuousHitTargetHead, New<BCContinuousHit<kHeadHit>>, {EVENT_SHOOT}},
    {Type::BeHit, New<When<Always>>, {EVENT_BE_HIT}},
    {Type::HPSmallerEqualToPercent, New<When<FallsTo>>, {EVENT_HP_CHANGED}},
    {Type::HPMoreEqualToPercent, New<When<RisesTo>>, {EVENT_HP_CHANGED}},
    {Type::AimToOneTargetForAWhile, New<BCAimToOneTargetForAWhile>, {EVENT_AIM_TARGET_BEGIN, EVENT_AIM_TARGET_END}},
    {Type::HitTargetAndHaveAChance, New<When<HitsByChance>>, {EVENT_SHOOT}},
    {Type::SwitchWeapon, New<When<Always>>, {EVENT_CHANGE_WEAPON}},
    {Type::ReloadAmmo, New<When<Always>>, {EVENT_RELOAD_AMMO}},
    {Type::AmmonInCartridgeLeftTo, New<When<FallsTo>>, {EVENT_AMMO_CHANGED}},
    {Type::CauseCritHit, New<When<Always>>, {EVENT_CAUSE_CRITICAL_DAMAGE}},
    {Type::ShelterBeHitCount, New<BCShelterBeHit<false>>, {EVENT_SHELTER_HP_CHAGNGED, EVENT_CHAGNGE_SHELTER}},
    {Type::ShelterBeHitPercent, New<BCShelterBeHit<true>>, {EVENT_SHELTER_HP_CHAGNGED, EVENT_CHAGNGE_SHELTER}},
    {Type::ShelterBeBroken, New<When<Always>>, {EVENT_SHELTER_BE_BROKEN}},
    {Type::EnterNewStage, New<When<Always>>, {EVENT_ENTER_NEW_STAGE}},
    {Type::MakeFirstDamage, New<BCMakeFirstDamage>, {EVENT_SHOOT}},
    {Type::HitTargetWhenTargeHpSmallerEqualToPercent, New<When<FallsTo>>, {EVENT_TARGET_HP_CHANGED}},
    {Type::MultiKillByOneShot, New<When<KillsSeveral>>, {EVENT_SHOOT}},
    {Type::SlotMachineRandomSkill, New<When<Always>>, {EVENT_SLOT_MACHINE_RANDOM_SKILL}},
    {Type::KillTargetAndHaveAChance, New<BCKillTargetAndHaveAChance>, {EVENT_KILL}},
    {Type::TriggerPerSeconds, New<BCTriggerPerSeconds>,
     {EVENT_ENTER_NEW_STAGE, EVENT_FINISH_STAGE, EVENT_PLAYER_DEAD, EVENT_PLAYER_REVIVE}},
    {Type::TriggerPerSecondsInShelter, New<BCTriggerPerSecondsInShelter>,
     {EVENT_ENTER_EXIT_SHELTER, EVENT_ENTER_NEW_STAGE, EVENT_FINISH_STAGE, EVENT_PLAYER_DEAD, EVENT_PLAYER_REVIVE}},
    {Type::PlayerDead, New<BCPlayerDead>, {EVENT_PLAYER_DEAD}},
    {Type::FinishStage, New<When<ClearsStage>>, {EVENT_KILL}},
    {Type::EnemyCount, New<BCEnemyCount>, {EVENT_KILL, EVENT_SPAWN_ENEMY}},
    {Type::HitTargetCountWhenAiming, New<BCHitTargetCountWhenAiming>,
     {EVENT_SHOOT, EVENT_AIM_TARGET_BEGIN, EVENT_AIM_TARGET_END}},
    {Type::EnterShootStateBeforeTime, New<BCEnterShootStateBeforeTime>, {EVENT_ENTER_SHOOT_STATE, EVENT_EXIT_SHOOT_STATE}},
    {Type::EnterShootStateAfterTime, New<BCEnterShootStateAfterTime>, {EVENT_ENTER_SHOOT_STATE, EVENT_EXIT_SHOOT_STATE}},
    {Type::ShootingTime, New<BCShootingTime>, {EVENT_ENTER_SHOOT_STATE, EVENT_EXIT_SHOOT_STATE}},
    {Type::NoInjury, New<BCNoInjury>, {EVENT_ENTER_NEW_STAGE, EVENT_KILL, EVENT_HP_CHANGED}},
    {Type::ThrowGrenadeTimestamp, New<BCTimestamp<&BuffProperty::ThrowGrenadeTime>>, {EVENT_THROW_GRENADE}},
    {Type::CritHitTimestamp, New<BCTimestamp<&BuffProperty::CritHitTime>>, {EVENT_CRIT_HIT}},
    {Type::PlayerIsInShelter, New<BCPlayerIsInShelter>, {EVENT_ENTER_EXIT_SHELTER}},
};
// clang-format on

}  // namespace

std::unique_ptr<IBuffCondition> BuffConditionDef::Make(BuffConditionType type, BuffItem& buff) {
  // A type without a row gives null, which `BuffItem` tests for before each use.
  const auto info = std::ranges::find(kCatalogue, type, &BuffConditionInfo::type);
  return info == std::end(kCatalogue) ? nullptr : info->make(buff);
}

// The map is built on the first call by walking the catalogue, so the types come in its order:
// `EVENT_KILL` gives `KillCount`, `KillTargetAndHaveAChance`, `FinishStage`, `EnemyCount`,
// `NoInjury`. It does not change afterwards, so the returned spans stay valid.
std::span<const BuffConditionType> BuffConditionDef::TypesThatHear(std::string_view event) {
  static const auto kByEvent = [] {
    std::map<std::string_view, std::vector<Type>> byEvent;
    for (const BuffConditionInfo& info : kCatalogue) {
      for (const std::string_view name : info.events) {
        if (!name.empty()) byEvent[name].push_back(info.type);
      }
    }
    return byEvent;
  }();
  const auto found = kByEvent.find(event);
  return found == kByEvent.end() ? std::span<const Type>() : found->second;
}

}  // namespace kestrow
