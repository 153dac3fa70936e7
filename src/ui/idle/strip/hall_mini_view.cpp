/*
 * Runs the hall's idle battle strip: rates, gifts, skill slots, the boss challenge and the damage
 * numbers. Its event handlers stay registered from Initialize to OnDestroy, so they also run while
 * another tab shows, and those that only animate check that the node is active. The one-second
 * routine lives from Show to Hide. A challenge first changes the proxy and grants its reward, then
 * plays its animation, so the outcome does not hang on the view. Delayed steps hold a Ref to the
 * view and test it before touching a widget, but lower the touch blocker regardless.
 */
#include "ui/idle/strip/hall_mini_view.h"

#include "base/text/format.h"
#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "battle/idle/progression/player_mini_proxy.h"
#include "battle/idle/session/mini_enemy.h"
#include "battle/idle/session/mini_game.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_name.h"
#include "core/time/coroutine_util.h"
#include "core/util/date_time_util.h"
#include "core/util/string_util.h"
#include "core/windows/panel_manager.h"
#include "core/windows/red_dot.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/save/kv_key.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/idle_rows.h"
#include "data/talents/player_talent_proxy.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/widgets.h"
#include "platform/ads/player_video_proxy.h"
#include "platform/ads/video_type.h"
#include "ui/common/fly_effect.h"
#include "ui/hall/top_bar/top_player_info_win.h"
#include "ui/idle/income/fang_zhi_win.h"
#include "ui/idle/income/idle_claim.h"
#include "ui/idle/strip/kiss_boss_show_win.h"
#include "ui/idle/strip/mini_skill_auto_win.h"
#include "ui/idle/strip/mini_skill_detail_win.h"
#include "ui/idle/strip/mini_skill_item_view.h"
#include "ui/idle/strip/mini_stage_progress_view.h"

namespace kestrow {
namespace {

constexpr int kRewardGuideStep = 2;
constexpr float kEnterBoss = 0.5f;
constexpr float kWarning = 2;
constexpr float kBossWindowDelay = 0.2f;
// Both the progress view's run and the delay that ends it use this value, so that the closing
// window comes up as the run stops.
constexpr float kJumpTime = 3;
constexpr float kHurtLife = 1;

PlayerMiniProxy& Mini() { return *DB().PlayerMiniProxy; }
PlayerFangZhiProxy& Income() { return *DB().PlayerFangZhiProxy; }

// The counterpart of EVENT_SHOW_OBSTRUCT_TOUCH: each path that raises the blocker must come here,
// or the screen stays closed to touches.
void LowerBlocker() { Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH); }

}  // namespace

KESTROW_COMPONENT(HallMiniView);

// The idle tab's toggle: income with a piece of gear waiting, a challenge running, or a level-up due.
KESTROW_RED_DOT(FangZhi, {EventName::EVENT_GETSINGLE_FANGZHIREWARDS, EventName::EVENT_MINI_CHALLENGE_FINISH},
                [] { return DB().PlayerFangZhiProxy && DB().PlayerFangZhiProxy->MiniGameCanClick(); });

