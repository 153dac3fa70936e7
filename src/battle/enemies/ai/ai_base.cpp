/*
 * Drives one behaviour tree per fighter through numbers and timers on its blackboard. Plant builds
 * the tree and writes its first values, RestartTree starts it, and the tick measures the time that
 * CountDown takes off the timers. Targets lie on a board shared by all AIs, under a key for each
 * GUID, so that DrawClearPoint can read where the others are heading.
 */
#include "battle/enemies/ai/ai_base.h"

#include <fmt/format.h>

#include "battle/enemies/enemy_fighter.h"
#include "battle/session/actors/game_level.h"
#include "battle/session/game.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr float kTickInterval = 0.1f;

Blackboard& SharedBoard() { return Blackboard::Shared("sharedBlackboard"); }

}  // namespace

std::string PointText(Vec3 point) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z); }

void AIBase::Plant(bt::NodePtr branches) {
  const auto tick = [this] { UpdateEnemyState(); };
  mTree = std::make_unique<bt::Root>(bt::Every(kTickInterval, tick, std::move(branches)));
  mCurrentBlood = mMaxBlood;
  // Needs the tree from above, whose board it writes; WhenSlain fires on any value below 1.
  Set(ai_key::kBlood, mMaxBlood);
  SaveState(kFind);
  SetFireState(0);
}

bool AIBase::RestartTree() {
  if (mIsTreeDropped) return false;
  mTree->Stop();
  mTree->Start();
  return true;
}

void AIBase::ContinueTree() {
  if (!mIsTreeDropped && !mTree->IsActive()) mTree->Start();
}

void AIBase::StopBehaviorTree() {
  if (!mTree || !mTree->IsActive()) return;
  // Raised before the stop, so nothing that runs during it can start the tree again. PauseTree
  // leaves the flag alone, and ContinueTree can undo it.
  mIsTreeDropped = true;
  mTree->Stop();
}

void AIBase::SetBlood(int blood) {
  mCurrentBlood = blood;
  Set(ai_key::kBlood, blood);
}

void AIBase::OnDestroy() {
  StopBehaviorTree();
  Events().Unregister(mHandlers);
  SharedBoard().Erase(TargetKey());
}

void AIBase::UpdateEnemyState() {
  mTimePerUpdate = static_cast<float>(Time::NowPrecise() - mTimeLast);
  mTimeLast = Time::NowPrecise();
}

bt::NodePtr AIBase::When(const char* key, int value, bt::NodePtr child) {
  return bt::When(key, bt::Operator::Equal, value, std::move(child));
}

bt::NodePtr AIBase::WhenSlain(Step die) {
  return bt::When(ai_key::kBlood, bt::Operator::Smaller, 1, Hold(std::move(die)));
}

bt::NodePtr AIBase::Hold(Step action) { return bt::Sequence(bt::Do(std::move(action)), bt::WaitUntilStopped()); }

bt::NodePtr AIBase::DoNext(const char* key, Step action, int current, int next) {
  return When(key, current, bt::Do([=, this] {
                Set(key, next);
                action();
              }));
}

bt::NodePtr AIBase::DoCheck(const char* key, const char* timeKey, int current, int next) {
  return When(key, current, bt::Do([=, this] {
                if (CountDown(timeKey)) Set(key, next);
              }));
}

// With ticks of 0.1 s, a timer of 0.25 goes to 0.15, 0.05 and -0.05 and is out on the third call.
bool AIBase::CountDown(const char* timeKey) {
  const float left = Float(timeKey) - mTimePerUpdate;
  Set(timeKey, left);
  return left < 0;
}

Vec3 AIBase::DrawClearPoint(int draws, const std::function<Vec3()>& draw, float (*room)(Vec3, Vec3)) const {
  const bool isVehicle = GetComponent<EnemyFighter>()->IsVehicle;
  std::vector<Vec3> taken;
  for (const Ref<EnemyFighter>& other : Game::Level().GetActors<EnemyFighter>()) {
    // Persons are measured only against persons and vehicles against vehicles, and those that
    // can't fight leave their places free.
    const bool isRival = other->GetAI() != this && other->IsVehicle == isVehicle && other->CanFight();
    if (isRival) taken.push_back(other->GetAI()->TargetPos());
  }

  Vec3 best = kZero;
  // Stops at the first point with room 1. Draws with room 0.4, 0.7 and 0.6 out of three return the
  // second; with no rivals the first draw wins.
  for (float bestRoom = -1; draws > 0 && bestRoom < 1; --draws) {
    const Vec3 point = draw();
    float least = 1;
    for (const Vec3& other : taken) least = std::min(least, room(point, other));
    if (least > bestRoom) std::tie(best, bestRoom) = std::pair(point, least);
  }
  return best;
}

std::string AIBase::DescribeLostWay(Vec3 lastTry) const {
  return fmt::format("{} 找了3次还没找到 {}  {}", GetNode()->Name(), PointText(lastTry),
                     PointText(GetNode()->Position()));
}

std::string AIBase::TargetKey() const { return "TargetPos" + std::to_string(GUID); }

Vec3 AIBase::TargetPos() const { return SharedBoard().Get<Vec3>(TargetKey()); }

void AIBase::SetTargetPos(Vec3 position) { SharedBoard().Set(TargetKey(), position); }

}  // namespace kestrow
