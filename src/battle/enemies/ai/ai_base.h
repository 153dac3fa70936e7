#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/enemies/ai/ai_keys.h"
#include "core/events/event_manager.h"
#include "engine/ai/behavior_tree.h"
#include "engine/scene/component.h"

namespace kestrow {

/// A point as the log shows it.
std::string PointText(Vec3 point);

/// The base of the components that decide for a fighter. Each runs one behaviour tree whose state machines are whole
/// numbers on its blackboard: a step writes the next number, and the tree takes that step in the next frame.
class AIBase : public Component {
 public:
  /// The values of "enemyState".
  enum MoveState { kFind, kMove, kCheck, kFight, kRest };

  int GetGUID() const { return GUID; }
  /// The AI type of its table row.
  const std::string& Type() const { return mType; }
  /// The id of that row.
  int GetDataID() const { return mId; }

  /// Its body has lost HP.
  virtual void SetBlood(int blood);
  /// Stops the tree for good, if it is running.
  void StopBehaviorTree();

  int Int(std::string_view key) const { return mTree->Board().Get<int>(key); }
  float Float(std::string_view key) const { return mTree->Board().Get<float>(key); }
  void Set(std::string_view key, Blackboard::Value value) { mTree->Board().Set(key, value); }

  void OnDestroy() override;

  /// Unique in the process, counted from 0.
  const int GUID = sEnemyId++;

 protected:
  using Step = std::function<void()>;

  /// Builds the tree around `branches`, with `UpdateEnemyState` as its tick and `mMaxBlood` as its HP. It is not
  /// started.
  void Plant(bt::NodePtr branches);
  /// Starts the tree, or starts it again. False when it has been stopped for good.
  bool RestartTree();
  void PauseTree() { mTree->Stop(); }
  void ContinueTree();
  /// Registers a handler until the component is destroyed.
  template <class... Args>
  void Listen(const Event<Args...>& event, EventFunc handler) {
    mHandlers.push_back({event, handler});
    Events().Register(event.name, std::move(handler));
  }

  /// Runs whenever the tree starts over, and every 0.1 s while a branch holds it.
  virtual void UpdateEnemyState();

  static bt::NodePtr When(const char* key, int value, bt::NodePtr child);
  /// The branch that runs `die` when the HP is gone.
  static bt::NodePtr WhenSlain(Step die);
  /// Runs `action` and then holds the tree until the branch is taken away.
  static bt::NodePtr Hold(Step action);
  /// While the key is `current`: makes it `next` and then runs `action`, which may write it again.
  bt::NodePtr DoNext(const char* key, Step action, int current, int next);
  /// While the key is `current`: counts `timeKey` down, and makes the key `next` when that is below 0.
  bt::NodePtr DoCheck(const char* key, const char* timeKey, int current, int next);
  /// Takes the time since the last tick off a timer. True when that leaves it below 0.
  bool CountDown(const char* timeKey);

  /// Where it is heading or last stood, which it keeps on the blackboard that all AIs share.
  Vec3 TargetPos() const;
  /// Draws points until one is clear of where the other living persons, or vehicles, are heading, and settles for
  /// the clearest after `draws`. `room` measures the gap between two points, 1 being enough.
  Vec3 DrawClearPoint(int draws, const std::function<Vec3()>& draw, float (*room)(Vec3, Vec3)) const;
  void SetTargetPos(Vec3 position);
  /// The line for the log when no way leads to any point that it has tried.
  std::string DescribeLostWay(Vec3 lastTry) const;
  void SaveState(int state) { Set(ai_key::kEnemyState, state); }
  void SetFireState(int step) { Set(ai_key::kFireState, step); }

  int mId = 0;
  std::string mType;
  int mMaxBlood = 0;
  int mCurrentBlood = 0;
  /// The game seconds between the last two ticks.
  float mTimePerUpdate = 0;

 private:
  static inline int sEnemyId = 0;

  std::string TargetKey() const;

  /// Outlives its stop, because it is stopped from inside its own actions.
  std::unique_ptr<bt::Root> mTree;
  bool mIsTreeDropped = false;
  double mTimeLast = 0;
  EventTable mHandlers;
};

}  // namespace kestrow