EventTable HallMiniView::Handlers() {
  return {{EventName::EVENT_HP_PERCENT_MINI, {this, &HallMiniView::OnEnemyHpChange}},
          {EventName::EVENT_ENEMY_DEAD_MINI, {this, &HallMiniView::OnEnemyDead}},
          {EventName::EVENT_MINI_CHALLENGE_FINISH, {this, &HallMiniView::OnChallengeFinish}},
          {EventName::EVENT_BATTLE_BEGIN, {this, &HallMiniView::HideBossOverlays}},
          {EventName::EVENT_WILL_GO_TO_HALL_FROM_GAME, {this, &HallMiniView::HideBossOverlays}},
          {EventName::EVENT_GETSINGLE_FANGZHIREWARDS, {this, &HallMiniView::UpdateDate}},
          {EventName::EVENT_MINI_SKILL_CHANGE,
           {this,
            [this](int, int kind) {
              // With the automatic mode on, a skill change leaves the rates alone; OnAutoChange
              // refreshes them when the mode starts or ends.
              if (kind != 3 && !Mini().IsAuto()) EachRewards();
            }}},
          {EventName::EVENT_MINI_AUTO_BEGIN, {this, &HallMiniView::OnAutoChange}},
          {EventName::EVENT_MINI_AUTO_END, {this, &HallMiniView::OnAutoChange}},
          {EventName::EVENT_MINI_AUTO_TIMER,
           {this,
            [this](double left) {
              // The cast to a whole number drops the fraction, so 59.9 seconds left shows as 59.
              m_AutoTimerText->SetText(
                  DateTimeUtil::SecondToStringNoDayNoHour(static_cast<double>(static_cast<int64_t>(left))));
            }}},
          {EventName::EVENT_MINI_CD_BEGIN,
           {this,
            [this](int id) {
              // SlotOf gives null for a skill that stands in no manual slot, and the event is then
              // ignored.
              if (MiniSkillItemView* slot = SlotOf(id)) slot->OnCDBegin();
            }}},
          {EventName::EVENT_MINI_CD_COMPLETE, {this, [this](int id) {
                                                 if (MiniSkillItemView* slot = SlotOf(id)) slot->OnCDComplete();
                                               }}}};
}

void HallMiniView::Initialize() {
  HallChildView::Initialize();
  // The two templates stay hidden; ShowHurt clones them and switches on the copy.
  HurtTemplate.SetActive(false);
  HeadHurtTemplate.SetActive(false);
  m_ChallengeButton->OnClick.Add(this, &HallMiniView::OnClickChallenge);
  m_LevelUpButton->OnClick.Add(this, &HallMiniView::OnClickLevelUp);
  RewardButton->OnClick.Add(this, &HallMiniView::OnClickRewardButton);
  CanRewardButton->OnClick.Add(this, &HallMiniView::OnClickRewardButton);
  AddBattleSpeedButton->OnClick.Add(this, &HallMiniView::OnClickAddBattleSpeedButton);
  m_AutoButton->OnClick.Add(this, [] { GetWindow<MiniSkillAutoWin>()->Show(); });
  SkillDetailButton->OnClick.Add(this, [] { GetWindow<MiniSkillDetailWin>()->Show(); });
  // The range matches OnEnemyHpChange, which turns a health share of 0 to 1 into 0 to 100.
  for (const Slider* bar : {BossBar.Get(), EnemyBar.Get()}) const_cast<Slider*>(bar)->SetRange(0, 100);
  BossRoot.SetActive(false);
  BossWarning.SetActive(false);
  // The table is kept as a member because OnDestroy needs the same one to unregister.
  mHandlers = Handlers();
  Events().Register(mHandlers);
}

void HallMiniView::OnDestroy() { Events().Unregister(mHandlers); }

void HallMiniView::Show(bool isActiveGuideComplete, bool isByClickToggle) {
  HallChildView::Show(isActiveGuideComplete, isByClickToggle);
  Income().TouchIsTrue();
  EachRewards();
  UpdateDate();
  // Set before the routine starts, which compares against it. When the mode goes from on to off,
  // the exchange there returns the old true while mWasAuto already reads false, so the rates are
  // refreshed once; the other three combinations do nothing.
  mWasAuto = Mini().IsAuto();
  mTimer = StartRoutine(EverySecond());
  m_ProgressView->UpdateDatas();
  UpdateChallengeButton();
  UpdateSkillViews();
  OnAutoChange();
  CrossBossRoot.SetActive(false);
  Events().Trigger(EventName::EVENT_SHOW_MINI);
  // The lesson lifts both gifts, which lie on one another and both collect, and points at the grey one below: while
  // there is nothing to collect yet (the clock stands before the last claim) the bright one is hidden.
  DB().PlayerGuideProxy->TryActiveGuideStep(GuideType::FangZhi, kRewardGuideStep,
                                            {RewardButton.GetNode(), CanRewardButton.GetNode()});
}

