/*
 * Runs the hall's chapter tab, from choosing the chapter to handing over to the battle. Show picks
 * a chapter and passes it to OnJumpToChapter, which re-arms the entry check and the battle button
 * and redraws through ShowChapterView; the arrows redraw without re-arming. A press on the battle
 * button goes through OnClickItemBattle, the flying energy icons, OfferSkip, which pays, and
 * EnterBattle, which loads the stage and hides the hall. The touch blocker raised at the press is
 * held until the end of that path. mViewChapterId is the chapter that all of this works on.
 */
#include "ui/hall/chapter/hall_chapter_view.h"

#include "battle/progression/player_battle_proxy.h"
#include "battle/progression/player_chapter_pass_reward_proxy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "battle/progression/player_jump_stage_proxy.h"
#include "battle/progression/skills/player_skill_pool_proxy.h"
#include "battle/session/game.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/sound/sound_manager.h"
#include "core/time/timer_manager.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/activity/player_activity_proxy.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/item_rules.h"
#include "data/items/player_base_proxy.h"
#include "data/save/player_kv_proxy.h"
#include "ui/battle/jump_stage/jump_stage_win.h"
#include "ui/common/fly_effect.h"
#include "ui/hall/get_strong/get_strong_win.h"
#include "ui/hall/get_strong/player_get_strong_proxy.h"
#include "ui/hall/hall_win.h"
#include "ui/shop/tasks/task_win.h"

namespace kestrow {
namespace {

constexpr int kBattleGuideStep = 15;
/// However much a battle costs.
constexpr int kEnergyIcons = 5;
/// The hall stays for the frame in which the loading window comes up.
constexpr float kHideHallDelay = 0.001f;

int MaxChapter() { return DB().PlayerChapterProxy->EasyMaxChapter(); }

void ShowWindow(ViewName name) { PanelManager::Instance().GetWindow(name)->Show(); }

}  // namespace

KESTROW_COMPONENT(HallChapterView);

void HallChapterView::Initialize() {
  HallChildView::Initialize();
  LeftButton->OnClick.Add([this] { TurnChapter(-1); });
  RightButton->OnClick.Add([this] { TurnChapter(1); });
  BeginBattleButton->OnClick.Add(this, &HallChapterView::OnClickItemBattle);
  SettingButton->OnClick.Add([] { ShowWindow(ViewName::RoleInfo); });
  TotalSkill->OnClick.Add([] { ShowWindow(ViewName::TotalSkillPool); });
  TaskButton->OnClick.Add([] {
    DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::NewTask, 2);
    GetWindow<TaskWin>()->ShowByType(TaskType::None);
  });
  SignButton->OnClick.Add([] { ShowWindow(ViewName::Sign); });
  MailButton->OnClick.Add([] { ShowWindow(ViewName::Mail); });
  NoticeButton->OnClick.Add([] { ShowWindow(ViewName::Notice); });
  GetStrongButton->OnClick.Add([this] {
    DB().PlayerGetStrongProxy->SetClickRedPoint();
    GetStrongRedPoint.SetActive(false);
    ShowWindow(ViewName::GetStrong);
  });
  ActivityButton->OnClick.Add([] {
    DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Activity, 2);
    ShowWindow(ViewName::MiniGameChange);
  });
  Events().Register(ListenEvents());
}

// Built afresh on each call, and used both to register and to unregister, so an event added here
// is also removed with the others.
EventTable HallChapterView::ListenEvents() {
  return {{EventName::EVENT_JUMP_TO_CHAPTER, {this, &HallChapterView::OnJumpToChapter}},
          {EventName::EVENT_SKILLPOOL_STATECHANGE, {this, &HallChapterView::UpdateSkillPoolRedPoint}},
          {EventName::EVENT_REFRESH_CHAPTER_PASS_REWARD, {this, &HallChapterView::UpdateArrowRedPoints}},
          {EventName::EVENT_ACTIVITY_RUNNING, {this, &HallChapterView::UpdateActivityButton}}};
}

