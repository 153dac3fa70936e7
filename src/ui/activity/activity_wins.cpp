/*
 * Takes the player through an event: choosing it, starting its battle and collecting its points.
 * The choice window writes the event and its chapter into PlayerActivityProxy::Chosen, which the
 * event window reads, so the choice has to be stored before that window opens. The event window
 * counts the play and loads the battle. The settlement gets the points, works out the event from
 * the battle's chapter and credits it. Once the hall is ready after such a battle, a registered
 * entry opens the event window again.
 */
#include "ui/activity/activity_wins.h"

#include "base/text/format.h"
#include "base/text/text.h"
#include "battle/progression/player_battle_proxy.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/sound/sound_manager.h"
#include "core/util/string_util.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/activity/player_activity_proxy.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "data/tables/skill_rows.h"
#include "engine/scene/time.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/widgets.h"
#include "platform/ads/player_pop_ads_proxy.h"
#include "platform/ads/player_video_proxy.h"
#include "ui/common/widgets/number_roll.h"
#include "ui/hall/chapter/hall_chapter_view.h"
#include "ui/hall/hall_win.h"
#include "ui/hall/pop_ups/player_begin_proxy.h"

namespace kestrow {
namespace {

// The festival gives one free play and five for a video, six in all; the Zombie event gives three
// free plays and then videos up to the limit.
constexpr int kFestivalPlays = 6, kZombieFreePlays = 3, kZombiePlayLimit = 99'999'998;
constexpr int kEnterStep = 3, kStartStep = 4;
constexpr float kPointDelay = 0.5f, kPointRoll = 0.3f, kTodayRoll = 0.3f, kCellGuideDelay = 0.1f;
// How far below the total the count-up begins: a total of 9500 starts at 7500.
constexpr int kRollSpan = 2000;
// The event list's authored cards (the choice window's layout).
constexpr float kEventCardHeight = 300, kEventCardGap = 12, kEventListPadding = 10, kEventListHeight = 640;

PlayerActivityProxy& Activities() { return *DB().PlayerActivityProxy; }

std::string Compact(int value) { return StringUtil::ToNumberString(Decimal(value)); }

// Null when the chosen id has no table row, so callers must test it.
const ActivityBaseData* ChosenRow() { return Tables().CfgActivityBase.Find(PlayerActivityProxy::Chosen().activityId); }

/// An event of the choice, and whether it runs now.
struct ActiveItem {
  int mid = 0;
  bool misShow = false;
};

// A card of the choice window. An event that isn't running can still get a card, but grey and
// without its button.
class MiniGameStageView : public LoopItemView {
 public:
  void UpdateData(int) override {
    const std::optional<ActiveItem> item = GetData<ActiveItem>();
    const ActivityBaseData* row = item ? Tables().CfgActivityBase.Find(item->mid) : nullptr;
    GetNode()->SetActive(row != nullptr);
    if (!row) return;
    mId = item->mid;
    IsOpen = item->misShow;
    UITools::FillIcon(LanguageUtil::GetLanguage(row->activityNameIcon), MiniGameTitle.Get());
    UITools::FillIcon(row->titleIcon, BgIcon.Get());
    MiniGameName->SetText(LanguageUtil::GetLanguage(row->acyivityName));
    MiniGameOpen.SetActive(IsOpen);
    RedPoint.SetActive(IsOpen);
    MiniGameClose.SetActive(!IsOpen);
    UITools::SetImageGray(BgIcon.Get(), !IsOpen);
    EnterGameButton.SetActive(IsOpen);
    // IsOpen is read when the wait ends, not before: by then the cell may hold another event.
    After(Seconds(kCellGuideDelay), [this] {
      if (IsOpen)
        DB().PlayerGuideProxy->TryActiveGuideStep(GuideType::Activity, kEnterStep, {EnterGameButton.GetNode()});
    });
  }

 private:
  void OnActive() override {
    EnterGameButton->OnClick.Add(this, [this] {
      if (!IsOpen) return;
      DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Activity, kEnterStep);
      GetWindow<MiniGameChangeWin>()->Enter(mId);
    });
  }
  void OnSleep() override { EnterGameButton->OnClick.Clear(); }

