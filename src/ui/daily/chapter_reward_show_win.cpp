/*
 * Shows what a stage's chest holds and lets the player claim it. A tap on a chest cell hands its
 * stage and chapter to the window, which fills its list and picks its buttons from the state the
 * reward proxy reports. A claim goes to the proxy and closes the window, while the cells redraw on
 * `EVENT_REFRESH_CHAPTER_PASS_REWARD`. Neither class stores the claim state; both ask the proxy
 * when they need it.
 */
#include "ui/daily/chapter_reward_show_win.h"

#include "base/text/format.h"
#include "battle/progression/player_chapter_pass_reward_proxy.h"
#include "core/analytics/statistics_tools.h"
#include "core/events/event_manager.h"
#include "core/language/language_util.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/items/base_item.h"
#include "engine/ui/controls/button.h"
#include "platform/ads/player_pop_ads_proxy.h"
#include "ui/common/items/loop_item_base_view.h"

namespace kestrow {
namespace {

using enum ChapterStagePassRewardState;

PlayerChapterPassRewardProxy& Chests() { return *DB().PlayerChapterPassRewardProxy; }

}  // namespace

struct ChapterRewardShowBhvr : UIBehavior {
  Widget<Button> BtnClose{this, "CloseButton"};
  Widget<Button> BtnDouble{this, "BtnDouble"};
  Widget<Button> BtnSingle{this, "BtnSingle"};
  Widget<Button> BtnExtra{this, "BtnExtra"};
  Widget<Button> BtnOk{this, "BtnOk"};
  Widget<Text> TextTips{this, "TextTips"};
  Widget<Node> Content{this, "Content"};
  Widget<Node> chapterRewardItemView{this, "chapterRewardItemView"};
};

KESTROW_COMPONENT(ChapterRewardShowBhvr);
KESTROW_COMPONENT(ChapterItemChestView);
KESTROW_WINDOW(ChapterRewardShowWin, ChapterRewardShow);

void ChapterRewardShowWin::SetInfo(int stageId, int chapterId) {
  CurrentStageId = stageId;
  Show([this, stageId, chapterId](UIWindow&) {
    ChapterRewardShowBhvr& view = *mUIRes();
    // The remainder by 1000 keeps the last three digits of an id, so a `stageId` of 2015 reads as
    // 15.
    view.TextTips->SetText(Format(LanguageUtil::GetLanguage("StageRewardTips_01"), chapterId % 1000, stageId % 1000));
    // The cells of an earlier showing go first, or the new rewards would be added behind them.
    for (const Ref<Node>& cell : view.Content->Children()) cell->DestroyNow();
    for (const BaseItem& reward : PlayerChapterPassRewardProxy::GetChapterStageRewardList(stageId)) {
      const Ref<Node> cell = view.chapterRewardItemView->Clone(view.Content.GetNode());
      cell->SetActive(true);
      cell->GetComponent<LoopItemBaseView>()->UpdateData(reward);
    }
    Refresh();
  });
}

void ChapterRewardShowWin::OnSetBehavior() {
  ChapterRewardShowBhvr& view = *mUIRes();
  view.BtnClose->OnClick.Add(this, &ChapterRewardShowWin::CloseWindow);
  view.BtnOk->OnClick.Add(this, &ChapterRewardShowWin::CloseWindow);
  view.BtnSingle->OnClick.Add(this, [this] { Claim(false); });
  view.BtnDouble->OnClick.Add(this, [this] { Claim(true); });
  // The extra claim passes the same `false` as the single one; the two buttons differ only in the
  // state that shows them.
  view.BtnExtra->OnClick.Add(this, [this] { Claim(false); });
}

void ChapterRewardShowWin::Refresh() {
  ChapterRewardShowBhvr& view = *mUIRes();
  const ChapterStagePassRewardState state = Chests().GetRewardStateByChapterStageId(CurrentStageId);
  view.BtnOk.SetActive(state == Close);
  if (state == Empty) return;
  view.BtnDouble.SetActive(state == CanGetSingleAndDouble);
  view.BtnSingle.SetActive(state == CanGetSingleAndDouble);
  view.BtnExtra.SetActive(state == CanGetExtra);
  // A preview stops here: with nothing to claim, no ad button is reported and no pop-up ad is
  // checked.
  if (state == Close) return;
  StatisticsTools::TriggerAdButtonShow(EVideoType::ChapterPassReward);
  // The callback claims what the buttons offer: the double in `CanGetSingleAndDouble`, the plain
  // claim in `CanGetExtra`. It uses the state captured here and does not ask again.
  DB().PlayerPopAdsProxy->CheckPopAdsCount(EPopAdsType::StageBoxDouble,
                                           {this, [this, state] { Claim(state == CanGetSingleAndDouble); }});
}

void ChapterRewardShowWin::Claim(bool isDouble) {
  Chests().GetChapterStagePassReward(CurrentStageId, isDouble);
  CloseWindow();
}

void ChapterRewardShowWin::CloseWindow() {
  if (Behavior()) {
    ChapterRewardShowBhvr& view = *mUIRes();
    if (view.BtnDouble.IsActive() || view.BtnExtra.IsActive()) {
      DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::StageBoxDouble);
    }
  }
  Hide();
}

void ChapterItemChestView::ShowItem(int stageId, int chapterId) {
  StageId = stageId;
  ChapterId = chapterId;
  Refresh();
}

void ChapterItemChestView::OnEnable() {
  Events().Register(EventName::EVENT_REFRESH_CHAPTER_PASS_REWARD, {this, &ChapterItemChestView::Refresh});
  ItemButton->OnClick.Add(this, &ChapterItemChestView::OnClick);
}

void ChapterItemChestView::OnDisable() {
  Events().Unregister(EventName::EVENT_REFRESH_CHAPTER_PASS_REWARD, {this, &ChapterItemChestView::Refresh});
  ItemButton->OnClick.Remove({this, &ChapterItemChestView::OnClick});
}

void ChapterItemChestView::Refresh() {
  // Stage 0 means that `ShowItem` has not run yet, so an event arriving before it changes nothing.
  if (StageId == 0) return;
  const ChapterStagePassRewardState state = Chests().GetRewardStateByChapterStageId(StageId);
  // The effect marks a chest with something to claim, closed or open: `CanGetSingleAndDouble` is
  // closed with the effect, `CanGetExtra` open with it, `Close` closed without and `Empty` open
  // without.
  GoChestLock.SetActive(state == Close || state == CanGetSingleAndDouble);
  GoChestOpen.SetActive(state == CanGetExtra || state == Empty);
  GoChestEffect.SetActive(state == CanGetSingleAndDouble || state == CanGetExtra);
  ItemButton->SetInteractable(state != Empty);
}

void ChapterItemChestView::OnClick() {
  if (Chests().GetRewardStateByChapterStageId(StageId) == Empty) return;
  GetWindow<ChapterRewardShowWin>()->SetInfo(StageId, ChapterId);
}

}  // namespace kestrow
