/*
 * Lets the player take one card a turn. The tap shuts out further touches and plays the card's
 * clip; when that is over, the skill is either added at once or passed to a second window that
 * offers it once or doubled. Both ways end in the same question, whether another turn is due or
 * the battle goes on.
 */
#include "ui/battle/skills/skill_select_new_win.h"

#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "core/analytics/statistics_tools.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"

namespace kestrow {

KESTROW_COMPONENT(SkillSelectNewBhvr);
KESTROW_COMPONENT(GetSkillBhvr);
KESTROW_WINDOW(SkillSelectNewWin, SkillSelectNew);
KESTROW_WINDOW(GetSkillWin, GetSkill);

void SkillSelectNewWin::OnRerollOffered(SkillQuality promised) {
  // A promise that orders below Purple is still written as Purple.
  SkillFace::NameQuality(*Offer().QualityText, std::max(promised, SkillQuality::Purple));
}

void SkillSelectNewWin::OnCardPressed(SkillSelectNewItem& card) {
  // Keeps a second card from being pressed during the clip; the next `DoBegin` allows touches
  // again.
  mCanTouch = false;
  Take(card);
}

void SkillSelectNewWin::OnCardTaken(SkillSelectNewItem& card) {
  // With two picks left the skill can be doubled, so `GetSkillWin` decides. With one left it is
  // added here.
  if (Skills().GetSkillLeftCanGetTimes(card.Id()) > 1) {
    GetWindow<GetSkillWin>()->ShowBySkillId(card.Id());
    // The battle stays paused, because `GetSkillWin::CloseView` continues it or opens the next
    // turn.
    Close(false);
  } else {
    Skills().SelectSkill(card.Id(), true);
    MoveOn();
  }
  for (const int step : kPickSteps) DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Train, step);
}

void GetSkillWin::ShowBySkillId(int skillId) {
  mSkillId = skillId;
  Show();
}

void GetSkillWin::OnSetBehavior() {
  mUIRes()->DoubleGetButton->OnClick.Add(this, &GetSkillWin::OnClickDoubleButton);
  mUIRes()->GetOneSmallButton->OnClick.Add(this, &GetSkillWin::OnClickOneButton);
}

void GetSkillWin::OnShow() {
  Window::OnShow();
  mIsVideoRequested = false;
  mUIRes()->SkillItem->ShowById(mSkillId);
  if (!PlayerBattleSkillProxy::CheckIsInGuide()) StatisticsTools::TriggerAdButtonShow(EVideoType::SelectSkill);
}

void GetSkillWin::OnClickDoubleButton() {
  if (std::exchange(mIsVideoRequested, true)) return;
  DB().PlayerBattleSkillProxy->SelectDoubleSkill(mSkillId, {Behavior(), [this] { CloseView(); }},
                                                 {Behavior(), [this] { mIsVideoRequested = false; }});
}

void GetSkillWin::OnClickOneButton() {
  // While the doubling is under way the single pick is refused, so one offer is not paid out both
  // ways.
  if (mIsVideoRequested) return;
  DB().PlayerBattleSkillProxy->SelectSkill(mSkillId, true);
  CloseView();
}

void GetSkillWin::CloseView() {
  const PlayerBattleSkillProxy& skills = *DB().PlayerBattleSkillProxy;
  skills.IsShowSkillView() ? GetWindow<SkillSelectNewWin>()->Show() : skills.ContinueGame();
  Hide();
}

}  // namespace kestrow
