#pragma once

#include <vector>

#include "base/delegate.h"
#include "core/util/daily_count.h"
#include "data/data_interface.h"

namespace kestrow {

/// Starting a chapter battle at a later step: the chapter's skip points, the one on offer, and paying for a skip (the
/// first in a player's life is free, later ones cost a video). Skips are counted per local day, and the count starts
/// again only when the proxies start.
class PlayerJumpStageProxy : public DataInterface {
 public:
  void Init() override;
  void Uninit() override {}

  void CheckJumpStageTime();
  void ResetJumpStageTime();
  bool CheckHaveJumpTimes() const;
  int DailyJumpStageNum() const;

  /// The chapter's skip points, in rising order.
  static std::vector<int> GetChapterJumpPointList(int chapterId);
  /// The furthest skip point that the player has reached in the chapter, or 0.
  static int GetChapterJumpStage(int chapterId);
  bool CheckIsCanJumpStage(int chapterId) const;

  static bool CheckIsFirstJumpStage();
  static void SetFirstJumpStageKv();

  /// Pays for one skip and runs `cb` once it is paid. The touch blocker is up until the video gate frees the screen;
  /// an unpaid skip runs nothing.
  void DoJumpStage(int chapterId, Action cb);
  void DoOnceJumpStage();

  /// A save point is a skip point whose arrival the battle tells the player of.
  static bool CheckStageIdIsHaveSavePoint(int stageId);

 private:
  static DailyCount Day();
};

}  // namespace kestrow
