#pragma once

#include <optional>

#include "battle/enemies/ai_buff_type.h"
#include "engine/scene/component.h"

namespace kestrow {

class EffectBase;

/// What one enemy's flask left on another. It stays on the enemy's node once added, and later flasks use it again. Its
/// aura hangs under the skeleton's root, and the buff works without one.
class AIBuff : public Component {
 public:
  void Init(AIBuffType type) { mType = type; }
  AIBuffType Type() const { return mType; }
  bool IsWorking() const { return mIsWorking; }
  void SetWorking(bool working);

 protected:
  virtual void OnWorkStart();
  virtual void OnWorkFinish();
  /// Shows the aura for `effectDuration` seconds in place of the one shown.
  void CreateEffect(float effectDuration);
  void DestroyEffect();

 private:
  Ref<Node> Skeleton() const;

  AIBuffType mType = AIBuffType::Cure;
  Ref<EffectBase> mEffect;
  /// When a visual of limited life ends.
  std::optional<float> mEffectEnd;
  bool mIsWorking = false;
};

/// Heals at once: a tenth of a boss's full HP, half of anyone else's.
class AIBuffCure : public AIBuff {
 public:
  void StartEffect();
  void OnMessage(const Message& message) override;
};

/// For six seconds of game time the enemy reloads in half the time and runs twice as fast. Another flask re-arms it.
class AIBuffRage : public AIBuff {
 public:
  static constexpr float kLasts = 6;

  void StartEffect();
  void OnFrame() override;
  void OnMessage(const Message& message) override;

  float Timer = 0;

 private:
  void OnWorkStart() override;
  void OnWorkFinish() override;
};

}  // namespace kestrow