void HallMiniView::Hide() {
  // The handle is cleared as the routine is stopped, so a second Hide does not pass on an old one.
  StopRoutine(std::exchange(mTimer, nullptr));
  // Numbers still in flight are removed with the tab; FloatHurt tests its node on each frame and
  // ends when it is gone.
  for (const Ref<Node>& number : HurtRoot->Children()) number->Destroy();
  HallChildView::Hide();
  if (const Ref<TopPlayerInfoWin> bar = GetWindow<TopPlayerInfoWin>()) bar->ExitMiniView();
  Events().Trigger(EventName::EVENT_HIDE_MINI);
}

Routine HallMiniView::EverySecond() {
  while (true) {
    // The wait comes first because Show has just refreshed everything. The loop has no end of its
    // own and relies on Hide to stop it.
    co_await Seconds(1);
    UpdateDate();
    // The rates drop back once, on the first second without the automatic mode.
    if (std::exchange(mWasAuto, Mini().IsAuto()) && !mWasAuto) EachRewards();
  }
}

void HallMiniView::EachRewards() {
  const FangZhiStageData& row = Tables().CfgFangZhiStage.At(Mini().GetCurrentFangZhiIndex());
  // The base of 1 is already included here, so the other shares are simply added to it below: 1.1
  // with 0.2 and 0.2 makes a factor of 1.5.
  const float talent = 1 + DB().PlayerTalentProxy->GetAuxAttribute(E_TalentAuxiliarySkillType::GoldAddPct);
  const PlayerMiniProxy::Bonuses passive = Mini().GetPassivitySkillAddition();
  const PlayerMiniProxy::Bonuses active =
      Income().SkillTime() > 0 ? Mini().GetAutoSkillAddition() : Mini().GetTimeNowSkillAddition();
  GoldEachTimeText->SetText(IdleRateText(row.dropGold * (talent + active[0] + passive[0]) * 3600));
  EnergyText->SetText(IdleRateText(row.dropExp * (1 + active[1]) * 3600));
  Income().GetMiniGameStage(1);
  MaxChapterText->SetText(IdleStageText("FangzhiTips_01"));
}

void HallMiniView::UpdateDate() {
  RewardButton.SetActive(true);
  // The bright gift lies over the grey one and shows only when there is something to collect, so
  // the grey one can stay on all the time.
  CanRewardButton.SetActive(!Income().CombineGoldAndEnergyReward().empty());
  FangZhiRedPoint.SetActive(Income().IsHaveEquip() || Income().MiniGameCanClick());
}

// Picks one state for the challenge area, in a fixed order: a running challenge first, then a
// level-up due, then the state of the current stage. It reads everything from the proxy, so call
// it after the proxy has changed, not before.
void HallMiniView::UpdateChallengeButton() {
  // Each refresh also puts the battle back to normal speed.
  MiniGame::SetSpeed(1);
  m_ChallengingRoot.SetActive(false);
  FinishChapter.SetActive(false);
  const bool isChallenging = Mini().IsChallengeBoss();
  const bool isLevelUp = !isChallenging && Mini().IsNeedLevelUp();
  m_ChallengingRoot.SetActive(isChallenging);
  m_LevelUpButton.SetActive(isLevelUp);
  bool canChallenge = false;
  bool isLocked = false;
  if (!isChallenging && !isLevelUp) {
    const std::optional<MiniStageItem> current = Mini().GetCurrentStageItem();
    // No current stage item means that there is no stage left to challenge: the finish mark shows,
    // and both the lock text and the challenge buttons stay hidden.
    FinishChapter.SetActive(!current);
    isLocked = current && current->Status == MiniStageStatus::CurrentLock;
    canChallenge = current && !isLocked;
    if (isLocked) {
      const int stageId = current->StageId;
      // The stage id holds the chapter in its thousands and the step in the rest: 3005 is split
      // into chapter 3, step 5.
      m_CantText->SetText(Format(LanguageUtil::GetLanguage("CantChallengeMini"),
                                 LogicUtil::GetShowChapterByChapterId(stageId / 1000), stageId % 1000));
    }
  }
  m_CantChallengeRoot.SetActive(isLocked);
  m_ChallengeButton.SetActive(canChallenge);
  AddBattleSpeedButton.SetActive(canChallenge);
}