  int mId = 0;
  bool IsOpen = false;
  Widget<Node> MiniGameOpen{this, "MiniGameOpen"};
  Widget<Node> MiniGameClose{this, "MiniGameClose"};
  Widget<Image> MiniGameTitle{this, "MiniGameTitle"};
  Widget<Text> MiniGameName{this, "MiniGameName"};
  Widget<Image> BgIcon{this, "BgIcon"};
  Widget<Button> EnterGameButton{this, "EnterGameButton"};
  Widget<Node> RedPoint{this, "RedPoint"};
};

/// The skills picked in the run.
class ActivitySkillCell : public LoopItemView {
 public:
  void UpdateData(int) override {
    const std::optional<int> id = GetData<int>();
    const SkillData* row = id ? Tables().CfgSkill.Find(*id) : nullptr;
    GetNode()->SetActive(row != nullptr);
    if (!row) return;
    UITools::FillIcon(row->skillIcon, SkillIcon.Get());
    SkillName->SetText(LanguageUtil::GetLanguage(row->skillName));
  }

 private:
  Widget<Image> SkillIcon{this, "SkillIcon"};
  Widget<Text> SkillName{this, "SkillName"};
};

}  // namespace

struct MiniGameChangeBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<LoopList> CorpseGame1{this, "CorpseGame1"};
};

struct SpringFestivalBhvr : UIBehavior {
  Widget<Text> MostRecord{this, "MostRecord"};
  Widget<NumberRoll> CurrentRewards{this, "CurrentRewards"};
  Widget<LoopList> FestivalList{this, "FestivalList"};
  Widget<LoopList> ZombieList{this, "ZombieList"};
  Widget<Text> FreeTimes{this, "FreeTimes"};
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> ChallengeButton{this, "ChallengeButton"};
  Widget<Button> StartChallengeButton{this, "StartChallengeButton"};
  Widget<Node> LimitButton{this, "LimitButton"};
  Widget<Image> BgImage{this, "BgImage"};
  Widget<Text> TitleText{this, "TitleText"};
  Widget<Image> MaxScoreIcon{this, "MaxScoreIcon"};
  Widget<Image> TodayScoreIcon{this, "TodayScoreIcon"};
  Widget<Node> SpringFestivalScore{this, "SpringFestivalScore"};
  Widget<Node> CorposeScore{this, "CorposeScore"};
  Widget<Text> CorposeButtonText{this, "CorposeButtonText"};
  Widget<Text> CorposeTodayMostScore{this, "CorposeTodayMostScore"};
};

struct ActivitySettlementBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> DoubleButton{this, "DoubleButton"};
  Widget<NumberRoll> PointText{this, "PointText"};
  Widget<LoopList> SkillScrollRect{this, "SkillScrollRect"};
  Widget<Node> NoSkills{this, "NoSkills"};
};

KESTROW_COMPONENT(MiniGameStageView);
KESTROW_COMPONENT(ActivitySkillCell);
KESTROW_COMPONENT(MiniGameChangeBhvr);
KESTROW_COMPONENT(SpringFestivalBhvr);
KESTROW_COMPONENT(ActivitySettlementBhvr);
KESTROW_WINDOW(MiniGameChangeWin, MiniGameChange);
KESTROW_WINDOW(SpringFestivalWin, SpringFestival);
KESTROW_WINDOW(ActivitySettlementWin, ActivitySettlement);

// After an event battle the hall opens that event's window again.
static const bool kEntryAfterBattleIsQueued = PlayerBeginProxy::RegisterEntry(
    BeginBatch::HallReady, 1,
    {[] {
       // The proxy is tested first, since the next condition reads through it. A last battle
       // outside the event modes, or a choice without a table row, keeps the window shut.
       return DB().PlayerBattleProxy &&
              GamePlayModeUtil::IsActivity(DB().PlayerBattleProxy->LastBattleResultInfo.GamePlayMode) &&
              ChosenRow() != nullptr;
     },
     [] { GetWindow<SpringFestivalWin>()->ImdShow(); }, ViewName::SpringFestival});

// The choice.

void MiniGameChangeWin::OnSetBehavior() {
  mUIRes()->CloseButton->OnClick.Add(this, [this] { Hide(); });
}

void MiniGameChangeWin::OnShow() {
  Window::OnShow();
  // Each show lists each event once: the list is made anew.
  std::vector<ActiveItem> items;
  const std::vector<int> running = Activities().GetRunningActives();
  for (const int id : running) items.push_back({id, true});
  const int weekDay = PlayerActivityProxy::TodayWeekDay();
  for (const auto& [id, row] : Tables().CfgActivityBase.Dic) {
    const bool isDue = std::ranges::find(row.weekTime, weekDay) != row.weekTime.end();
    // A closed card goes to a weekday event that is neither due today nor running. A festival that
    // isn't running gets none, nor does an event that is due today yet not running.
    if (!row.festivalActivity && !isDue && std::ranges::find(running, id) == running.end())
      items.push_back({id, false});
  }
  // The well is as tall as its cards, up to its authored two, so a lone event leaves no empty half.
  const float height = kEventCardHeight * static_cast<float>(std::max<size_t>(1, items.size())) +
                       kEventCardGap * static_cast<float>(std::max<size_t>(1, items.size()) - 1) +
                       2 * kEventListPadding;
  mUIRes()->CorpseGame1->ShowRows(std::move(items));
  // One card gives 300 + 2 * 10 = 320 and two give 600 + 12 + 20 = 632; three would give 944 and
  // are held at 640.
  mUIRes()->CorpseGame1->GetComponent<UiRect>()->SetHeight(std::min(height, kEventListHeight));
}