void HallChapterView::Show(bool isActiveGuideComplete, bool isByClickToggle) {
  HallChildView::Show(isActiveGuideComplete, isByClickToggle);
  UpdateSkillPoolRedPoint();
  TaskButton.SetActive(DB().PlayerKVProxy->HasFlag(PlayerKVProxy::KVKey::IsShowUnlockTask));
  GetStrongRedPoint.SetActive(DB().PlayerGetStrongProxy->IsShowRedPonit());
  UpdateActivityButton();
  // A newly unlocked chapter comes before the one last viewed, and the player's current chapter is
  // used only on the first showing. With chapter 3 viewed and 4 just unlocked the tab opens on 4;
  // with nothing new it stays on 3. This is read before the card is drawn, because the card clears
  // the mark when it celebrates.
  const int unlocked = DB().PlayerBattleProxy->GetNewUnlockChapter();
  const int kept = mViewChapterId > 0 ? mViewChapterId : DB().PlayerChapterProxy->EasyChapter();
  OnJumpToChapter(unlocked > 0 ? unlocked : kept);
}

void HallChapterView::OnJumpToChapter(int chapterId) {
  mViewChapterId = chapterId;
  // Must be set before ShowChapterView. A card with nothing to celebrate reports ready during that
  // call, and CheckGuideByIndex would find the flag still down and skip the entry check.
  mIsCheckGuide = true;
  mIsCanClickBattleBtn = true;
  ShowChapterView();
  // Advised to play on: the finger waits at the battle button.
  if (DB().PlayerGetStrongProxy->CheckIsShowGuideByGetStrongId(GetStrongItemType::ChapterBattle)) {
    GetWindow<GetStrongGuideWin>()->ShowByFingerPos(BeginBattleButton->GetNode()->Position());
  }
}

// Steps outside the range from the first chapter to MaxChapter are ignored. The entry check is not
// armed again here, so paging through chapters does not repeat it once it has run.
void HallChapterView::TurnChapter(int by) {
  const int chapterId = mViewChapterId + by;
  if (chapterId < AppConst::FirstChapterId || chapterId > MaxChapter()) return;
  mViewChapterId = chapterId;
  ShowChapterView();
}

void HallChapterView::ShowChapterView() {
  // The cells of the chapter shown before are removed first; otherwise the drops of both chapters
  // would stand side by side.
  for (const Ref<Node>& cell : ItemPanel->Children()) cell->DestroyNow();
  for (const int equipId : DB().PlayerChapterProxy->GetChapterDropList(mViewChapterId)) {
    const Ref<Node> cell = ChapterDropItemObj->Clone(ItemPanel);
    cell->SetActive(true);
    cell->GetComponent<ChapterDropItemView>()->ShowItem(equipId);
  }

  const std::string price = fmt::format("x{}", AppConst::SaoDangNeedEnergy);
  PowerText->SetText(price);
  PowerLockText->SetText(price);
  const bool isUnlocked = DB().PlayerChapterProxy->CheckChapterIsUnlock(mViewChapterId);
  // The battle button and its locked twin are switched as a pair, so one of them is visible at a
  // time. TryActiveBattleGuide relies on this to tell whether the chapter can be played.
  BeginBattleButton.SetActive(isUnlocked);
  BattleLockButton.SetActive(!isUnlocked);
  // The arrows disappear at the same two ends at which TurnChapter refuses to go on.
  LeftButton.SetActive(mViewChapterId != AppConst::FirstChapterId);
  RightButton.SetActive(mViewChapterId != MaxChapter());
  UpdateArrowRedPoints();

  // Last: a card that is ready at once may start a tutorial step on the battle button.
  ChapterItemView->ShowByChapterId(mViewChapterId);
}

void HallChapterView::UpdateSkillPoolRedPoint() {
  SkillPoolRedPoint.SetActive(DB().PlayerSkillPoolProxy->IsShowRedPoint());
}

void HallChapterView::UpdateActivityButton() { ActivityButton.SetActive(DB().PlayerActivityProxy->IconShow()); }

void HallChapterView::UpdateArrowRedPoints() {
  // The reward event is registered in Initialize and can arrive before the first showing, when
  // there is no chapter whose neighbours could be looked up.
  if (mViewChapterId == 0) return;
  const auto [left, right] = DB().PlayerChapterPassRewardProxy->GetLeftAndRightChapterCanGetStageReward(mViewChapterId);
  LeftButtonRedPoint.SetActive(left);
  RightButtonRedPoint.SetActive(right);
}

