#include "driver/autoplay/gunner.h"

#include "base/text/text.h"
#include "battle/enemies/enemy.h"
#include "battle/session/actors/game_level.h"
#include "battle/session/camera/assisted_aiming.h"
#include "battle/session/camera/battle_front_sight.h"
#include "battle/session/camera/camera_manager.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/layers.h"
#include "battle/session/player/person_control.h"
#include "battle/session/player/player.h"
#include "core/config/app_const.h"
#include "driver/driver.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace kestrow {
namespace {

constexpr float kShortestReaction = 0.22f, kLongestReaction = 0.4f;
constexpr float kGlanceInterval = 0.45f;
constexpr float kAimErrorDegrees = 0.8f;
/// The finger's way in a frame for each degree that the aim is off, and its longest; both in screen heights.
constexpr float kDragPerDegree = 2.6f / 1200, kLongestDrag = 26.0f / 1200;
constexpr float kHurtThatScares = 0.1f;
constexpr float kShortestDuck = 0.8f, kLongestDuck = 1.5f;
constexpr float kGrenadeInterval = 9;
constexpr int kCrowdWorthAGrenade = 3;
constexpr float kBulletRange = 29;
constexpr float kSwitchInterval = 2;
constexpr int kWellFilled = 20;
/// The two weapon slots' buttons.
constexpr std::string_view kWeaponButtons[] = {"SelectGun1", "SelectGun2"};

/// Where the finger lands, and how far it may stray, as shares of the screen: clear of every button.
const Vec2 kTouchDown{0.5f, 0.56f};
const Vec2 kReach{0.42f, 0.26f};

/// The point of a target that a bullet from `eye` would reach: its middle or, when that is covered, its head.
std::optional<Vec3> ExposedPoint(const Node& target, Vec3 eye) {
  std::vector<Vec3> points;
  for (const char* part : {"Bip001 Spine1", "Bip001 Head"}) {
    if (const Ref<Node> bone = target.FindDescendant(part)) points.push_back(bone->Position() + kUp * 0.08f);
  }
  if (target.FindDescendant("dunpai") && !points.empty()) points = {points.back() + kUp * 0.12f};  // Over the shield.
  if (const Ref<Node> volume = target.FindDescendant("AimBody"); volume && points.empty()) {
    const Ref<Collider> collider = volume->GetComponent<Collider>();
    points.push_back(volume->TransformPoint(collider ? collider->center : kZero));
  }
  if (points.empty()) points.push_back(target.Position());
  for (const Vec3& point : points) {
    const float distance = Distance(eye, point);
    if (point.z < 1 || distance > kBulletRange) continue;
    if (!Physics::Raycast(eye, point - eye, distance - 0.5f, LayerMask::Only(BattleLayers::Default))) return point;
  }
  return std::nullopt;
}

Vec3 EyeOf(const Player& soldier) { return soldier.GetNode()->Position() + kUp * 1.6f; }

/// The enemy whose body a node is part of: a soldier that a machine carries is an enemy of his own.
Ref<Enemy> OwnerOf(Ref<Node> node) {
  for (; node; node = node->Parent()) {
    if (const Ref<Enemy> enemy = node->GetComponent<Enemy>()) return enemy;
  }
  return nullptr;
}

/// The weak points ("tishi") that a machine which the aim does not follow at all marks on the screen: what a player
/// would still shoot at when the aim has nothing in reach.
std::vector<Ref<Node>> MarksOfUnfollowedMachines(const std::vector<Ref<Node>>& followed) {
  std::vector<Ref<Node>> marks;
  for (const Ref<Enemy>& enemy : Game::Level().GetActors<Enemy>()) {
    if (!enemy || enemy->IsDead() || !enemy->GetNode()->IsActiveInTree() ||
        std::ranges::any_of(followed, [&](const Ref<Node>& aim) { return aim && OwnerOf(aim) == enemy; }))
      continue;
    enemy->GetNode()->Walk(
        [&](Node& node) {
          if (node.Name() == "tishi" && OwnerOf(&node) == enemy) marks.push_back(&node);
        },
        Search::ActiveOnly);
  }
  return marks;
}

/// Yaw to the right and pitch upward, in degrees.
Vec2 Bearing(Vec3 direction) {
  return Vec2(std::atan2(direction.x, direction.z), std::atan2(direction.y, std::hypot(direction.x, direction.z))) *
         kRadToDeg;
}

}  // namespace

Gunner::Gunner(Driver& driver, GunnerHabits habits) : mDriver(driver), mHabits(habits) {
  mRandom.Seed(driver.GetOptions().seed * 104729 + Time::Frame());
}

void Gunner::Play() {
  const Player* soldier = Game::Soldier();
  if (!soldier || !CameraManager::Instance() || soldier->Dead || soldier->IsWin() || !soldier->Body().IsCanControl()) {
    LiftFinger();
    return mDriver.Step();
  }
  ChooseTarget();
  if (TryGrenade(*soldier) || TryLoadedWeapon(*soldier)) return;
  if (WantsCover(*soldier)) {
    LiftFinger();
    mHealthWhenRisen = soldier->GetBloodPercent();
    mDriver.Step();
  } else if (!mFinger) {
    mDriver.Press(*(mFinger = kTouchDown * mDriver.ScreenSize()));
  } else {
    Aim();
  }
}

void Gunner::LiftFinger() {
  if (std::exchange(mFinger, std::nullopt)) mDriver.Release();
}