// An unknown id leaves the earlier choice and both windows as they are. Otherwise Chosen is set
// first, because the event window reads it as it shows.
void MiniGameChangeWin::Enter(int activityId) {
  const ActivityBaseData* row = Tables().CfgActivityBase.Find(activityId);
  if (!row) return;
  PlayerActivityProxy::Chosen() = {activityId, row->chapterId};
  GetWindow<SpringFestivalWin>()->Show();
  Hide();
}

// The event's window.

void SpringFestivalWin::ImdShow(const std::vector<std::any>&) { Show(); }

// A changed activity refills the header and the list, but not the play counts or buttons. The zero
// refresh closes the window instead of refilling it.
EventTable SpringFestivalWin::ListenEvents() {
  return {{EventName::EVENT_ACTIVITY_CHANGED,
           {this,
            [this] {
              if (IsBindUI()) GetLoopData();
            }}},
          {EventName::EVENT_ZERO_REFRESH, {this, [this] { Hide(); }}}};
}

void SpringFestivalWin::OnSetBehavior() {
  SpringFestivalBhvr& view = *mUIRes();
  view.CloseButton->OnClick.Add(this, &SpringFestivalWin::OnClickClose);
  view.ChallengeButton->OnClick.Add(this, &SpringFestivalWin::OnClickChallenge);
  view.StartChallengeButton->OnClick.Add(this, &SpringFestivalWin::OnClickStartChallenge);
}

// The order matters: GetLoopData sets mType, which the later steps read, and UpdateStage decides
// whether the video button is active, which OnVideoBtnShow then checks.
void SpringFestivalWin::OnShow() {
  Window::OnShow();
  GetLoopData();
  UpdateStage();
  OnVideoBtnShow();
  DB().PlayerGuideProxy->TryActiveGuideStep(GuideType::Activity, kStartStep,
                                            {mUIRes()->StartChallengeButton.GetNode()});
  InitGold();
}

void SpringFestivalWin::GetLoopData() {
  SpringFestivalBhvr& view = *mUIRes();
  mType = Activities().GetCurrentActive();
  if (const ActivityBaseData* row = ChosenRow()) {
    view.TitleText->SetText(LanguageUtil::GetLanguage(row->acyivityName));
    UITools::FillIcon(row->contentIcon, view.BgImage.Get());
    UITools::FillIcon(row->pointIcon, view.MaxScoreIcon.Get());
    UITools::FillIcon(row->pointIcon, view.TodayScoreIcon.Get());
  }
  const bool isZombie = mType == ActivityType::Zombie;
  view.SpringFestivalScore.SetActive(!isZombie);
  view.CorposeScore.SetActive(isZombie);
  view.FestivalList.SetActive(!isZombie);
  view.ZombieList.SetActive(isZombie);
  (isZombie ? view.ZombieList : view.FestivalList)->ShowRows(Activities().GetCurStepActivity(mType));
}

// Picks between the free start, the video start and the limit notice by the number of plays used.
// A type other than the two events leaves the view as it was.
void SpringFestivalWin::UpdateStage() {
  SpringFestivalBhvr& view = *mUIRes();
  Activities().GetTodayPoint(mType);
  const int best = Activities().GetBestPoint(mType);
  if (mType == ActivityType::ChunJie) {
    // FreeTimes counts the plays already used. At 0 the free button shows; at 2 the video button
    // shows, with 6 - 2 = 4 plays left; at 6 only the limit notice remains.
    const int plays = Activities().FreeTimes();
    view.MostRecord->SetText(Compact(best));
    view.FreeTimes.SetActive(plays > 0);
    view.FreeTimes->SetText(Format(LanguageUtil::GetLanguage("SpringFestivalOutTimes"), kFestivalPlays - plays));
    view.CorposeButtonText->SetText(LanguageUtil::GetLanguage("ActiveSpringActiveBattle"));
    view.StartChallengeButton.SetActive(plays == 0);
    view.ChallengeButton.SetActive(plays >= 1 && plays < kFestivalPlays);
    view.LimitButton.SetActive(plays >= kFestivalPlays);
  } else if (mType == ActivityType::Zombie) {
    // Plays used, again: 1 leaves 3 - 1 = 2 free. From 3 on the text is hidden and the remainder
    // held at 0.
    const int plays = Activities().CorpseFreeTimes();
    view.FreeTimes.SetActive(false);
    view.CorposeTodayMostScore->SetText(Compact(best));
    view.CorposeButtonText.SetActive(plays < kZombieFreePlays);
    view.CorposeButtonText->SetText(
        Format(LanguageUtil::GetLanguage("ActiveCorposeBattle"), std::max(kZombieFreePlays - plays, 0)));
    view.StartChallengeButton.SetActive(plays < kZombieFreePlays);
    view.ChallengeButton.SetActive(plays >= kZombieFreePlays && plays <= kZombiePlayLimit);
    view.LimitButton.SetActive(plays > kZombiePlayLimit);
  }
}