void HallMiniView::UpdateSkillViews() {
  size_t manual = 0;
  for (const auto& [id, skill] : Mini().ManualSkillMap()) {
    // Skills beyond the last manual slot are not shown. Going on would write into the slots that
    // the passive skills use.
    if (manual >= kManualSlots) break;
    mSlots[manual++]->InitSkill(id, skill->Level, Mini().IsAuto(), skill->GetCDRatio());
  }
  // The passive skills take the slots after the manual ones, up to the end of mSlots. They are
  // given no automatic state and no cooldown.
  size_t passive = kManualSlots;
  for (const auto& [id, skill] : Mini().PassivitySkillMap()) {
    if (passive >= mSlots.size()) break;
    mSlots[passive++]->InitSkill(id, skill->Level, false, 0);
  }
}

void HallMiniView::OnAutoChange() {
  const bool isAuto = Mini().IsAuto();
  // Just the manual slots follow the mode, as UpdateSkillViews sets the passive ones to false for
  // good.
  for (size_t slot = 0; slot < kManualSlots; ++slot) mSlots[slot]->SetSkillAuto(isAuto);
  m_DisableAutoButton.SetActive(isAuto);
  m_AutoButton.SetActive(!isAuto);
  EachRewards();
}

MiniSkillItemView* HallMiniView::SlotOf(int skillId) const {
  // The passive slots are not searched, so a passive skill's id gives null like an unknown one.
  // Callers must test the result.
  for (size_t slot = 0; slot < kManualSlots; ++slot) {
    if (mSlots[slot]->SkillId() == skillId) return mSlots[slot].Get();
  }
  return nullptr;
}

void HallMiniView::OnClickChallenge() {
  // The blocker keeps touches off for the half second before the fight, so a second click cannot
  // start another challenge.
  Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);
  CrossBossRoot.SetActive(true);
  const Ref<HallMiniView> self = this;
  CoroutineUtil::StartDelayExec(kEnterBoss, [self] {
    LowerBlocker();
    // Read before BeginChallenge, so that the reward belongs to the stage as it stood when the
    // challenge began.
    const int index = Mini().GetCurrentFangZhiIndex();
    Mini().BeginChallenge();
    // What the boss pays is granted now, before the fight; its window shows these same items when the boss falls.
    KissBossShowWin::Granted() = Income().GetFreeChallegeRewards(false, index);
    // What stands above runs even if the view is gone: the blocker must be lowered and the
    // challenge begun in any case. What follows touches widgets and needs the view.
    if (!self) return;
    self->CrossBossRoot.SetActive(false);
    // Must follow BeginChallenge, since it asks the proxy whether a challenge is running.
    self->UpdateChallengeButton();
    self->EachRewards();
    self->m_EnemyHP.SetActive(false);
    self->BossWarning.SetActive(true);
    self->BossRoot.SetActive(true);
    self->BossBar->SetValue(100);
    SoundManager::Instance().Play(SoundName::BossWarning);
    self->After(Seconds(kWarning), {self.Get(), [self] { self->BossWarning.SetActive(false); }});
  });
}

void HallMiniView::OnChallengeFinish() {
  // The overlays, buttons and rates are put right even when another tab shows, so the strip is
  // correct on the next visit. The boss window and the flying gold need the strip on screen.
  HideBossOverlays();
  UpdateChallengeButton();
  EachRewards();
  if (GetNode()->IsActiveInTree()) {
    After(Seconds(kBossWindowDelay), {this, [] { GetWindow<KissBossShowWin>()->kissBossShow(0, {}); }});
  }
  m_ProgressView->PlayUnlock();
  if (GetNode()->IsActiveInTree()) FlyToBox(MiniGame::DrawIndex(6) + 10);
}

