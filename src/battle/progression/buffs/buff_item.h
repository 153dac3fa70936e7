#pragma once

#include <memory>

#include "base/ref.h"
#include "battle/progression/buffs/buff_condition.h"
#include "battle/session/player/stats/buff_effect_type.h"

namespace kestrow {

class BuffProperty;
class Node;
struct BuffData;

/// One row of the buff table, made live for the soldier. It is idle, in effect or cooling down; its condition starts
/// it, and its effect writes `Stats` or raises an effect event.
class BuffItem {
 public:
  /// The condition may start the effect at once.
  BuffItem(BuffProperty& stats, const BuffData& row);
  BuffItem(const BuffItem&) = delete;

  bool IsInEffect() const { return mState == State::InEffect; }
  bool IsInCD() const { return mState == State::CoolingDown; }
  bool IsIdle() const { return mState == State::Idle; }

  /// Applies every stack; ignored unless idle. `victim` is the enemy whose death started it.
  void StartEffect(Ref<Node> victim = nullptr);
  /// Ignored unless in effect.
  void FinishEffect();
  /// One more stack, which counts at once while the effect is on.
  void AddOne();
  void Tick(float deltaTime);
  /// Announces a heal that staying in cover will bring.
  void Prepare() const;

  BuffProperty& Stats;
  const BuffTargetType TargetType;
  const BuffConditionType ConditionType;
  const float ConditionParam;
  const BuffEffectType EffectType;
  const float EffectParam;
  const float EffectParam2;
  /// 0 is instant; a negative one lasts until the condition ends it.
  const float MaxDuration;
  const float MaxCD;
  int Count = 1;
  /// Null for a type that the catalogue lacks.
  std::unique_ptr<IBuffCondition> Condition;

 private:
  enum class State { Idle, InEffect, CoolingDown };

  void Enter(State state);

  State mState = State::Idle;
  float mTimeInState = 0;
};

}  // namespace kestrow
