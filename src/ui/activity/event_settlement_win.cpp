/*
 * Shows the result of an event battle and credits its points. ShowByPoint stores the points and
 * then shows the window; OnShow finds the event from the last battle's chapter, credits the points
 * at once and starts the count-up, which is for display alone. The double button runs a video and
 * credits the same points a second time. Both ways out end in Hide, so the return to the hall sits
 * in OnHide.
 */
#include "ui/activity/event_settlement_win.h"

#include "battle/progression/player_battle_proxy.h"
#include "core/language/language_util.h"
#include "core/sound/sound_manager.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/activity/player_activity_proxy.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "data/tables/skill_rows.h"
#include "engine/scene/time.h"
#include "engine/ui/widgets.h"
#include "platform/ads/player_pop_ads_proxy.h"
#include "platform/ads/player_video_proxy.h"
#include "ui/common/widgets/number_roll.h"
#include "ui/hall/chapter/hall_chapter_view.h"

namespace kestrow {
namespace {

constexpr float kPointDelay = 0.5f, kPointRoll = 0.3f;

PlayerActivityProxy& Activities() { return *DB().PlayerActivityProxy; }

/// The skills picked in the run.
class ActivitySkillCell : public LoopItemView {
 public:
  // A missing id or an unknown skill hides the cell instead of drawing stale content.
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

struct ActivitySettlementBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> DoubleButton{this, "DoubleButton"};
  Widget<NumberRoll> PointText{this, "PointText"};
  Widget<LoopList> SkillScrollRect{this, "SkillScrollRect"};
  Widget<Node> NoSkills{this, "NoSkills"};
};

KESTROW_COMPONENT(ActivitySkillCell);
KESTROW_COMPONENT(ActivitySettlementBhvr);
KESTROW_WINDOW(ActivitySettlementWin, ActivitySettlement);

void ActivitySettlementWin::ShowByPoint(int point, Action onShown) {
  // Both fields are set before Show because OnShow and OnHide read them.
  mPoint = point;
  mIsEndOfRun = static_cast<bool>(onShown);
  Show([onShown](UIWindow&) { onShown(); });
}

void ActivitySettlementWin::OnSetBehavior() {
  ActivitySettlementBhvr& view = *mUIRes();
  view.CloseButton->OnClick.Add(this, &ActivitySettlementWin::OnClickClose);
  view.DoubleButton->OnClick.Add(this, &ActivitySettlementWin::OnClickDouble);
}

void ActivitySettlementWin::OnShow() {
  Time::SetScale(1);
  Window::OnShow();
  ActivitySettlementBhvr& view = *mUIRes();
  mIsDoubled = false;
  // Cleared first, so a chapter that matches no row does not keep the event of an earlier show.
  mActivityType = ActivityType::None;
  const int chapter = DB().PlayerBattleProxy->LastBattleResultInfo.CurChapterId;
  for (const auto& [id, row] : Tables().CfgActivityBase.Dic) {
    if (row.chapterId == chapter) {
      // The row id is cast straight to the enum, so table ids and ActivityType values must stay in
      // step. The first row with the chapter wins.
      mActivityType = static_cast<ActivityType>(id);
      break;
    }
  }
  view.DoubleButton.SetActive(mActivityType != ActivityType::Zombie);
  SoundManager::Instance().Play(SoundName::ActivitySettlement);
  view.PointText->SetValue(Decimal(0));
  // The roll waits in real time, and the window may have been closed by the time it is due, hence
  // the check that the view is still bound.
  view.PointText->After(RealSeconds(kPointDelay), [this] {
    if (IsBindUI()) mUIRes()->PointText->ToNumber(Decimal(mPoint), kPointRoll);
  });
  // Credited here and not at the end of the roll, so closing early loses no points.
  Activities().AddPoint(mActivityType, mPoint);
  StatisticsTools::TriggerAdButtonShow(EVideoType::GetDoublePoint);
  DB().PlayerPopAdsProxy->CheckPopAdsCount(EPopAdsType::ActivityBattleDouble,
                                           {this, &ActivitySettlementWin::OnClickDouble});
  const auto& picked = DB().PlayerBattleProxy->GetSkillSelectIdList();
  view.NoSkills.SetActive(picked.empty());
  view.SkillScrollRect->ShowRows(picked);
}

void ActivitySettlementWin::OnClickDouble() {
  // Stops a new video once the points are doubled. The flag is set in the video's callback, not
  // here, so a video that brings no callback leaves the button usable.
  if (mIsDoubled) return;
  DB().PlayerVideoProxy->ShowVideo(EVideoType::GetDoublePoint, {this, [this] {
                                                                  // Once at most, and only while the points are on
                                                                  // show.
                                                                  if (!IsBindUI() || std::exchange(mIsDoubled, true))
                                                                    return;
                                                                  // Adds the same amount again: a run of 120 was
                                                                  // credited with 120 in OnShow and now comes to 240.
                                                                  Activities().AddPoint(mActivityType, mPoint);
                                                                  Hide();
                                                                }});
}

void ActivitySettlementWin::OnClickClose() {
  // Counts a close by the button towards the pop-up ad; leaving through the doubled reward skips
  // this count.
  DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::ActivityBattleDouble);
  Hide();
}

void ActivitySettlementWin::OnHide() {
  Window::OnHide();
  // The flag is cleared as it is read, so one end of run gives one return to the hall, and a
  // window shown without `onShown` just closes.
  if (std::exchange(mIsEndOfRun, false)) ReturnToHall();
}

}  // namespace kestrow
