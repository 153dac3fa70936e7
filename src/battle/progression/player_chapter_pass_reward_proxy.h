#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "data/data_interface.h"
#include "data/items/base_item.h"

namespace kestrow {

enum class ChapterStagePassRewardState { Close = 0, CanGetSingleAndDouble = 1, CanGetExtra = 2, Empty = 3 };

/// The chests on some stages: opened once the chapter progress reaches the stage, at ×1 and then once more by video,
/// or at ×2 by video at once. Raises `EVENT_REFRESH_CHAPTER_PASS_REWARD` after every claim.
class PlayerChapterPassRewardProxy : public DataInterface {
 public:
  void Init() override;
  void Uninit() override {}
  void Serialize() override;

  ChapterStagePassRewardState GetRewardStateByChapterStageId(int stageId) const;
  void GetChapterStagePassReward(int stageId, bool isDouble);
  /// A stage's chest, read from its brace groups "{id,amount}"; empty for a stage without one.
  static std::vector<BaseItem> GetChapterStageRewardList(int stageId);
  /// Reads "{id,amount}{id,amount}": whole ids, decimal amounts. A group that is neither is logged and skipped.
  static std::vector<BaseItem> ReadStageRewards(int stageId, const std::string& text);

  bool CheckChapterExistCanGetStageReward(int chapterId) const;
  bool GetChapterExistCanGetStageReward(int chapterId, bool isLeft) const;
  /// Whether the chapters to the left and to the right of this one hold a chest to take.
  std::array<bool, 2> GetLeftAndRightChapterCanGetStageReward(int chapterId) const;
  bool CheckIsExistCanGetChapterStageReward() const;

  /// The stage of the last grant.
  int StageId() const { return mStageId; }

 private:
  void AddRewardItem(int stageId, bool isDouble);
  void SetChapterStagePassRewardState(int stageId, ChapterStagePassRewardState state);

  OrderedMap<int, int> mPassStageRewardStateDic;
  int mStageId = 0;
};

}  // namespace kestrow
