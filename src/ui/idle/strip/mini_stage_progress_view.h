#pragma once

#include <vector>

#include "battle/idle/progression/player_mini_proxy.h"
#include "engine/anim/tween.h"
#include "engine/ui/view.h"

namespace kestrow {

class Button;
class Slider;
class Text;

/// One node of the idle stage ladder: the stage as chapter and step, with a mark once it is passed. A node with no
/// stage to show is hidden, and its index is -1.
class MiniStageItemView : public View {
 public:
  void UpdateData(int index);
  void Refresh() { UpdateData(Index); }

  int Index = -1;
  MiniStageStatus StageStatus = MiniStageStatus::NonArrival;

 private:
  Widget<Text> m_StageText{this, "StageText"};
  Widget<Node> m_Pass{this, "Pass"};
};

/// The Patrol tab's ladder of idle stages: a row of nodes, a bar filled up to the current one, and a tag over it that
/// tells whether its boss may be fought. After a challenge the row slides on, so that the current node settles on the
/// third place while the ladder is in its middle; a node that slides out on the left comes back on the right with the
/// next stage. It only shows the progression; its button opens the stage's income and bonuses.
class MiniStageProgressView : public View {
 public:
  /// Lays everything out afresh from the progression, ending any slide.
  void UpdateDatas();
  /// Slides on to the current stage after a boss challenge.
  void PlayUnlock();
  void PlayUnlock(int startIndex, int endIndex, float duration);
  /// Slides on after a push ahead, over the stages it crossed.
  void PlayJumpUnlock(int startIndex, int endIndex, float duration) { PlayUnlock(startIndex, endIndex, duration); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClickAdditionButton();
  void Measure();

  void UpdateNodes();
  void UpdateTags();
  void UpdateProgress();
  void ResetPosition();
  void SetProgressValue(float value);
  void OnTweenUpdate();

  Widget<Slider> m_Progress{this, "Progress"};
  Widget<Button> AdditionButton{this, "AdditionButton"};
  Widget<Node> m_NodesParent{this, "Nodes"};
  Widget<Node> m_CurrentLockRoot{this, "CurrentTag"};
  Widget<Node> m_CurrentLockTag{this, "CurrentTag/LockTag"};
  Widget<Node> m_CurrentUnlockTag{this, "CurrentTag/UnlockTag"};
  Widget<Node> m_UnuseRange{this, "UnuseRange"};

  /// The nodes from left to right; a slide changes their order.
  std::vector<Ref<MiniStageItemView>> m_ItemViews;
  bool mIsMeasured = false;
  Vec3 m_CurrentLockBeginPos{0};
  float mCurrentLockRange = 0;
  float mItemInterval = 0;
  Vec3 m_ItemStartPos{0};
  Tween mUnlockTween;
  Tween mSliderTween;
};

}  // namespace kestrow