void HallMiniView::HideBossOverlays() {
  CrossBossRoot.SetActive(false);
  BossWarning.SetActive(false);
  BossRoot.SetActive(false);
}

void HallMiniView::OnClickLevelUp() {
  Mini().AddCurrentIndexSkillLevel();
  m_LevelUpButton.SetActive(false);
  // The item is empty when no stage is left, and there is then no slot to highlight.
  if (const auto current = Mini().GetCurrentStageItem()) {
    if (MiniSkillItemView* slot = SlotOf(Tables().CfgFangZhiStage.At(current->Index).unlockSkill)) slot->Highlight();
  }
  UpdateSkillViews();
  UpdateChallengeButton();
  EachRewards();
}

void HallMiniView::OnClickRewardButton() {
  DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::FangZhi, kRewardGuideStep,
                                              [] { DB().PlayerKVProxy->SetFlag(KVKey::IsShowFangZhiGuide); });
  // Opens the income window for both gifts, whether or not there is something to collect.
  GetWindow<FangZhiWin>()->ImdShow();
}

void HallMiniView::OnClickAddBattleSpeedButton() {
  DB().PlayerVideoProxy->ShowVideo(EVideoType::AddMiniGameBattleSpeed, {this, &HallMiniView::BeginQuickChallenge});
}

// Skips ahead over several stages once the video has been watched. The proxy does the whole run in
// one call, and the rest only plays it: half a second of the boss overlay, three seconds of
// progress, then the closing window at 3.5 seconds.
void HallMiniView::BeginQuickChallenge() {
  m_ChallengeButton.SetActive(false);
  AddBattleSpeedButton.SetActive(false);
  Income().RecodeStageNum();
  // The old rates are saved as text before the run, because the current index points to another
  // row once the stages have moved on.
  const FangZhiStageData& before = Tables().CfgFangZhiStage.At(Mini().GetCurrentFangZhiIndex());
  DB().PlayerKVProxy->Set(KVKey::MiniGameBeforeAddSpeedRewards, ToText(before.dropGold));
  DB().PlayerKVProxy->Set(KVKey::MiniGameBeforeExpAddSpeedRewards, ToText(before.dropExp));
  const int start = Income().ChallegeStageNum;
  Mini().BeginQuicklyChallenge();
  // Taken right after the run, so the reward does not depend on the animation being watched to its
  // end.
  KissBossShowWin::Granted() = Income().GetFreeChallegeRewards(true, -1);
  // Read after the run, so start and end enclose the stages that were passed.
  const int end = Mini().GetCurrentFangZhiIndex();
  EachRewards();

  Events().Trigger(EventName::EVENT_MINI_QUICKLY_CHALLENGE_START);
  Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);
  m_EnemyHP.SetActive(false);
  CrossBossRoot.SetActive(true);
  const Ref<HallMiniView> self = this;
  CoroutineUtil::StartDelayExec(kEnterBoss, [self, start, end] {
    if (!self) return;
    self->CrossBossRoot.SetActive(false);
    self->m_ProgressView->PlayJumpUnlock(start, end, kJumpTime);
  });
  // The run ahead ends, and the blocker goes, whichever tab shows by then.
  CoroutineUtil::StartDelayExec(kEnterBoss + kJumpTime, [self, start, end] {
    Events().Trigger(EventName::EVENT_MINI_QUICKLY_CHALLENGE_END);
    LowerBlocker();
    // The slots and buttons are refreshed in the continuation handed to this window, by when the
    // view may be gone; hence the second test of self.
    GetWindow<KissBossShowWin>()->kissBossShow(1, [self, start, end] {
      if (!self) return;
      // The end is left out: from 4 to 7, the skills of stages 4, 5 and 6 are highlighted.
      for (int index = start; index < end; ++index) {
        if (MiniSkillItemView* slot = self->SlotOf(Tables().CfgFangZhiStage.At(index).unlockSkill)) slot->Highlight();
      }
      self->UpdateSkillViews();
      self->UpdateChallengeButton();
    });
  });
}

