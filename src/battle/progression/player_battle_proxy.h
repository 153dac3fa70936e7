#pragma once

#include <map>
#include <vector>

#include "battle/session/actors/hurt_types.h"
#include "battle/session/game_play_mode.h"
#include "core/events/event_manager.h"
#include "data/data_interface.h"
#include "data/items/base_item.h"

namespace kestrow {

enum class BattleQuitType { None, Dead, PauseQuit, GameFinish, CancleRevive };

/// How a run ended, measured against the progress from before it.
struct BattleResultInfo {
  int CurStageId = 0;
  int CurChapterId = 0;
  int CurStep = 0;
  bool isNewRecord = false;
  bool curChapterIsFinishBefore = false;
  bool isFinishChapter = false;
  int ExtraExp = 0;
  kestrow::GamePlayMode GamePlayMode = kestrow::GamePlayMode::None;
};

/// The books of one run, from `EVENT_BATTLE_BEGIN` until the next one: what each kill drops, what each stage has
/// earned, and the revives. Nothing reaches the player before `QuitBatlle` grants it all.
class PlayerBattleProxy : public DataInterface {
 public:
  void Init() override;
  void Uninit() override;

  /// Until the return to the hall.
  bool IsInBattle() const { return mIsInBattle; }
  /// Of the running stage; 0 outside one.
  static int GetCurStageId();
  static int GetChapterId();
  static int GetCurStep();
  static bool GetIsBossStage();
  /// The running stage is its chapter's last.
  static bool CheckIsFinishChapter();
  /// The run has completed that stage.
  bool IsFinishChapter() const { return mRun.isFinishChapter; }
  bool CheckIsClearStageAndNotStartNextStage() const { return mStage.isLeaving; }
  bool CheckIsShowSavePointInfoView() const;

  /// Books one kill's gold and items, and answers the items. Blood packs are among them, but are no reward.
  /// Requires: a running stage.
  std::vector<BaseItem> DropEnemyItem(int stageId, EnemyType enemyType);
  /// What the running stage has earned so far.
  Decimal GetStageDropGoldNum() const { return mStage.earned.gold; }
  Decimal GetStageDropDiamondNum() const { return mStage.earned.diamonds; }
  /// The rewards of the finished stages, in display order.
  std::vector<BaseItem> GetDropItemList(bool isHaveExp) const;
  std::vector<BaseItem> GetCurDropItemList() const { return GetDropItemList(true); }
  /// Takes back such a list for a resumed run.
  void RestoreDropItemList(const std::vector<BaseItem>& list);

  bool CanReviveByGameType();
  void CostReviveNum();
  /// Free revives are used first, and count only against the daily limit.
  void AddFreeReviveNum(int count) { mRun.freeRevives += count; }

  /// Ends the run, once: grants its rewards, moves the progress and opens the settlement, which ends the battle.
  void QuitBatlle(BattleQuitType quitType);
  /// What the last settlement unlocked; -1 for nothing.
  int GetNewUnlockChapter() const { return mNewUnlockChapter; }
  bool IsNewUnlockChapter(int chapterId) const { return chapterId > 0 && chapterId == mNewUnlockChapter; }
  void ResetNewUnlockChapter() { mNewUnlockChapter = -1; }

  const std::vector<int>& GetSkillSelectIdList() const;
  const Decimal& ExpBeforeBattle() const { return mRun.expBefore; }
  /// The run's own level, which nothing raises.
  float BattleExp() const { return 0; }
  int BattleLevel() const { return 1; }
  /// How far a total of exp is through that level.
  static float GetBattleExpSliderValue(int level, float exp);
  static float GetPlayerExpSliderValue(int level, const Decimal& exp);

  BattleResultInfo LastBattleResultInfo;
  /// The prompt to resume a battle is open, and other pop-ups wait.
  bool IsCheckContinueGame = false;
  /// The points of an activity's run.
  int ActivityPoint = 0;

 private:
  struct Earnings {
    Decimal gold;
    Decimal diamonds;
    int exp = 0;
  };

  struct Run {
    /// By stage; what a resumed run had earned before lies under 0.
    std::map<int, Earnings> stages;
    /// Merged by id.
    std::vector<BaseItem> items;
    Decimal expBefore;
    int paidRevives = 0;
    int freeRevives = 0;
    bool isFinishChapter = false;
    bool isSettled = false;
  };

  struct Stage {
    Earnings earned;
    std::vector<BaseItem> items;
    /// Rolled at the start, and shared out evenly over the first `sharers` kills.
    std::vector<int> bags;
    int sharers = 0;
    int kills = 0;
    int goldPerKill = 0;
    bool isStored = false;
    bool isLeaving = false;
  };

  EventTable Handlers();
  void OnBattleBegin();
  void OnBeginGuideStart();
  void OnJumpStage();
  void OnStageBegin();
  void OnBattleSuccess();
  void OnContinueGame() { mStage.isLeaving = true; }
  void OnStageComplete();
  void OnBackToHall();
  void CheckIsRefreshReviveNum();

  void StoreTempDataToDic();
  void Collect(const std::vector<BaseItem>& items);
  Earnings TotalEarnings() const;
  /// In the order in which they are granted.
  std::vector<BaseItem> Rewards(bool isHaveExp) const;
  void SetBattleResultInfo();
  void SetBestStageId();

  Run mRun;
  Stage mStage;
  bool mIsInBattle = false;
  int mNewUnlockChapter = -1;
};

}  // namespace kestrow
