#pragma once

#include "core/windows/ui_window.h"
#include "engine/ui/widgets.h"

namespace kestrow {

struct ChapterRewardShowBhvr;

/// A stage's chest: what it holds, and the claims that its state offers. For a chest not yet reached it is a preview.
class ChapterRewardShowWin : public Window<ChapterRewardShowBhvr> {
 public:
  std::string UIPath() const override { return "Builds/Hall/chest"; }

  void SetInfo(int stageId, int chapterId);

 private:
  void OnSetBehavior() override;
  void Refresh();
  void Claim(bool isDouble);
  void CloseWindow();

  int CurrentStageId = 0;
};

/// A chest on the chapter card's progress bar. A tap opens the chest's window.
class ChapterItemChestView : public View {
 public:
  void ShowItem(int stageId, int chapterId);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
  void OnClick();

  Widget<Button> ItemButton{this, ""};
  Widget<Node> GoChestLock{this, "GoChestLock"};
  Widget<Node> GoChestOpen{this, "GoChestOpen"};
  Widget<Node> GoChestEffect{this, "GoChestEffect"};
  int StageId = 0;
  int ChapterId = 0;
};

}  // namespace kestrow