void HallMiniView::OnEnemyHpChange(float hp, float damage, bool isHitHead, MiniAIType type, const std::string& name) {
  const bool isBoss = type == MiniAIType::Boss;
  const Widget<Node>& root = isBoss ? BossRoot : m_EnemyHP;
  Slider& bar = isBoss ? *BossBar : *EnemyBar;
  (isBoss ? BossName : EnemyName)->SetText(LanguageUtil::GetLanguage(name));
  // The bar goes by the exact health, not by the rounded value: at 0.004 it reads 0 but stays
  // until health is really zero.
  root.SetActive(hp > 0);
  // The fraction is cut off, not rounded, so 0.756 shows as 75.
  bar.SetValue(static_cast<float>(static_cast<int>(hp * 100)));
  // Damage below 1 is cut to 0 and shows no number, so an update without damage moves only the
  // bar.
  if (static_cast<int>(damage) != 0) ShowHurt(static_cast<int>(damage), isHitHead);
}

void HallMiniView::OnEnemyDead() {
  if (GetNode()->IsActiveInTree()) FlyToBox(MiniGame::DrawIndex(2) + 2);
}

void HallMiniView::ShowHurt(int value, bool isHead) {
  if (!GetNode()->IsActiveInTree()) return;
  const Ref<Node> number = (isHead ? HeadHurtTemplate : HurtTemplate)->Clone(HurtRoot.Get());
  // The shown number strays by up to about a twentieth either way, while the real damage is
  // untouched. A value of 200 has a spread of 10 and shows 190 plus a draw over 20. Below 20 the
  // spread is 0 and the value shows as it is, which also avoids a draw over nothing.
  const int spread = value / 20;
  const int shown = spread > 0 ? value - spread + MiniGame::DrawIndex(2 * spread) : value;
  number->GetComponent<Text>()->SetText(StringUtil::FormatNumberToString(shown));
  number->SetActive(true);
  StartRoutine(FloatHurt(number));
}

/// Up and to one side for a tenth of a second, still until 0.6 s, then down until it goes.
Routine HallMiniView::FloatHurt(Ref<Node> number) {
  const float side = (MiniGame::DrawIndex(2) == 0 ? 1.f : -1.f) * (2 + 8 * MiniGame::DrawIndex(101) / 100.f);
  // Side and rise share a total of 10, so a number that drifts wider climbs less: 4 to the side
  // leaves 6 upward. At 50 times that a second, a tenth of a second moves it about 20 across and
  // 30 up.
  const float rise = 10 - std::abs(side);
  Vec3 at{0};
  // Hide may destroy the number between two frames, so it is tested before each step and again
  // before the last Destroy.
  for (float shown = 0; shown < kHurtLife && number; shown += Time::Delta()) {
    if (shown < 0.1f) {
      at += Vec3(side, rise, 0) * (Time::Delta() * 50);
    } else if (shown >= 0.6f) {
      // The fall lasts from 0.6 to 1 second at 100 a second, about 40 down in all.
      at += Vec3(0, -1, 0) * (Time::Delta() * 100);
    }
    number->SetLocalPosition(at);
    co_await NextFrame();
  }
  if (number) number->Destroy();
}

/// The gold that flies to the reward button grants nothing; it only shows that the patrol pays.
void HallMiniView::FlyToBox(int amount) {
  // The target is read at each call, so the gold heads for where the button stands at that moment.
  const Vec3 to = RewardButton->GetComponent<UiRect>()->WorldCenter();
  FlyEffect::Fly(AppConst::GoldId, to, {.count = amount, .from = HurtRoot->Position(), .parent = GetNode()});
}

}  // namespace kestrow