// Must follow UpdateStage: nothing is reported unless the video button is active. The pop-up check
// gets OnClickChallenge as its action, so a play can also begin from there.
void SpringFestivalWin::OnVideoBtnShow() {
  if (!mUIRes()->ChallengeButton.IsActive()) return;
  const ActivityBaseData* row = ChosenRow();
  StatisticsTools::SetAdParam(EVideoType::SpringFestivalActive, {static_cast<int>(mType)});
  StatisticsTools::TriggerAdButtonShow(EVideoType::SpringFestivalActive);
  DB().PlayerPopAdsProxy->CheckPopAdsCount(EPopAdsType::ActivityBattleExtraCount,
                                           {this, &SpringFestivalWin::OnClickChallenge});
  if (row) {
    StatisticsTools::TriggerBriscaActivity(mType, row->id, LanguageUtil::GetLanguage(row->acyivityName));
  }
}

// The total counts up only when it has risen and is above 2000. With LastNum and Numa both at 4200
// and a total of 5000, it starts at 3000 and rolls to 5000; a total of 1500 appears at once. The
// Zombie event hides the counter.
void SpringFestivalWin::InitGold() {
  SpringFestivalBhvr& view = *mUIRes();
  view.CurrentRewards.SetActive(mType != ActivityType::Zombie);
  if (mType == ActivityType::Zombie) return;
  const int last = Activities().LastNum, cur = Activities().NumActive();
  const int stored = ParseOr(DB().PlayerKVProxy->Get(PlayerKVProxy::KVKey::ChunJieActivityPoint), 0);
  const bool isRise = (last != 0 && Numa != 0) || (cur != 0 && cur != stored);
  if (isRise && cur > kRollSpan && last < cur && Numa <= last) {
    view.CurrentRewards->SetValue(Decimal(cur - kRollSpan));
    view.CurrentRewards->ToNumber(Decimal(cur), kTodayRoll);
  } else {
    view.CurrentRewards->SetValue(Decimal(cur));
  }
  // Remembering the shown total stops a repeat: Numa is now 5000, and while LastNum stays at 4200
  // the next show sets the value without a roll.
  Numa = cur;
}

void SpringFestivalWin::OnClickStartChallenge() {
  DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Activity, kStartStep);
  GetNextExecute();
}

void SpringFestivalWin::OnClickChallenge() {
  if (mType != ActivityType::ChunJie && mType != ActivityType::Zombie) return;
  StatisticsTools::SetAdParam(EVideoType::SpringFestivalActive, {static_cast<int>(mType)});
  // Kept for comparison after the video: if the window has moved to another event by then, no play
  // is counted.
  const ActivityType type = mType;
  // A late answer starts a battle, and counts the play, only while this window shows and no battle runs.
  DB().PlayerVideoProxy->ShowVideo(EVideoType::SpringFestivalActive,
                                   {this, [this, type] {
                                      if (IsBindUI() && mType == type && !DB().PlayerBattleProxy->IsInBattle())
                                        GetNextExecute();
                                    }});
}

void SpringFestivalWin::GetNextExecute() {
  // The window can be left standing over a battle that was begun from the hall as it opened: a second battle is not
  // begun inside the first, and the play is not counted.
  if (DB().PlayerBattleProxy->IsInBattle()) return Hide();
  // The play is counted before the battle loads, not when it ends. An unknown type returns before
  // anything is counted or closed.
  if (mType == ActivityType::Zombie) {
    Activities().ClickSetCorpseTimes();
  } else if (mType == ActivityType::ChunJie) {
    Activities().ClickSetTimes();
  } else {
    return;
  }
  DB().PlayerBeginProxy->TryToBreak();
  UpdateStage();
  // The chapter comes from the configuration constants, not from Chosen. The settlement later
  // matches the battle's chapter against the event table, so the constants have to agree with that
  // table's `chapterId`.
  const int chapter =
      mType == ActivityType::Zombie ? AppConst::ZombieActivityChapterId : AppConst::YearActivityChapterId;
  Hide();
  LoadEventBattle(chapter);
}

