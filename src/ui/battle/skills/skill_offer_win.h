#pragma once

#include "core/windows/ui_window.h"
#include "data/guide/guide_overlay.h"
#include "platform/ads/video_type.h"
#include "ui/battle/skills/skill_cards.h"

namespace kestrow {

class PlayerBattleSkillProxy;

struct SkillOfferBhvr : UIBehavior {
  void OnMessage(const Message& message) override;

  Widget<ClipPlayer> Ani{this, ""};
  Widget<CanvasGroup> TitleCanvasGroup{this, "TitleCanvasGroup"};
  Widget<Text> TitleText{this, "TitleCanvasGroup/Title"};
  Widgets<SkillSelectNewItem> SkillItems{this, "SkillItem", 3};
  Widget<Button> ChangeButton{this, "ChangeButton"};
  Widget<Text> QualityText{this, "PromiseText"};
};

/// What the two windows that offer run skills share: turn after turn three cards roll and stop, and once a turn a video
/// buys a better offer. A subclass says what taking a card does.
class SkillOfferWin : public UIWindow {
 protected:
  /// The training's steps that ask for the first card of a turn. The step after each asks for the second.
  static constexpr int kPickSteps[] = {3, 8};

  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;

  virtual void OnOfferShown() {}
  /// The re-roll button has appeared, and `promised` is to be written beside it.
  virtual void OnRerollOffered(SkillQuality promised) = 0;
  /// Only when the cards stand still and the window takes touches.
  virtual void OnCardPressed(SkillSelectNewItem& card) = 0;
  virtual void OnCardTaken(SkillSelectNewItem& card) = 0;
  virtual Vec2 HandOffset() const { return {0, 0}; }

  /// Plays the card's clip, which ends in `OnCardTaken`.
  void Take(SkillSelectNewItem& card);
  bool IsTaking() const { return mCardsBeingTaken > 0; }
  /// The next turn, or the end.
  void MoveOn();
  void Close(bool continueGame);

  /// One at a time. `onWatched` runs only if the same offer is still open.
  void PlayVideo(EVideoType placement, Action onWatched);
  Action WhileThisOfferIsOpen(Action action);
  void Reroll();
  void ShowReroll(bool isShown) const;
  void PointAt(int step, size_t card);

  SkillOfferBhvr& Offer() const { return dynamic_cast<SkillOfferBhvr&>(*Behavior()); }
  static PlayerBattleSkillProxy& Skills();

  bool mCanTouch = false;

 private:
  void StartView();
  void DoBegin(bool isReroll);
  void OnCardStopped();

  /// Cards that still roll.
  int mTouchLockNum = 0;
  int mCardsBeingTaken = 0;
  int mOfferNumber = 0;
  bool mIsShowByChangeButton = false;
  bool mIsHideContinueGame = false;
  bool mIsVideoRequested = false;
};

}  // namespace kestrow