// The chapter is compared first, so a report from a card that is no longer viewed leaves the flag
// armed. If 4 is viewed and 3 reports, the answer is false and the later report of 4 still gets
// true. Swapping the order would use the flag up on the wrong report.
bool HallChapterView::CheckGuideByIndex(int chapterId) {
  return chapterId == mViewChapterId && std::exchange(mIsCheckGuide, false);
}

// The first step is tried whether or not the button is visible, the second only while it is, since
// that one needs a button to press. True means that one of them has started.
bool HallChapterView::TryActiveActivityGuide() {
  PlayerGuideProxy& guide = *DB().PlayerGuideProxy;
  if (guide.TryActiveGuideStep(GuideType::Activity, 1, {ActivityButton.GetNode()})) return true;
  return ActivityButton.IsActive() && guide.TryActiveGuideStep(GuideType::Activity, 2, {ActivityButton.GetNode()});
}

bool HallChapterView::TryActiveBattleGuide() {
  return BeginBattleButton.IsActive() &&
         DB().PlayerGuideProxy->TryActiveGuideStep(GuideType::Equip, kBattleGuideStep, {BeginBattleButton.GetNode()});
}

void HallChapterView::OnClickItemBattle() {
  // The skip offer opens over the button; a press as it opens would pay again and raise the blocker over the offer.
  if (!mIsCanClickBattleBtn || GetWindow<JumpStageWin>()->IsActive()) return;
  // While the player's current chapter is still the first, a lack of energy does not stop the
  // battle. Later a refusal returns before the button is disarmed, so the next press is judged
  // anew.
  const bool isBeginner = DB().PlayerChapterProxy->EasyChapter() == AppConst::FirstChapterId;
  if (!isBeginner && !DB().PlayerBaseProxy->CanCostEnergy(AppConst::ChapterCostEnergy)) {
    UITools::ShowToastByErrorCode(ErrorCode::EnergyNotEnough);
    Events().Trigger(EventName::EVENT_SHAKE_ENERGY);
    SoundManager::Instance().Play(SoundName::ButtonNA);
    return;
  }

  // Disarmed while the icons fly, because the energy is paid only when they land. A second press
  // in that time would start a second flight and so a second payment.
  mIsCanClickBattleBtn = false;
  DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Equip, kBattleGuideStep);
  Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);
  FlyEffect::Fly(AppConst::EnergyId, BeginBattleButton->GetComponent<UiRect>()->WorldCenter(),
                 {.count = kEnergyIcons,
                  .from = FlyEffect::Positions().EnergyPosition,
                  .callback = {this, [this, chapterId = mViewChapterId] { OfferSkip(chapterId); }}});
}

// Unlike EnterBattle it hides the hall at once and leaves the touch blocker alone, as nothing on
// this path has raised it. No energy is taken here either.
void LoadEventBattle(int chapterId) {
  Game::LoadGameByChapterStep(chapterId, 1, false);
  GetWindow<HallWin>()->Hide();
  Events().Trigger(EventName::EVENT_BATTLE_BEGIN, chapterId);
}

void ReturnToHall() { Game::GotoHall(); }

void HallChapterView::OfferSkip(int chapterId) {
  LogicUtil::CostItem(AppConst::EnergyId, AppConst::ChapterCostEnergy, StatisticsTools::ResouceChangeReason::Battle);
  // From here the button may be pressed again. While the skip offer is open, the window test in
  // OnClickItemBattle takes over as the guard against paying twice.
  mIsCanClickBattleBtn = true;
  if (!DB().PlayerJumpStageProxy->CheckIsCanJumpStage(chapterId)) return EnterBattle(chapterId, 1);
  // The payment is already made when the offer opens, so whichever step comes back goes straight
  // to EnterBattle.
  GetWindow<JumpStageWin>()->ShowWin(chapterId, {this, [this, chapterId](int step) { EnterBattle(chapterId, step); }});
}

// Step 1 loads the chapter from its start; a later step, such as 6, also sets the last argument of
// the loader to true. The begin event goes out before the timer fires, so its listeners run while
// the hall is still up and the blocker still holds.
void HallChapterView::EnterBattle(int chapterId, int step) {
  Game::LoadGameByChapterStep(chapterId, step, step > 1);
  TimerManager::Instance().Register(kHideHallDelay, [] {
    Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH);
    GetWindow<HallWin>()->Hide();
  });
  Events().Trigger(EventName::EVENT_BATTLE_BEGIN, chapterId);
}

}  // namespace kestrow
