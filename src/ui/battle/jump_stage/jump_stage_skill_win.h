#pragma once

#include <array>

#include "core/windows/ui_window.h"
#include "engine/anim/clip_player.h"
#include "ui/battle/skills/skill_views.h"

namespace kestrow {

struct JumpStageSkillBhvr;

/// One offered skill of a round: a tap selects it or takes the selection back.
class JumpStageSkillSelectItem : public UIComponent {
 public:
  void OnCreate() override;
  void OnMessage(const Message& message) override;

  /// `index` counts from 1. An id of 0 leaves the cell invisible, and it takes no taps.
  void UpdateData(int index, int skillId, bool isRecommend);
  void SetSelect(bool isSelect);
  void PlaySelected();
  int Id() const { return mId; }
  bool IsSelect() const { return mIsSelect; }

  Action OnPressed;
  /// The selection's clip has ended.
  Action OnSelectAniComplete;

 protected:
  void OnDisable() override;

 private:
  SkillFace mFace{this};
  Widget<Button> IconSelectButton{this, "IconSelectButton"};
  Widget<CanvasGroup> SkillCanvasGroup{this, ""};
  Widget<CanvasGroup> RecommendCanvasGroup{this, "RecommendCanvasGroup"};
  Widget<Node> SelectImageObj{this, "SelectImageObj"};
  Widget<ClipPlayer> SelectAni{this, ""};
  int mIndex = 0;
  int mId = 0;
  bool mIsRecommend = false;
  bool mIsSelect = false;
};

/// The run skills owed for the skipped steps, picked in rounds of six offers and two picks (three and one for an odd
/// last pick). It has no close button: the battle goes on once the last round is picked, on `EVENT_JUMP_STAGE_FINISH`.
class JumpStageSkillWin : public Window<JumpStageSkillBhvr> {
 public:
  static constexpr int SlotCount = 3;

  std::string UIPath() const override { return "Builds/tiaoguan/battleskill 3"; }

  /// How many offers round `round` of `owed` picks shows.
  static int OffersOfRound(int round, int owed);

  bool CheckSelectSkillIsFull() const { return mCurRoundSelectNum >= mCurRoundCanSelectMaxNum; }
  bool CheckCanSelectSkill() const { return mCanSelectSkill; }
  int CurRound() const { return mCurRound; }
  int MaxRound() const { return mMaxRound; }

  void CloseView();

 private:
  void OnSetBehavior() override;
  void OnShow() override;

  void ShowOnceSkillView(bool isHighQuality);
  void RefreshTitle();
  void SetupRefresh();
  void OnClickRefresh();
  void OnClickCell(JumpStageSkillSelectItem& cell);
  void SelectOneSkill(int skillId);
  void UnSelectOneSkill(int skillId);
  void FinishRound();
  void CheckRound();

  int mCanSelectMaxNum = 0;
  int mMaxRound = 0;
  int mCurRound = 1;
  int mCurRoundCanSelectMaxNum = 0;
  int mCurRoundSelectNum = 0;
  std::array<int, SlotCount> mCurRoundSelectSkillList{};
  bool mCanSelectSkill = false;
  bool mIsVideoRequested = false;
};

}  // namespace kestrow