void Gunner::ChooseTarget() {
  if (Time::RealNow() < mNextGlance) return;
  mNextGlance = Time::RealNow() + kGlanceInterval;
  mAimError = Vec2{mRandom.Range(-1.0f, 1.0f), mRandom.Range(-1.0f, 1.0f)} * kAimErrorDegrees;

  const CameraManager& camera = *CameraManager::Instance();
  const Vec3 eye = EyeOf(*Game::Soldier());
  std::vector<Ref<Node>> candidates = camera.GetAllEnemy();
  if (camera.Target() && IsThreat(*camera.Target())) candidates = {camera.Target()};
  const auto isOutOfReach = [&](const Ref<Node>& node) {
    return !node || !node->IsActiveInTree() || !ExposedPoint(*node, eye);
  };
  std::erase_if(candidates, isOutOfReach);
  if (candidates.empty()) {
    candidates = MarksOfUnfollowedMachines(camera.GetAllEnemy());
    std::erase_if(candidates, isOutOfReach);
  }
  // What flies in to blow up, a bomb robot or a rocket, is shot first, as a careful player does.
  if (std::ranges::any_of(candidates, [](const Ref<Node>& node) { return IsThreat(*node); })) {
    std::erase_if(candidates, [](const Ref<Node>& node) { return !IsThreat(*node); });
  }
  if (std::ranges::count(candidates, mTarget) > 0) return;

  const auto offAim = [&](const Ref<Node>& node) {
    return Angle(BattleFrontSight::GetAimDirect(), node->Position() - eye);
  };
  mTarget = candidates.empty() ? nullptr : *std::ranges::min_element(candidates, {}, offAim);
  mReactsAt = Time::RealNow() + mRandom.Range(kShortestReaction, kLongestReaction);
}

bool Gunner::WantsCover(const Player& soldier) {
  if (!mHabits.ducks) return false;
  if (mFinger && soldier.GetBloodPercent() < mHealthWhenRisen - kHurtThatScares) {
    mRisesAt = Time::RealNow() + mRandom.Range(kShortestDuck, kLongestDuck);
  }
  return Time::RealNow() < mRisesAt || (!mTarget && Time::RealNow() >= mReactsAt) ||
         (!mFinger && Time::RealNow() < mReactsAt);
}

bool Gunner::TryGrenade(const Player& soldier) {
  if (!mHabits.throwsGrenades || !mTarget || soldier.BoomNum() == 0 || Time::RealNow() < mNextGrenade) return false;
  if (Game::Stage()->GetAliveEnemyCount() < kCrowdWorthAGrenade || soldier.GetPersonState() != PersonState::Hide)
    return false;
  mNextGrenade = Time::RealNow() + kGrenadeInterval;
  return Press("Boom");
}

bool Gunner::Press(std::string_view button) {
  const Ref<Node> node = mDriver.FindTouchable(button);
  if (!node) return false;
  LiftFinger();
  mDriver.Tap(node);
  return true;
}

namespace {

bool IsInTraining() {
  const GamePlay* stage = Game::Stage();
  return stage && stage->CurChapterId() == AppConst::TrainChapterId;
}

/// The rounds that a weapon button shows, for the weapon in hand ("select") or the other ("unselect").
std::optional<int> ShownRounds(std::string_view button, std::string_view state) {
  const std::vector<Ref<Node>> shown = UiSystem::FindVisible(fmt::format("{}/{}/num", button, state));
  if (shown.empty()) return std::nullopt;
  return TryParse<int>(std::string_view(shown.front()->GetComponent<Text>()->GetText()).substr(1));
}

}  // namespace

// A player whose gun has run dry, with a well-filled one at hand, takes that one rather than wait for the reload: a
// main gun's magazine, not a special weapon's few rounds.
bool Gunner::TryLoadedWeapon(const Player& soldier) {
  // A recruit in training changes guns when a lesson asks him to, not before.
  const int current = soldier.GetCurrentWeaponIndex();
  if (IsInTraining() || current < 0 || current >= std::ssize(kWeaponButtons) ||
      soldier.GetPersonState() != PersonState::Hide || Time::RealNow() < mNextSwitch)
    return false;
  const std::string_view other = kWeaponButtons[1 - current];
  if (ShownRounds(kWeaponButtons[current], "select") != 0 || ShownRounds(other, "unselect").value_or(0) < kWellFilled)
    return false;
  mNextSwitch = Time::RealNow() + kSwitchInterval;
  return Press(other);
}

void Gunner::Aim() {
  const Ref<Camera> camera = Camera::Main();
  const bool canTurn = camera && CameraManager::Instance()->State() == CameraState::NearMode;
  const std::optional<Vec3> point = mTarget ? ExposedPoint(*mTarget, EyeOf(*Game::Soldier())) : std::nullopt;
  if (!canTurn || !point || Time::RealNow() < mReactsAt) return mDriver.Step();

  const Vec2 screen = mDriver.ScreenSize();
  const Vec2 off =
      Bearing(*point - camera->GetNode()->Position()) + mAimError - Bearing(BattleFrontSight::GetAimDirect());
  const Vec2 drag = Vec2(DeltaAngle(0, off.x), -off.y) * kDragPerDegree;
  const Vec2 next = *mFinger + Normalize(drag * screen.y) * std::min(Length(drag), kLongestDrag) * screen.y;
  if (glm::any(glm::greaterThan(glm::abs(next / screen - kTouchDown), kReach))) {
    // The next hold brings the view back to the marked enemy.
    mTarget = CameraManager::Instance()->Target();
    return LiftFinger();
  }
  mDriver.Move(*(mFinger = next));
}

}  // namespace kestrow
