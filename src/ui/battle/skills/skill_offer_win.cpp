/*
 * Deals skill cards turn after turn and leaves it to a subclass to say what a tap and a finished
 * take mean. Opening, the next turn and a re-roll run through `DoBegin`, which resets the state of
 * the offer and raises its number; answers that come late, as from a video, are held against that
 * number. Taps wait until the last rolling card has stopped. `Close` notes whether the battle goes
 * on, and `OnHide` acts on it.
 */
#include "ui/battle/skills/skill_offer_win.h"

#include <algorithm>

#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "core/analytics/statistics_tools.h"
#include "core/language/language_util.h"
#include "core/sound/sound_manager.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "platform/ads/player_video_proxy.h"

namespace kestrow {

void SkillOfferBhvr::OnMessage(const Message& message) {
  if (message.name == "OnViewCloseAniComplete") CloseAction();
}

PlayerBattleSkillProxy& SkillOfferWin::Skills() { return *DB().PlayerBattleSkillProxy; }

void SkillOfferWin::OnSetBehavior() {
  mIsVideoRequested = false;
  Offer().ChangeButton->OnClick.Add(this, [this] {
    if (mCanTouch && !IsTaking()) PlayVideo(EVideoType::SelectSkillRefresh, {this, &SkillOfferWin::Reroll});
  });
  for (const auto& widget : Offer().SkillItems) {
    SkillSelectNewItem& card = *widget;
    card.OnStopped = {this, &SkillOfferWin::OnCardStopped};
    card.OnPressed = {this, [this, &card] {
                        if (mTouchLockNum <= 0 && mCanTouch && !mIsVideoRequested) OnCardPressed(card);
                      }};
    card.OnSelectAniComplete = {this, [this, &card] {
                                  // Counted down first: `OnCardTaken` may begin the next offer,
                                  // which sets the count to 0, and a later decrement would leave
                                  // it at -1.
                                  --mCardsBeingTaken;
                                  OnCardTaken(card);
                                }};
  }
}

void SkillOfferWin::OnShow() {
  UIWindow::OnShow();
  StartView();
}

void SkillOfferWin::OnHide() {
  SoundManager::Instance().Stop(SoundName::SlotMachine);
  if (std::exchange(mIsHideContinueGame, false)) Skills().ContinueGame();
  UIWindow::OnHide();
}

void SkillOfferWin::StartView() {
  Skills().ShowOnceSkillView();
  DoBegin(false);
}

void SkillOfferWin::DoBegin(bool isReroll) {
  // From here on, actions that `WhileThisOfferIsOpen` wrapped for the previous offer do nothing.
  ++mOfferNumber;
  mIsShowByChangeButton = isReroll;
  mIsHideContinueGame = false;
  mCanTouch = true;
  mCardsBeingTaken = 0;
  SkillOfferBhvr& view = Offer();
  view.TitleCanvasGroup->SetAlpha(0);
  view.TitleText->SetText(LanguageUtil::GetLanguage("ChoseSkill_01"));
  ShowReroll(false);
  OnOfferShown();

  std::vector<int> ids = Skills().GetSkillIdList(isReroll);
  const size_t recommended = PlayerBattleSkillProxy::RecommendedIndex(ids);
  // Taken before the resize, which would hide how many skills there are. Two ids for three cards
  // give a lock of 2 and the list {a, b, 0}, so the third card is dealt the id 0 and is not waited
  // for.
  mTouchLockNum = static_cast<int>(std::min(ids.size(), view.SkillItems.size()));
  ids.resize(view.SkillItems.size());
  for (size_t i = 0; i < ids.size(); ++i)
    view.SkillItems[i]->SetSkill(static_cast<int>(i) + 1, ids[i], i == recommended);
  // With no skill no card would roll, and so none would ever release the lock.
  if (mTouchLockNum == 0) return Close(true);
  view.Ani->Play("BattleSkillOpen");
  SoundManager::Instance().PlayUnlessPlaying(SoundName::SlotMachine);
}

void SkillOfferWin::OnCardStopped() {
  // Three rolling cards count 2, 1, 0, and the last one to stop opens the offer to taps.
  if (--mTouchLockNum > 0) return;
  // An offer that came from a re-roll gets no button of its own, which keeps it to one re-roll a
  // turn.
  if (!mIsShowByChangeButton && !Skills().CheckIsInGuide()) {
    StatisticsTools::TriggerAdButtonShow(EVideoType::SelectSkillRefresh);
    const SkillQuality promised = Skills().GetCanGetHighQualityByChange();
    ShowReroll(true);
    Offer().QualityText.SetActive(promised != SkillQuality::None);
    OnRerollOffered(promised);
  }
  Offer().TitleCanvasGroup->SetAlpha(1);
  SoundManager::Instance().Stop(SoundName::SlotMachine);
  for (const int step : kPickSteps) PointAt(step, 1);
}

void SkillOfferWin::ShowReroll(bool isShown) const {
  Offer().ChangeButton.SetActive(isShown);
  Offer().QualityText.SetActive(isShown);
}

void SkillOfferWin::Reroll() {
  // A forced video gets here without a click, so the button's visibility is what decides whether a
  // re-roll is still allowed.
  if (Offer().ChangeButton.IsActive() && !IsTaking()) DoBegin(true);
}

void SkillOfferWin::PointAt(int step, size_t card) {
  GuideOptions options;
  options.handOffset = HandOffset();
  DB().PlayerGuideProxy->TryActiveGuideStep(
      GuideType::Train, step, {Offer().SkillItems[card].GetNode(), Offer().TitleCanvasGroup.GetNode()}, options);
}

void SkillOfferWin::Take(SkillSelectNewItem& card) {
  ++mCardsBeingTaken;
  card.PlaySelected();
}

void SkillOfferWin::MoveOn() { Skills().IsShowSkillView() ? StartView() : Close(true); }

void SkillOfferWin::Close(bool continueGame) {
  mIsHideContinueGame = continueGame;
  mCanTouch = false;
  Offer().Ani->Play("BattleSkillClose");
}

Action SkillOfferWin::WhileThisOfferIsOpen(Action action) {
  // The number is copied when the action is wrapped. One wrapped in offer 4 is dropped once offer
  // 5 has begun, and also after `Close` has cleared `mCanTouch`.
  return {Behavior(), [this, action, offer = mOfferNumber] {
            if (offer == mOfferNumber && mCanTouch) action();
          }};
}

void SkillOfferWin::PlayVideo(EVideoType placement, Action onWatched) {
  // The flag stays set until `release` runs; until then further requests are dropped and cards
  // ignore taps.
  if (std::exchange(mIsVideoRequested, true)) return;
  const Action release{Behavior(), [this] { mIsVideoRequested = false; }};
  DB().PlayerVideoProxy->ShowVideo(placement, WhileThisOfferIsOpen(std::move(onWatched)), {}, release);
}

}  // namespace kestrow
