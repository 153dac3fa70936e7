/*
 * Runs a turn with one free card and a second one for a video. The state of a card says what a tap
 * on it does, and `mCurSelectNum` counts the takes whose clips are over: after the first the
 * window asks for another, after the second it moves on. Videos played unasked take the same paths
 * as tapped ones and are bound to the offer in which they were due.
 */
#include "ui/battle/skills/skill_select_win.h"

#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "core/analytics/statistics_tools.h"
#include "core/language/language_util.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "platform/ads/player_pop_ads_proxy.h"

namespace kestrow {
namespace {

using SelectState = SkillSelectItem::SelectState;

/// Runs `onWatched` if the player has turned down so many offers that this one's video is played unasked.
void ForceIfDue(EPopAdsType offer, EVideoType video, Action onWatched) {
  DB().PlayerPopAdsProxy->CheckPopAdsCount(offer, video, [onWatched](bool isWatched) {
    // A video that was not watched to its end changes nothing.
    if (isWatched) onWatched();
  });
}

}  // namespace

KESTROW_COMPONENT(SkillSelectBhvr);
KESTROW_WINDOW(SkillSelectWin, SkillSelect);

void SkillSelectWin::OnSetBehavior() {
  SkillOfferWin::OnSetBehavior();
  Selection().BgCloseButton->OnClick.Add(this, &SkillSelectWin::OnClickBgCloseButton);
}

void SkillSelectWin::OnOfferShown() {
  mCurSelectNum = 0;
  Selection().CloseText.SetActive(false);
}

void SkillSelectWin::OnRerollOffered(SkillQuality promised) {
  using enum SkillQuality;
  // Whatever is neither Blue nor Purple gets the last text. For None that does no harm, as the
  // base class has already hidden the line.
  const char* key = promised == Blue ? "ChoseSkill_05" : promised == Purple ? "ChoseSkill_06" : "ChoseSkill_07";
  Offer().QualityText->SetText(LanguageUtil::GetLanguage(key));
  ForceIfDue(EPopAdsType::BattleRefreshSkill, EVideoType::SelectSkillRefresh,
             WhileThisOfferIsOpen([this] { Reroll(); }));
}

void SkillSelectWin::OnCardPressed(SkillSelectNewItem& pressed) {
  auto& card = dynamic_cast<SkillSelectItem&>(pressed);
  // Cards in the states Lock and Hide fall through both tests and ignore the tap.
  if (card.State() == SelectState::CanSelect) return TakeFirst(card);
  if (card.State() != SelectState::CanWatch) return;
  // In the guide the second card is given without a video.
  if (Skills().CheckIsInGuide()) return TakeSecond(card);
  PlayVideo(EVideoType::SelectSkill, [this, &card] { TakeSecond(card); });
}

void SkillSelectWin::TakeFirst(SkillSelectItem& card) {
  // Locked before the loop below, which would otherwise offer this card again. If the middle of
  // three is tapped, it becomes Lock, the outer two become CanWatch, and `firstLeft` is the left
  // one.
  card.SetState(SelectState::Lock);
  Take(card);
  // A re-roll button that is still there at the first pick counts as an offer turned down.
  if (Offer().ChangeButton.IsActive()) DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::BattleRefreshSkill);

  SkillSelectItem* firstLeft = nullptr;
  for (const auto& widget : Offer().SkillItems) {
    auto& other = dynamic_cast<SkillSelectItem&>(*widget);
    if (other.State() != SelectState::CanSelect) continue;
    other.SetState(SelectState::CanWatch);
    if (!firstLeft) firstLeft = &other;
  }
  if (!firstLeft || Skills().CheckIsInGuide()) return;
  ForceIfDue(EPopAdsType::BattleExtraSkill, EVideoType::SelectSkill,
             WhileThisOfferIsOpen([this, firstLeft] { TakeSecond(*firstLeft); }));
}

void SkillSelectWin::TakeSecond(SkillSelectItem& card) {
  // The first pick leaves touches on for the second. After this one nothing is left to tap until
  // the next turn begins.
  mCanTouch = false;
  card.SetState(SelectState::Lock);
  Take(card);
}

void SkillSelectWin::OnCardTaken(SkillSelectNewItem& card) {
  Skills().SelectSkill(card.Id(), true);
  if (++mCurSelectNum == 1) {
    StatisticsTools::TriggerAdButtonShow(EVideoType::SelectSkill);
    Offer().TitleText->SetText(LanguageUtil::GetLanguage("ChoseSkill_02"));
    Selection().CloseText.SetActive(true);
    ShowReroll(false);
  } else {
    MoveOn();
  }
  PlayerGuideProxy& guide = *DB().PlayerGuideProxy;
  // The steps for the second card, 4 and 9, are tried before 3 and 8. Completing 3 goes on to
  // point at step 4, and in the other order the same pick could complete that one too. The index 2
  // is the third card.
  for (const int step : kPickSteps) guide.TryCompleteGuideStep(GuideType::Train, step + 1);
  for (const int step : kPickSteps) {
    guide.TryCompleteGuideStep(GuideType::Train, step, [this, step] { PointAt(step + 1, 2); });
  }
}

void SkillSelectWin::OnClickBgCloseButton() {
  // Giving up is possible once the first pick is done, and not while a card's clip still runs.
  if (mCurSelectNum == 0 || !mCanTouch || IsTaking()) return;
  DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::BattleExtraSkill);
  Close(true);
}

}  // namespace kestrow
