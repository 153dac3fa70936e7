/*
 * Fills two small text windows about the idle income. FangZhiMessageWin reads the current stage
 * and the bonuses on each show, while FangZhiDetailWin also reads its energy again whenever
 * EVENT_GAME_MAIN_DIAMOND fires. Both write their texts before calling the base OnShow.
 */
#include "ui/idle/income/idle_info_wins.h"

#include "base/text/format.h"
#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "battle/idle/progression/player_mini_proxy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/idle_rows.h"
#include "engine/ui/widgets.h"
#include "ui/idle/income/idle_claim.h"

namespace kestrow {

struct FangZhiMessageBhvr : UIBehavior {
  Widget<Text> RecieveAddtionText{this, "RecieveAddtionText"};
  Widget<Text> GoldEachTimeText{this, "GoldEachTimeText"};
  Widget<Text> EnergyText{this, "EnergyText"};
  Widget<Text> TuJianText{this, "TuJianText"};
  Widget<Text> TianFuText{this, "TianFuText"};
  Widget<Button> CloseButton{this, "CloseButton"};
};

struct FangZhiDetailBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Text> GymText{this, "GymText"};
};

KESTROW_COMPONENT(FangZhiMessageBhvr);
KESTROW_COMPONENT(FangZhiDetailBhvr);
KESTROW_WINDOW(FangZhiMessageWin, FangZhiMessage);
KESTROW_WINDOW(FangZhiDetailWin, FangZhiDetail);

void FangZhiMessageWin::OnSetBehavior() {
  mUIRes()->CloseButton->OnClick.Add(this, [this] { Hide(); });
}

void FangZhiMessageWin::OnShow() {
  Additions();
  Window::OnShow();
}

void FangZhiMessageWin::Additions() {
  FangZhiMessageBhvr& view = *mUIRes();
  const IdleStage stage = CurrentIdleStage();
  const FangZhiStageData& row = stage.row;
  // The row holds amounts a second, so a drop of 0.6 reads as 2160 an hour. The bonuses are left
  // out here because they have texts of their own below.
  view.GoldEachTimeText->SetText(IdleRateText(row.dropGold * 3600));
  view.EnergyText->SetText(IdleRateText(row.dropExp * 3600));
  // This view has no TuJianAddText, so the template compiles without the label lines and sets the
  // two bonus texts alone.
  ShowIdleBonuses(view);
  // The text is built in two steps: chapter and step fill the inner phrase, which is then the
  // argument of the outer one.
  const std::string place = Format(LanguageUtil::GetLanguage("FangZhiMessagePrograme"), stage.chapter, stage.step);
  view.RecieveAddtionText->SetText(Format(LanguageUtil::GetLanguage("BestChapterRecored"), place));
}

EventTable FangZhiDetailWin::ListenEvents() {
  return {{EventName::EVENT_GAME_MAIN_DIAMOND, {this, &FangZhiDetailWin::OnPrivilegeChange}}};
}

void FangZhiDetailWin::OnSetBehavior() {
  mUIRes()->CloseButton->OnClick.Add(this, [this] { Hide(); });
}

void FangZhiDetailWin::OnShow() {
  OnPrivilegeChange();
  Window::OnShow();
}

void FangZhiDetailWin::OnPrivilegeChange() {
  // The event can arrive while the window has no view, and the next line would then go through a
  // null pointer.
  if (!mUIRes()) return;
  mUIRes()->GymText->SetText(ToText(DB().PlayerFangZhiProxy->Energy()) + "/" + ToText(AppConst::FangZhiEnergyMax));
}

}  // namespace kestrow
