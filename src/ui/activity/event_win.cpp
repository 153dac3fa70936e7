/*
 * Shows the current event, decides which of its start buttons is offered, and launches its battle.
 * The show steps build on one another: GetLoopData settles mType, UpdateStage picks the buttons
 * from the plays made, OnVideoBtnShow then looks at the button picked, and InitGold rolls today's
 * points. A free start goes straight to GetNextExecute, while the other button gets there through
 * a video's callback. GetNextExecute counts the play, closes the window and loads the battle. A
 * queue entry registered at start-up reopens the window in the hall after an event battle.
 */
#include "ui/activity/event_win.h"

#include "base/text/format.h"
#include "base/text/text.h"
#include "battle/progression/player_battle_proxy.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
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
#include "engine/ui/widgets.h"
#include "platform/ads/player_pop_ads_proxy.h"
#include "platform/ads/player_video_proxy.h"
#include "ui/common/widgets/number_roll.h"
#include "ui/hall/chapter/hall_chapter_view.h"
#include "ui/hall/hall_win.h"
#include "ui/hall/pop_ups/player_begin_proxy.h"

namespace kestrow {
namespace {

// The festival has six plays, the first free and the other five after a video. Zombie has three
// free plays, then video plays up to its limit.
constexpr int kFestivalPlays = 6, kZombieFreePlays = 3, kZombiePlayLimit = 99'999'998;
constexpr int kStartStep = 4;
constexpr float kTodayRoll = 0.3f;
// The count-up covers at most the last 2000 points, however large the total is.
constexpr int kRollSpan = 2000;

PlayerActivityProxy& Activities() { return *DB().PlayerActivityProxy; }

std::string Compact(int value) { return StringUtil::ToNumberString(Decimal(value)); }

// Null when the chosen id has no table row, so callers must check it.
const ActivityBaseData* ChosenRow() { return Tables().CfgActivityBase.Find(PlayerActivityProxy::Chosen().activityId); }

}  // namespace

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

KESTROW_COMPONENT(SpringFestivalBhvr);
KESTROW_WINDOW(SpringFestivalWin, SpringFestival);

// After an event battle the hall opens that event's window again.
static const bool kEntryAfterBattleIsQueued = PlayerBeginProxy::RegisterEntry(
    BeginBatch::HallReady, 1,
    {[] {
       // The proxy is tested first because the next condition reads through it. The chosen row
       // must still exist too, or the window would have no title or art to show.
       return DB().PlayerBattleProxy &&
              GamePlayModeUtil::IsActivity(DB().PlayerBattleProxy->LastBattleResultInfo.GamePlayMode) &&
              ChosenRow() != nullptr;
     },
     [] { GetWindow<SpringFestivalWin>()->ImdShow(); }, ViewName::SpringFestival});

void SpringFestivalWin::ImdShow(const std::vector<std::any>&) { Show(); }

EventTable SpringFestivalWin::ListenEvents() {
  return {{EventName::EVENT_ACTIVITY_CHANGED,
           {this,
            [this] {
              // The event can arrive while the window has no view. It refreshes the heading and
              // the reward rows, but not the buttons or today's points.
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

void SpringFestivalWin::OnShow() {
  Window::OnShow();
  // This must come first: it sets mType, which the three calls below branch on. OnVideoBtnShow
  // must also follow UpdateStage, since it tests whether the challenge button was made active.
  GetLoopData();
  UpdateStage();
  OnVideoBtnShow();
  InitGold();
}

void SpringFestivalWin::OnOpenAniComplete() {
  Window::OnOpenAniComplete();
  // Only now, as a button lifted above the lesson's shade keeps the size and place it has while the window grows.
  DB().PlayerGuideProxy->TryActiveGuideStep(GuideType::Activity, kStartStep,
                                            {mUIRes()->StartChallengeButton.GetNode()});
}

void SpringFestivalWin::GetLoopData() {
  SpringFestivalBhvr& view = *mUIRes();
  // The type comes from the current event but the title and art from the chosen row, so the two
  // have to agree for the window to be consistent. Without a row the heading keeps its earlier
  // content and the reward list is still filled.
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

void SpringFestivalWin::UpdateStage() {
  SpringFestivalBhvr& view = *mUIRes();
  Activities().GetTodayPoint(mType);
  const int best = Activities().GetBestPoint(mType);
  if (mType == ActivityType::ChunJie) {
    // Despite the name, the code uses this as the number of plays already made: 0 offers the free
    // start, 1 to 5 the video button, and 6 the limit.
    const int plays = Activities().FreeTimes();
    view.MostRecord->SetText(Compact(best));
    view.FreeTimes.SetActive(plays > 0);
    // After five plays 6 - 5 = 1 is left, which takes the singular text. Before the first play the
    // line is hidden, though its text is set all the same.
    const int left = kFestivalPlays - plays;
    view.FreeTimes->SetText(
        Format(LanguageUtil::GetLanguage(left == 1 ? "SpringFestivalOutTimes_One" : "SpringFestivalOutTimes"), left));
    view.CorposeButtonText->SetText(LanguageUtil::GetLanguage("ActiveSpringActiveBattle"));
    view.StartChallengeButton.SetActive(plays == 0);
    view.ChallengeButton.SetActive(plays >= 1 && plays < kFestivalPlays);
    view.LimitButton.SetActive(plays >= kFestivalPlays);
  } else if (mType == ActivityType::Zombie) {
    // Also used as plays made: 0 to 2 give the free start with 3, 2 or 1 shown as left, and from 3
    // on the video button takes over. The max keeps the number from going negative once the free
    // plays are spent.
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

void SpringFestivalWin::OnVideoBtnShow() {
  // With the video button hidden there is no ad to report, so the statistics and the pop-up check
  // are both skipped.
  if (!mUIRes()->ChallengeButton.IsActive()) return;
  const ActivityBaseData* row = ChosenRow();
  StatisticsTools::SetAdParam(EVideoType::SpringFestivalActive, {static_cast<int>(mType)});
  StatisticsTools::TriggerAdButtonShow(EVideoType::SpringFestivalActive);
  // The pop-up check is handed the same handler as the button, so a start from there passes the
  // same guards.
  DB().PlayerPopAdsProxy->CheckPopAdsCount(EPopAdsType::ActivityBattleExtraCount,
                                           {this, &SpringFestivalWin::OnClickChallenge});
  if (row) {
    StatisticsTools::TriggerBriscaActivity(mType, row->id, LanguageUtil::GetLanguage(row->acyivityName));
  }
}

void SpringFestivalWin::InitGold() {
  SpringFestivalBhvr& view = *mUIRes();
  view.CurrentRewards.SetActive(mType != ActivityType::Zombie);
  // Leaves before Numa is touched, so Numa keeps the points of the other event type across a
  // Zombie show.
  if (mType == ActivityType::Zombie) return;
  const int last = Activities().LastNum, cur = Activities().NumActive();
  // A missing or unreadable stored value counts as 0.
  const int stored = ParseOr(DB().PlayerKVProxy->Get(PlayerKVProxy::KVKey::ChunJieActivityPoint), 0);
  const bool isRise = (last != 0 && Numa != 0) || (cur != 0 && cur != stored);
  // With last 3000, Numa 3000 and cur 5000 the text starts at 3000 and rolls to 5000. A total of
  // 1500 is set directly, since starting 2000 lower would be negative.
  if (isRise && cur > kRollSpan && last < cur && Numa <= last) {
    view.CurrentRewards->SetValue(Decimal(cur - kRollSpan));
    view.CurrentRewards->ToNumber(Decimal(cur), kTodayRoll);
  } else {
    view.CurrentRewards->SetValue(Decimal(cur));
  }
  // Stops a replay: in that example Numa becomes 5000, which is above last, so another show with
  // the same numbers sets the text without a roll.
  Numa = cur;
}

void SpringFestivalWin::OnClickStartChallenge() {
  // Completed on the free start alone, as this is the button the lesson points at.
  DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Activity, kStartStep);
  GetNextExecute();
}

void SpringFestivalWin::OnClickChallenge() {
  // GetNextExecute does nothing for other types, so they are turned away before a video is spent
  // on them.
  if (mType != ActivityType::ChunJie && mType != ActivityType::Zombie) return;
  StatisticsTools::SetAdParam(EVideoType::SpringFestivalActive, {static_cast<int>(mType)});
  // Kept by value, as mType can change while the video plays; the callback compares the two.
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
  if (mType == ActivityType::Zombie) {
    Activities().ClickSetCorpseTimes();
  } else if (mType == ActivityType::ChunJie) {
    Activities().ClickSetTimes();
  } else {
    return;
  }
  // Reached after the play is counted, so the UpdateStage below already shows the new state: a
  // sixth festival play leaves the limit button.
  DB().PlayerBeginProxy->TryToBreak();
  UpdateStage();
  const int chapter =
      mType == ActivityType::Zombie ? AppConst::ZombieActivityChapterId : AppConst::YearActivityChapterId;
  // The chapter is chosen before the window closes, and the battle loads last.
  Hide();
  LoadEventBattle(chapter);
}

void SpringFestivalWin::OnClickClose() {
  // Closing with a video on offer counts towards the pop-up ad. GetNextExecute calls Hide
  // directly, so starting a battle does not add to this count.
  if (mUIRes()->ChallengeButton.IsActive())
    DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::ActivityBattleExtraCount);
  // Back from the event lesson's battle, the task lesson takes over.
  GetWindow<HallWin>()->CheckTaskGuide();
  Hide();
}

}  // namespace kestrow
