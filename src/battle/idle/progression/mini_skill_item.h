#pragma once

#include <array>
#include <functional>

#include "base/ref.h"
#include "core/time/timer.h"

namespace kestrow {

/// The answer to a request to cast an idle skill.
enum class DoSkillResult { None, Success, PrevOperateUnfinish, Beginning, SelfCD, Ohter };

/// One idle skill: its level, and the three phases of a cast, each on a timer of its own. A cast opens for `groupcd`
/// seconds, in which no other manual skill may start, runs for the rest of `duration`, and cools down for `cd` seconds
/// from the cast. Levels and phases are never saved: the ladder rebuilds the levels, and every skill starts idle.
class MiniSkillItem : public Tracked {
 public:
  /// Gold, exp, damage and fire speed, each a share added to 1.
  using Bonuses = std::array<float, 4>;
  using Answer = std::function<void(DoSkillResult)>;

  explicit MiniSkillItem(int skillId);
  ~MiniSkillItem() override;

  bool IsBeginning() const { return BeginningEndTime > 0; }
  bool IsRunning() const { return RunningEndTime > 0; }
  bool IsCDing() const { return CDEndTime > 0; }
  bool IsActive() const { return IsBeginning() || IsRunning(); }

  void LevelUP();
  /// Casts: asks the idle battle when one is loaded; without one the cast starts at once.
  void DoSkill(Answer callback);
  void BeginCD();
  void BeginBeginning();
  void BeginRunning();
  /// 1 just cast, 0 ready.
  float GetCDRatio() const;
  void ComputeSkillAddition();

  int Level = 0;
  int Id = 0;
  double RunningEndTime = 0;
  float RunningDuration = 0;
  double CDEndTime = 0;
  float CDDuration = 0;
  double BeginningEndTime = 0;
  float BeginningDuration = 0;
  bool IsManual = false;
  Bonuses CurrentSkillAddition{};
  /// Only gold and exp: what a manual skill adds, running or not, while the automatic mode lasts.
  Bonuses AutoSkillAddition{};

 private:
  void Start();

  Timer mCDTimer;
  Timer mBeginningTimer;
  Timer mRunningTimer;
};

}  // namespace kestrow
