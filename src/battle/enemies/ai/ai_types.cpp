// Which class, body, band and traits each AI type of the enemy table stands for, and what each body kind decides.

#include "battle/enemies/ai/ai_types.h"

#include <algorithm>

#include "battle/bosses/boat_ai.h"
#include "battle/bosses/hovercraft_ai.h"
#include "battle/bosses/mech_ai.h"
#include "battle/bosses/plane_ai.h"
#include "battle/bosses/spaceship_ai.h"
#include "battle/bosses/transport_ai.h"
#include "battle/enemies/ai/activity/gift_box_ai.h"
#include "battle/enemies/ai/activity/holiday_monster_ai.h"
#include "battle/enemies/ai/cover_ai.h"
#include "battle/enemies/ai/doctor_ai.h"
#include "battle/enemies/ai/infantry_ai.h"
#include "battle/enemies/ai/robot_ai.h"
#include "battle/enemies/ai/zombies/zombie_ai.h"
#include "battle/enemies/enemy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "core/log.h"
#include "data/tables/enemy_rows.h"
#include "data/tables/game_config_manager.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

using Band = EnemyPersonAI::Band;
// Near, middle and far meet end to end at 8 and 10, and kAnywhere spans all three. kAir overlaps
// the upper half of middle and all of far.
constexpr Band kNear{5, 8}, kMiddle{8, 10}, kFar{10, 12}, kAir{9, 12}, kAnywhere{5, 12};

using enum EHumanType;
using Death = BodyKind::Death;
using Blast = BodyKind::Blast;
using Aim = BodyKind::Aim;

/// One row for each `EHumanType`, in its order.
constexpr BodyKind kBodyKinds[] = {
    {.type = none, .blast = Blast::PartOnly},
    {.type = player},
    {.type = enemy, .death = Death::Ragdoll, .leaps = true},
    {.type = vehicle, .blast = Blast::Riders},
    {.type = plane, .blast = Blast::Armour, .aim = Aim::BelowHull, .hasPilot = true},
    {.type = droneE, .death = Death::Wreck, .aim = Aim::Hull, .hovers = true, .criesWhenKilled = false},
    {.type = boatBoss, .turnsToSoldier = false, .hasPilot = true},
    {.type = spaceShip, .death = Death::Clip, .blast = Blast::PartAndBody, .staysAsWreck = true, .tellsCarrier = false},
    {.type = robot, .blast = Blast::Armour, .staysAsWreck = true, .turnsToSoldier = false, .facesItsRun = false},
    {.type = wallE, .death = Death::Left, .vanishes = true},
    {.type = boatSpicialBoss,
     .death = Death::Left,
     .staysAsWreck = true,
     .turnsToSoldier = false,
     .stopsWhenKilled = false},
    {.type = boatSpicial,
     .death = Death::Left,
     .staysAsWreck = true,
     .turnsToSoldier = false,
     .stopsWhenKilled = false,
     .slowsLastKill = false},
    {.type = giftBox, .death = Death::AtOnce, .criesWhenKilled = false, .slowsLastKill = false, .isGift = true},
};
// BodyKindOf uses the enum value as an index, so a row out of order would give one body the traits
// of another. The row must come by reference, because its address yields its index: robot, for
// example, must stand at 8.
static_assert(std::ranges::all_of(kBodyKinds, [](const BodyKind& row) {
  return &row - kBodyKinds == static_cast<std::ptrdiff_t>(row.type);
}));
// Catches rows missing at the end, which the test above can't see. An enumerator added after
// giftBox needs a row and must take its place in this line.
static_assert(std::size(kBodyKinds) == static_cast<size_t>(giftBox) + 1);

// With kFliesToCover below, these make up the four settings of the two flags.
constexpr AITraits kWalks{}, kTakesCover{.takesCover = true}, kFlies{.flies = true};
constexpr AITraits kFliesToCover{.takesCover = true, .flies = true};

// Ties a name of the enemy table to the class that decides for it and to what the fighter starts
// with. The defaults suit walking infantry. Rows are filled by position, so one that differs late
// must spell out what comes before: "crazyDoctor" names the body enemy only to reach its band for
// boss stages.
struct AIType {
  std::string_view name;
  Component::Factory make;
  Band band;
  AITraits traits = kWalks;
  EHumanType body = enemy;
  /// Infantry keeps in front of a boss.
  Band bandOnBossStage = kNear;
};

// A plain function pointer for each class, which lets the table be a constant and saves a switch
// over the names.
template <class T>
constexpr Component::Factory kClass = &Component::Make<T>;

