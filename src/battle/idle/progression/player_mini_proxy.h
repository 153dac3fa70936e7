#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "base/ordered_map.h"
#include "battle/idle/progression/mini_skill_item.h"
#include "core/events/event_manager.h"
#include "core/time/timer.h"
#include "data/data_interface.h"
#include "data/items/base_item.h"
#include "engine/scene/routine.h"
#include "platform/shop/idle_stage_price.h"

namespace kestrow {

enum class MiniStageStatus { Pass = 1, CurrentUnlock = 2, CurrentLock = 3, NonArrival = 4 };

/// A node of the idle ladder: an idle stage, the main-line stage that it stands for, and how the player stands to it.
struct MiniStageItem {
  int Index = 0;
  int StageId = 0;
  MiniStageStatus Status = MiniStageStatus::NonArrival;
};

/// The idle ladder: which idle stage the hall's idle battle is at, the few nodes around it, and what its bosses pay.
/// The current stage is open while the main line has got beyond the stage it stands for, and locked otherwise. A boss
/// challenge moves the stage on as it begins and makes a level-up due when it ends; the level-up raises the skill that
/// the stage names. Also the idle skills and the hour of automatic mode (`player_mini_skills.cpp`).
class PlayerMiniProxy : public DataInterface, public IdleStagePrice {
 public:
  /// Gold, exp, damage and fire speed, each a share added to 1.
  using Bonuses = std::array<float, 4>;
  using SkillMap = OrderedMap<int, std::shared_ptr<MiniSkillItem>>;

  void Init() override;
  void Uninit() override;

  int MaxIndex() const { return mMaxIndex; }
  bool IsNeedLevelUp() const;
  bool IsChallengeBoss() const { return mIsChallengeBoss; }
  const OrderedMap<int, MiniStageItem>& MiniStageItems() const { return mMiniStageItemMap; }

  /// The first node that is current, open or locked; else the last node's index, 0 for an empty ladder.
  int GetCurrentFangZhiIndex() const override;
  std::optional<MiniStageItem> GetCurrentStageItem() const;
  /// The chapter number that the player sees, of the current stage's main-line stage.
  int GetCurrentFangZhiChapterIndex() const;
  /// The ladder's node, or a new one from the table for an index outside it; none without a row.
  std::optional<MiniStageItem> GetStageItemByIndex(int index) const;

  /// One item rolled from the stage's boss bag; every call rolls anew.
  static std::vector<BaseItem> HaveBossRewards(int stage);
  /// The bag ids in the stage's idle drops.
  static std::vector<int> DropBossBagIds(int stageId);
  /// Every item id that the bags can give.
  static std::vector<int> FreeChangeBossGetEquip(const std::vector<int>& mList);
  /// The stage at which the running free challenge began; 0 until one begins.
  static int GetStartStage();
  /// Some bag of `Bags1` is missing from `Bags2`.
  static bool IsHaveNewBags(const std::vector<int>& Bags1, const std::vector<int>& Bags2);
  static std::vector<BaseItem> GetNewEquips(const std::vector<int>& Bags2);
  /// After a boss: the pieces of the new stage's bags, when they hold a bag that the old stage's lack; else none.
  /// `CheckNum` is set after a free challenge, whose old stage is the one it began at.
  static std::optional<std::vector<BaseItem>> CompareNewEquip(bool CheckNum);

  /// The stage that a quick challenge lands on: the first beyond the main-line stage reached, or the last.
  int GetCanChallengeBossMaxIndex() const;

  /// Starts a boss challenge: the stage moves on at once (not past the last). Ignored while one runs.
  void BeginChallenge();
  /// The level-up after a challenge: raises the current stage's skill.
  void AddCurrentIndexSkillLevel();
  /// Jumps to `GetCanChallengeBossMaxIndex`, raising the skill of every stage crossed, the landing one too.
  void BeginQuicklyChallenge();
  void TryUnlockStage();
  void ChangeStage(int index, bool isAddSkill);
  void SetNeedLevelUp();
  void AddIndexSkillLevel(int index);

  // Skills.

  const SkillMap& ManualSkillMap() const { return mManualSkillMap; }
  const SkillMap& PassivitySkillMap() const { return mPassivitySkillMap; }
  /// The manual map first; null for a skill that no stage names.
  MiniSkillItem* GetSkillBySkillId(int id) const;
  void AddSkillLevel(int skillId);
  /// A request to cast a manual skill; the answer comes exactly once, at once or when the idle battle answers.
  void TryDoSkill(int skillId, MiniSkillItem::Answer callback);
  /// The manual skills in their opening or running phase, in map order.
  std::vector<int> GetRunningManualSkill() const;

  /// What applies now: the automatic mode's gold and exp while it lasts, else the active and passive skills.
  Bonuses GetTimeNowSkillAddition() const;
  /// Every learned manual skill's gold and exp, and the passive ones'; damage and speed 0.
  Bonuses GetAutoSkillAddition() const;
  Bonuses GetPassivitySkillAddition() const;
  std::array<float, 2> PassiveGoldAndExp() const override {
    const Bonuses passive = GetPassivitySkillAddition();
    return {passive[0], passive[1]};
  }
  float GetWeaponAddition() const;
  float GetWeaponSpeedAddition() const;
  float GetBoomAddition() const;

  bool IsAuto() const;
  /// When the automatic mode ends or ended; 0 until it first starts.
  double AutoSkillEndTime() const;
  /// Starts the automatic mode for its full length, or with `remainTime` above 0 resumes it for that long.
  void BeginAuto(double remainTime);

 private:
  void ComputeMaxStage();
  /// A stored stage past either end of the ladder is damage: the player goes on from the nearer end.
  void CheckStoredStage();
  void ComputeStageData();
  EventTable Handlers();
  void OnChallengeFinish();
  void OnBeginBattle();

  void ComputeSkill();
  void ResumeAuto();
  void StopAuto();
  void OnUpdateAutoTime();
  void OnAutoComplete();
  Routine CheckNextSkillAuto(int index);
  SkillMap& MapOf(int skillId);

  OrderedMap<int, MiniStageItem> mMiniStageItemMap;
  SkillMap mManualSkillMap;
  SkillMap mPassivitySkillMap;
  int mMaxIndex = 0;
  bool mIsHaveDoingSkill = false;
  bool mIsChallengeBoss = false;
  /// The running challenge has moved the stage on.
  bool mIsChallengeMovingOn = false;
  /// The automatic mode's rotation: a manual skill once for every level that it has gained.
  std::vector<int> mValidManualSkillIds;
  RoutineHandle mCheckNextSkillCoroutine;
  int mAutoPosition = 0;
  float mAutoWait = 0;
  Timer mAutoTimer;
};

}  // namespace kestrow
