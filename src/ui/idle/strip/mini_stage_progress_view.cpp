/*
 * Fills the idle stage ladder from the mini proxy and slides it on as stages are passed.
 * UpdateDatas rebuilds everything: it ends the running tweens, fills the nodes in order, sets the
 * bar and puts the row back. PlayUnlock animates instead, with one tween moving the parent of the
 * nodes and another moving the bar and its tag. Both call Measure first, which has to read the
 * nodes before anything has moved them. The order of m_ItemViews stands for the order on screen,
 * and OnTweenUpdate keeps it so as nodes wrap round.
 */
#include "ui/idle/strip/mini_stage_progress_view.h"

#include <algorithm>

#include "battle/progression/player_chapter_proxy.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/widgets.h"
#include "ui/idle/income/idle_info_wins.h"

namespace kestrow {
namespace {

/// While the ladder is in its middle, the current node stands on this place of the row, counted from 1.
constexpr int kCurrentPlace = 3;
constexpr float kUnlockTime = 1;

PlayerMiniProxy& Mini() { return *DB().PlayerMiniProxy; }

bool IsCurrent(MiniStageStatus status) {
  return status == MiniStageStatus::CurrentUnlock || status == MiniStageStatus::CurrentLock;
}

}  // namespace

KESTROW_COMPONENT(MiniStageItemView);
KESTROW_COMPONENT(MiniStageProgressView);

// A negative index, or one the proxy has no stage for, hides the node and leaves Index at -1.
// StageStatus is then not touched and may be stale, so a reader has to check Index first, as
// UpdateTags does.
void MiniStageItemView::UpdateData(int index) {
  const std::optional<MiniStageItem> found = index < 0 ? std::nullopt : Mini().GetStageItemByIndex(index);
  GetNode()->SetActive(found.has_value());
  Index = found ? index : -1;
  if (!found) return;
  const MiniStageItem item = found.value_or(MiniStageItem{});
  const int stageId = item.StageId;
  const MiniStageStatus status = item.Status;
  const int chapter = LogicUtil::GetShowChapterByChapterId(LogicUtil::GetChapterByStageId(stageId));
  m_StageText->SetText(std::to_string(chapter) + "-" + std::to_string(LogicUtil::GetStepByStageId(stageId)));
  m_Pass.SetActive(status == MiniStageStatus::Pass);
  StageStatus = status;
}

void MiniStageProgressView::OnCreate() {
  for (const Ref<Node>& child : m_NodesParent->Children()) {
    if (const Ref<MiniStageItemView> node = child->GetComponent<MiniStageItemView>()) m_ItemViews.push_back(node);
  }
}

void MiniStageProgressView::OnEnable() {
  AdditionButton->OnClick.Add(this, &MiniStageProgressView::OnClickAdditionButton);
}

void MiniStageProgressView::OnDisable() {
  AdditionButton->OnClick.Remove({this, &MiniStageProgressView::OnClickAdditionButton});
}

void MiniStageProgressView::OnClickAdditionButton() { GetWindow<FangZhiMessageWin>()->Show(); }

/// Where the layout put the nodes, before anything has moved them.
void MiniStageProgressView::Measure() {
  // Runs once, as later slides change the positions read here. The interval needs two nodes; with
  // fewer, the measures stay zero and the next call tries again.
  if (mIsMeasured || m_ItemViews.size() < 2) return;
  mIsMeasured = true;
  GetComponent<UiRect>()->LayOutNow();
  const Ref<Node> first = m_ItemViews.front()->GetNode();
  const Ref<Node> second = m_ItemViews[1]->GetNode();
  const Ref<Node> last = m_ItemViews.back()->GetNode();
  const Ref<Node> tagSpace = m_CurrentLockRoot->Parent();
  m_ItemStartPos = first->LocalPosition();
  mItemInterval = second->LocalPosition().x - first->LocalPosition().x;
  // The tag has another parent than the nodes, so their positions go through world space into the
  // space of the tag's parent.
  m_CurrentLockBeginPos = tagSpace->InverseTransformPoint(first->Position());
  mCurrentLockRange = tagSpace->InverseTransformPoint(last->Position()).x - m_CurrentLockBeginPos.x;
}

void MiniStageProgressView::UpdateDatas() {
  Measure();
  if (mUnlockTween) mUnlockTween.Kill();
  if (mSliderTween) mSliderTween.Complete();
  mUnlockTween = {};
  mSliderTween = {};
  UpdateNodes();
  UpdateProgress();
  ResetPosition();
}

void MiniStageProgressView::UpdateNodes() {
  size_t place = 0;
  // Stages beyond the number of nodes are left out, and nodes beyond the number of stages are
  // hidden: three stages on five nodes hide the last two.
  for (const auto& [index, item] : Mini().MiniStageItems()) {
    if (place == m_ItemViews.size()) break;
    m_ItemViews[place++]->UpdateData(index);
  }
  for (; place < m_ItemViews.size(); ++place) m_ItemViews[place]->UpdateData(-1);
  UpdateTags();
}

void MiniStageProgressView::UpdateTags() {
  m_CurrentLockTag.SetActive(false);
  m_CurrentUnlockTag.SetActive(false);
  const auto shows = [this](MiniStageStatus status) {
    return std::ranges::any_of(m_ItemViews, [status](const Ref<MiniStageItemView>& node) {
      return node->Index >= 0 && node->StageStatus == status;
    });
  };
  if (shows(MiniStageStatus::CurrentLock)) {
    m_CurrentLockTag.SetActive(true);
  } else if (shows(MiniStageStatus::CurrentUnlock)) {
    m_CurrentUnlockTag.SetActive(true);
  }
}

void MiniStageProgressView::UpdateProgress() {
  int passed = 0;
  for (const auto& [index, item] : Mini().MiniStageItems()) {
    if (IsCurrent(item.Status)) break;
    if (item.Status == MiniStageStatus::Pass) ++passed;
  }
  // The range makes a value a place in the row, counted from 1. With five nodes and two passed
  // stages before the current one the value is 3, and SetProgressValue puts the tag at (3 - 1) /
  // (5 - 1), half of its way.
  m_Progress->SetRange(1, static_cast<float>(m_ItemViews.size()));
  SetProgressValue(static_cast<float>(1 + passed));
}

void MiniStageProgressView::ResetPosition() {
  // Slides rotate m_ItemViews, so places follow the order in the vector and not the order of the
  // children in the node tree.
  for (size_t i = 0; i < m_ItemViews.size(); ++i) {
    m_ItemViews[i]->GetNode()->SetLocalPosition(
        {m_ItemStartPos.x + mItemInterval * static_cast<float>(i), m_ItemStartPos.y, 0});
  }
  m_NodesParent->SetLocalPosition(kZero);
}

void MiniStageProgressView::SetProgressValue(float value) {
  m_Progress->SetValue(value);
  const float span = m_Progress->Max() - m_Progress->Min();
  const float share = span > 0 ? (value - m_Progress->Min()) / span : 0;
  const Vec3 at = m_CurrentLockRoot->LocalPosition();
  m_CurrentLockRoot->SetLocalPosition({m_CurrentLockBeginPos.x + mCurrentLockRange * share, at.y, 0});
}

void MiniStageProgressView::PlayUnlock() {
  if (const std::optional<MiniStageItem> current = Mini().GetCurrentStageItem()) {
    return PlayUnlock(current->Index - 1, current->Index, kUnlockTime);
  }
  UpdateNodes();
  mUnlockTween = {};
  mSliderTween = {};
}

void MiniStageProgressView::PlayUnlock(int startIndex, int endIndex, float duration) {
  Measure();
  const int last = Mini().MaxIndex();
  const auto place = [this](int index) { return m_ItemStartPos.x + mItemInterval * static_cast<float>(index - 1); };
  // Stays 0 when the start is one of the last three stages: from there the bar moves but the row
  // does not.
  float distance = 0;
  if (startIndex < kCurrentPlace) {
    // The way up to the third place is covered by the bar alone. From 2 to 5 is three intervals,
    // less the one up to place 3, so the row moves by two; from 2 to 3 nothing is left and it
    // stands still.
    distance = std::max(
        0.f, place(endIndex) - place(startIndex) - mItemInterval * static_cast<float>(kCurrentPlace - startIndex));
  } else if (startIndex < last - 2) {
    distance = place(endIndex) - place(startIndex);
  }

  const float from = m_NodesParent->LocalPosition().x;
  if (mUnlockTween) mUnlockTween.Kill();
  mUnlockTween = Tween::Run(this, duration,
                            [this, from, distance](float share) {
                              const Vec3 at = m_NodesParent->LocalPosition();
                              m_NodesParent->SetLocalPosition({from - distance * share, at.y, at.z});
                              OnTweenUpdate();
                            })
                     .Ease(Easing::Linear)
                     .OnComplete({this, [this] {
                                    mUnlockTween = {};
                                    mSliderTween = {};
                                    // The tag tells whether the stage it has come to may be challenged.
                                    UpdateTags();
                                  }});

  // Each node keeps its index and reads its status again, so a stage passed since the last fill
  // gets its mark as the slide starts.
  for (const Ref<MiniStageItemView>& node : m_ItemViews) node->Refresh();

  const int slots = static_cast<int>(m_ItemViews.size());
  // The place where the bar ends. With last at 10 and five nodes, stage 2 goes to place 2, stages
  // 3 to 8 to place 3, stage 9 to place 4 and stage 10 to place 5.
  const int target = endIndex < kCurrentPlace ? endIndex
                     : endIndex < last - 2    ? kCurrentPlace
                                              : endIndex - last + slots;
  if (target == -1) return;
  const float value = m_Progress->Value();
  if (mSliderTween) mSliderTween.Kill();
  mSliderTween = Tween::Run(this, duration, [this, value, target](float share) {
                   SetProgressValue(value + (static_cast<float>(target) - value) * share);
                 }).Ease(Easing::Linear);
}

/// A node that has slid out on the left comes back on the right, with the stage after the last one shown.
void MiniStageProgressView::OnTweenUpdate() {
  const float edge = m_UnuseRange->Position().x;
  const auto gone = std::ranges::find_if(
      m_ItemViews, [edge](const Ref<MiniStageItemView>& node) { return node->GetNode()->Position().x < edge; });
  if (gone == m_ItemViews.end()) return;
  const Ref<MiniStageItemView> node = *gone;
  m_ItemViews.erase(gone);
  const MiniStageItemView& lastNode = *m_ItemViews.back();
  const int next = lastNode.Index + 1;
  const float x = lastNode.GetNode()->LocalPosition().x;
  m_ItemViews.push_back(node);
  node->UpdateData(next);
  // Set in the space of the sliding parent, one interval after the last node, so the spacing holds
  // wherever the slide has got to.
  node->GetNode()->SetLocalPosition({x + mItemInterval, node->GetNode()->LocalPosition().y, 0});
}

}  // namespace kestrow
