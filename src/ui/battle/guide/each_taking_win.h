#pragma once

#include <vector>

#include "core/windows/ui_window.h"

namespace kestrow {

struct ChapterPlotData;
struct EachTakingBhvr;

/// The talk before a chapter's first fight: two sides take turns, each line is typed out, and a tap first completes
/// the line and then moves on. Raises `EVENT_GAME_BEGIN_GUIDE_FINISH` after the last one.
class EachTakingWin : public Window<EachTakingBhvr> {
 public:
  std::string UIPath() const override { return "Builds/guide/guide 1"; }

  /// Tells the rows of that plot group in the order of the table. A group without rows finishes without opening.
  void mTalkGuideShow(int groupId);

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnStartTalking();
  void OnClickContinue();

  std::vector<const ChapterPlotData*> mLines;
  size_t StepNum = 0;
};

}  // namespace kestrow