void SpringFestivalWin::OnClickClose() {
  // Leaving while the video button is on show adds to the count that OnVideoBtnShow has checked
  // when the window opens.
  if (mUIRes()->ChallengeButton.IsActive())
    DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::ActivityBattleExtraCount);
  // Back from the event lesson's battle, the task lesson takes over.
  GetWindow<HallWin>()->CheckTaskGuide();
  Hide();
}

// The settlement.

void ActivitySettlementWin::ShowByPoint(int point, Action onShown) {
  mPoint = point;
  // A given `onShown` marks the settlement as the end of a run, after which OnHide goes back to
  // the hall. This and the points are set before Show, since showing the window uses them.
  mIsEndOfRun = static_cast<bool>(onShown);
  Show([onShown](UIWindow&) { onShown(); });
}

void ActivitySettlementWin::OnSetBehavior() {
  ActivitySettlementBhvr& view = *mUIRes();
  view.CloseButton->OnClick.Add(this, &ActivitySettlementWin::OnClickClose);
  view.DoubleButton->OnClick.Add(this, &ActivitySettlementWin::OnClickDouble);
}

void ActivitySettlementWin::OnShow() {
  // A battle may have changed the time scale; normal speed is restored before the window shows.
  Time::SetScale(1);
  Window::OnShow();
  ActivitySettlementBhvr& view = *mUIRes();
  // Reset on each show, or a doubling in one run would block the next run's.
  mIsDoubled = false;
  mActivityType = ActivityType::None;
  // The event is found through the chapter just played, not through Chosen. A matching row's id
  // doubles as the ActivityType value; the first match wins, and with no match the type stays
  // None.
  const int chapter = DB().PlayerBattleProxy->LastBattleResultInfo.CurChapterId;
  for (const auto& [id, row] : Tables().CfgActivityBase.Dic) {
    if (row.chapterId == chapter) {
      mActivityType = static_cast<ActivityType>(id);
      break;
    }
  }
  view.DoubleButton.SetActive(mActivityType != ActivityType::Zombie);
  SoundManager::Instance().Play(SoundName::ActivitySettlement);
  // Starts from 0 and waits half a real second before rolling up to mPoint. The UI is checked
  // after the wait, as the window may have closed in between.
  view.PointText->SetValue(Decimal(0));
  view.PointText->After(RealSeconds(kPointDelay), [this] {
    if (IsBindUI()) mUIRes()->PointText->ToNumber(Decimal(mPoint), kPointRoll);
  });
  // The points are credited on showing, before any click, so closing at once loses none of them.
  Activities().AddPoint(mActivityType, mPoint);
  StatisticsTools::TriggerAdButtonShow(EVideoType::GetDoublePoint);
  DB().PlayerPopAdsProxy->CheckPopAdsCount(EPopAdsType::ActivityBattleDouble,
                                           {this, &ActivitySettlementWin::OnClickDouble});
  const auto& picked = DB().PlayerBattleProxy->GetSkillSelectIdList();
  view.NoSkills.SetActive(picked.empty());
  view.SkillScrollRect->ShowRows(picked);
}

void ActivitySettlementWin::OnClickDouble() {
  if (mIsDoubled) return;
  DB().PlayerVideoProxy->ShowVideo(EVideoType::GetDoublePoint, {this, [this] {
                                                                  // Once at most, and only while the points are on
                                                                  // show.
                                                                  if (!IsBindUI() || std::exchange(mIsDoubled, true))
                                                                    return;
                                                                  // Crediting mPoint a second time makes the double:
                                                                  // 300 at the show and 300 here come to 600. Hide
                                                                  // then leads to OnHide, just as the close button
                                                                  // does.
                                                                  Activities().AddPoint(mActivityType, mPoint);
                                                                  Hide();
                                                                }});
}

void ActivitySettlementWin::OnClickClose() {
  DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::ActivityBattleDouble);
  Hide();
}

void ActivitySettlementWin::OnHide() {
  Window::OnHide();
  // The flag is cleared as it is read, so a second hide doesn't return to the hall again. A
  // settlement that isn't the end of a run just closes.
  if (std::exchange(mIsEndOfRun, false)) ReturnToHall();
}

}  // namespace kestrow
