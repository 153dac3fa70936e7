#pragma once

#include "engine/anim/clip_player.h"
#include "ui/battle/skills/skill_views.h"

namespace kestrow {

/// One card of a skill offer. Its icon rolls like the reel of a slot machine, the longer the further right it stands.
class SkillSelectNewItem : public UIComponent {
 public:
  void OnCreate() override;
  void OnMessage(const Message& message) override;

  /// Begins the roll; `slot` counts from 1. With an id of 0 the card is invisible and does not roll.
  virtual void SetSkill(int slot, int skillId, bool isRecommend);
  /// Shows a skill with no roll.
  void ShowById(int skillId);
  void PlaySelected();
  int Id() const { return mId; }

  Action OnStopped;
  Action OnPressed;
  /// What `PlaySelected` began is over.
  Action OnSelectAniComplete;

 protected:
  virtual void ShowPassing(int skillId) { mFace.ShowHeading(skillId); }

  SkillFace mFace{this};
  Widget<CanvasGroup> mTexts{this, "Texts"};

 private:
  Routine Roll(std::vector<int> reel, bool isRecommend);

  Widget<CanvasGroup> mSkillCanvasGroup{this, ""};
  Widget<ClipPlayer> mSelectAni{this, ""};
  Widget<CanvasGroup> mRecommendCanvasGroup{this, "RecommendCanvasGroup"};
  Widget<Button> mIconSelectButton{this, "IconSelectButton"};
  Widget<LoopList> mSkillScroll{this, "SkillScroll"};
  int mId = 0;
};

/// A card with a button that says what taking it costs.
class SkillSelectItem : public SkillSelectNewItem {
 public:
  enum class SelectState { Hide, CanSelect, CanWatch, Lock };

  void OnCreate() override;
  void SetSkill(int slot, int skillId, bool isRecommend) override;

  SelectState State() const { return mSelectState; }
  void SetState(SelectState state);

 private:
  void ShowPassing(int skillId) override;

  Widget<Button> mSelectButton{this, "SelectButton"};
  Widget<Button> mWatchButton{this, "WatchButton"};
  Widget<Node> mGrayButton{this, "GrayButton"};
  SelectState mSelectState = SelectState::Hide;
};

}  // namespace kestrow
