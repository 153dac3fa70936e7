#pragma once

#include <array>
#include <vector>

#include "battle/session/game_play_mode.h"
#include "data/chapter_progress.h"
#include "data/data_interface.h"

namespace kestrow {

namespace LogicUtil {

constexpr int GetChapterByStageId(int stageId) { return stageId / kStepsPerChapter; }
constexpr int GetStepByStageId(int stageId) { return stageId % kStepsPerChapter; }
/// The number that the player sees: 3 for 1003.
constexpr int GetShowChapterByChapterId(int chapterId) { return chapterId % 1000; }
/// Outside the main line, as training and the activities are.
bool IsSpecialChapter(int chapterId);

}  // namespace LogicUtil

/// How far the player has come on the main line: the best stage reached, and whether all of it, and the training, are
/// passed. It plays `ChapterProgress` for as long as it lives.
class PlayerChapterProxy : public DataInterface, public ChapterProgress {
 public:
  /// Also opens the chapters that were added since the player finished the last one, and marks the training as done
  /// for a record that stands beyond the first stage.
  void Init() override;
  void Serialize() override;

  int EasyStageId() const { return mEasyStageId; }
  int EasyStepId() const { return LogicUtil::GetStepByStageId(mEasyStageId); }
  int EasyChapter() const override { return LogicUtil::GetChapterByStageId(mEasyStageId); }
  /// The last chapter of the main line.
  int EasyMaxChapter() const { return mEasyMaxChapter; }

  bool IsEasyPassAllChapter() const;
  bool IsChapterComplete(int chapterId) const override { return chapterId < EasyChapter() || IsEasyPassAllChapter(); }
  bool CheckChapterIsUnlock(int chapterId) const override { return chapterId <= EasyChapter(); }
  bool CheckStageIsNewRecord(int stageId) const { return mEasyStageId < stageId; }
  /// The best stage reached in that chapter; -1 while it is locked.
  int GetStageIdByChapter(int chapterId) const;
  bool IsCompleteTrainStage() const;

  /// Raises `EVENT_STAGE_CHANGE` (int chapter).
  void ChangeStageId(int stageId);
  /// Moves to the chapter's first stage, marks the training as done and raises `EVENT_STAGE_UNLOCK`.
  void UnlockChapter(int chapterId);
  void SetPassAllEasyChapter();
  void SetTrainStageComplete();

  /// The best gear that the chapter drops, for each of the six types in their order; 0 for a type without any.
  static std::array<int, 6> GetChapterDropItemList(int chapterId);
  /// The same without the zeros.
  static std::vector<int> GetChapterDropList(int chapterId);

 private:
  bool IsAtEndOf(int chapterId) const;
  void CheckIsHaveHigherChapter();
  void CheckIsPassAllEasyChapter();

  int mEasyStageId = 0;
  int mEasyMaxChapter = 0;
};

}  // namespace kestrow