// Names are compared exactly, capitals included, and the first match wins, so each must be unique.
// Several may share a class, as the four robots do; the AI can still tell them apart by Type().
constexpr AIType kTypes[] = {
    {"base", kClass<AINormal>, kNear},
    {"ordinaryMoving", kClass<AIOrdinaryMoving>, kMiddle},
    {"shield", kClass<AIShield>, kMiddle},
    {"dodge", kClass<AIDodge>, kMiddle},
    {"gatling", kClass<AIGatling>, kMiddle},
    {"hide", kClass<AIHide>, kFar, kTakesCover},
    {"grenade", kClass<AIGrenade>, kFar, kTakesCover},
    {"buynlarge", kClass<AIBuynlarge>, kFar, kTakesCover},
    {"medicalDoctor", kClass<AIMedicalDoctor>, kFar, kTakesCover},
    {"madDoctor", kClass<AIMadDoctor>, kFar, kTakesCover},
    {"ghostDoctor", kClass<AIGhostDoctor>, kFar, kTakesCover},
    {"crazyDoctor", kClass<AICrazyDoctor>, kFar, kTakesCover, enemy, kFar},
    {"walle", kClass<AIWallE>, kAnywhere, kFlies, wallE, kAnywhere},
    {"droneBase", kClass<AIEnemyBaseDrone>, kAir, kFlies, droneE, kAir},
    {"droneDodge", kClass<AIEnemyDodgeDrone>, kAir, kFlies, droneE, kAir},
    {"droneSniper", kClass<AIEnemyDodgeHide>, kAir, kFliesToCover, droneE, kAir},
    {"plane", kClass<AIPlane>, kNear, kFlies, plane, kNear},
    // It floats, and so takes no seat either.
    {"boatBOSS", kClass<AIBoatBOSS>, kNear, kFlies, boatBoss, kNear},
    {"robotGatling", kClass<AIRobotBase>, kFar, kWalks, robot, kFar},
    {"robotRPG", kClass<AIRobotBase>, kFar, kWalks, robot, kFar},
    {"robotGrenade", kClass<AIRobotBase>, kFar, kWalks, robot, kFar},
    {"robotKing", kClass<AIRobotBase>, kFar, kWalks, robot, kFar},
    {"transportShip", kClass<AITransportShip>, kFar, kFlies, spaceShip, kFar},
    // They float, and take no seat either; the skiffs stand on fixed points of their own.
    {"hovercraftL", kClass<AIHovercraft>, kFar, kFlies, boatSpicialBoss, kFar},
    {"hovercraftR", kClass<AIHovercraft>, kFar, kFlies, boatSpicialBoss, kFar},
    {"hovercraftLR", kClass<AIHovercraft>, kFar, kFlies, boatSpicialBoss, kFar},
    {"hovercraftLN", kClass<AIHovercraft>, kFar, kFlies, boatSpicial, kFar},
    {"hovercraftRN", kClass<AIHovercraft>, kFar, kFlies, boatSpicial, kFar},
    // The zombies walk up to the cover whatever their band says.
    {"zombie01", kClass<AIZombie01>, kAnywhere},
    {"zombieBoom", kClass<AIZombieBoom>, kAnywhere},
    {"zombieThrow", kClass<AIZombieThrow>, kAnywhere},
    {"spaceShip", kClass<AISpaceShip>, kNear, kFlies, spaceShip, kNear},
    {"GiftBox", kClass<AIGiftBox>, kAnywhere, kWalks, giftBox, kAnywhere},
    {"holidayMonster", kClass<AIHolidayMonster>, kAnywhere},
};
// Kept out of the table so that LookUp can still report a name as missing. Unlike "base", it has
// the widest band on every stage.
constexpr AIType kUnknownType{"", kClass<AINormal>, kAnywhere, kWalks, enemy, kAnywhere};

// Null for an unknown name, without a log entry; the caller decides whether that is an error.
const AIType* LookUp(std::string_view name) {
  const auto found = std::ranges::find(kTypes, name, &AIType::name);
  return found != std::end(kTypes) ? found : nullptr;
}

// An enemy with a misspelt type still gets a working AI, and the log names the type.
const AIType& FindType(const std::string& name) {
  if (const AIType* type = LookUp(name)) return *type;
  Log::Error("cant find type {}", name);
  return kUnknownType;
}

}  // namespace

// The index isn't checked, so the value must be one of the enumerators.
const BodyKind& BodyKindOf(EHumanType type) { return kBodyKinds[static_cast<size_t>(type)]; }

// Goes through LookUp and not FindType, because a vehicle's type is rightly absent here and must
// not be logged as an error.
AITraits AITraitsOf(std::string_view aiType) {
  const AIType* type = LookUp(aiType);
  return type ? type->traits : kWalks;
}

// Creates the AI on a node that must already carry an Enemy, whose pointer is used without a test.
// Init comes last, when the row, the band, the body and the links in both directions are set.
Ref<EnemyPersonAI> EnemyPersonAI::AddAIPersonComponent(Node& node, const std::string& aiType, int aiId) {
  // The AI keeps the address of this row, so the row must stay in place for as long as the AI
  // lives.
  const EnemyData& row = Tables().CfgEnemy.At(aiId);
  // Qualified, so that no class member called FindType can be picked instead.
  const AIType& type = kestrow::FindType(aiType);
  // Without a stage the usual band applies.
  const bool isBossStage = Game::Stage() && Game::Stage()->StageType() == StageType::Boss;

  // The cast is unchecked: each class in the table must derive from EnemyPersonAI.
  const Ref<EnemyPersonAI> ai = static_cast<EnemyPersonAI*>(node.AddComponent(type.make));
  ai->mId = aiId;
  ai->mType = aiType;
  ai->mEnemyData = &row;
  // A "gatling" gets 8 to 10 on most stages but 5 to 8 on a boss stage.
  ai->mBand = isBossStage ? type.bandOnBossStage : type.band;
  ai->mEnemy = node.GetComponent<Enemy>();
  ai->mEnemy->ai = ai;
  // Selects the row that BodyKindOf returns for this fighter.
  ai->mEnemy->Type = type.body;
  ai->Init();
  return ai;
}

}  // namespace kestrow
