/*
 * Sets the idle stage's present hourly pay beside its pay in automatic mode, and starts that mode
 * through a video. A showing reads the rates and skills afresh from the player's data, and the
 * window keeps no copy of them. The button and the pop-up count check share one handler, so both
 * lead through the same video before the mode begins. The close button adds to the count for the
 * same placement instead.
 */
#include "ui/idle/strip/mini_skill_auto_win.h"

#include "battle/idle/progression/player_mini_proxy.h"
#include "core/language/language_util.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/idle_rows.h"
#include "data/talents/player_talent_proxy.h"
#include "engine/ui/widgets.h"
#include "platform/ads/player_pop_ads_proxy.h"
#include "platform/ads/player_video_proxy.h"
#include "platform/ads/video_type.h"
#include "ui/idle/income/idle_claim.h"

namespace kestrow {
namespace {

// The four widget lists run in parallel: one index addresses the same line in each.
constexpr int kLines = 4;

}  // namespace

struct MiniSkillAutoBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> BeginAutoButton{this, "BeginAutoButton"};
  Widget<Text> CurrentGold{this, "CurrentGold"};
  Widget<Text> CurrentExp{this, "CurrentExp"};
  Widget<Text> AdditionGold{this, "AdditionGold"};
  Widget<Text> AdditionExp{this, "AdditionExp"};
  Widgets<Node> ItemViews{this, "AutoSkill", kLines};
  Widgets<Image> Icons{this, "AutoSkillIcon", kLines};
  Widgets<Text> NameTexts{this, "AutoSkillName", kLines};
  Widgets<Text> Levels{this, "AutoSkillLevel", kLines};
};

KESTROW_COMPONENT(MiniSkillAutoBhvr);
KESTROW_WINDOW(MiniSkillAutoWin, MiniSkillAuto);

void MiniSkillAutoWin::OnSetBehavior() {
  mUIRes()->CloseButton->OnClick.Add(this, &MiniSkillAutoWin::OnClickClose);
  mUIRes()->BeginAutoButton->OnClick.Add(this, &MiniSkillAutoWin::OnClickBeginAuto);
}

void MiniSkillAutoWin::OnShow() {
  AdditionMessage();
  UpdateSkills();
  Window::OnShow();
  DB().PlayerPopAdsProxy->CheckPopAdsCount(EPopAdsType::PlaceAutoSkill, {this, &MiniSkillAutoWin::OnClickBeginAuto});
}

/// What the stage pays an hour now, and with the automatic mode's bonuses.
void MiniSkillAutoWin::AdditionMessage() {
  const PlayerMiniProxy& skills = *DB().PlayerMiniProxy;
  const float talent = DB().PlayerTalentProxy->GetAuxAttribute(E_TalentAuxiliarySkillType::GoldAddPct);
  const PlayerMiniProxy::Bonuses passive = skills.GetPassivitySkillAddition();
  const PlayerMiniProxy::Bonuses now = skills.GetTimeNowSkillAddition();
  const PlayerMiniProxy::Bonuses automatic = skills.GetAutoSkillAddition();
  const FangZhiStageData& row = Tables().CfgFangZhiStage.At(skills.GetCurrentFangZhiIndex());
  MiniSkillAutoBhvr& view = *mUIRes();
  // The shares are added up before they multiply, and 3600 turns a per-second amount into an
  // hour's. With dropGold 2, talent 0.1, passive 0.2 and now 0.3 this is 2 * 1.6 * 3600 = 11520.
  view.CurrentGold->SetText(IdleRateText(row.dropGold * (1 + talent + passive[0] + now[0]) * 3600));
  view.CurrentExp->SetText(IdleRateText(row.dropExp * (passive[1] + 1) * 3600));
  // The automatic bonuses take the place of passive and now rather than adding to them; the talent
  // share stays, for gold only. With dropGold 2, talent 0.1 and automatic 0.9 this is 2 * 2 * 3600
  // = 14400.
  view.AdditionGold->SetText(IdleRateText(row.dropGold * ((1 + talent + automatic[0]) * 3600)));
  view.AdditionExp->SetText(IdleRateText(row.dropExp * ((automatic[1] + 1) * 3600)));
}

/// The learned manual skills that the mode will cast; one not yet learned leaves its line hidden.
void MiniSkillAutoWin::UpdateSkills() {
  MiniSkillAutoBhvr& view = *mUIRes();
  size_t line = 0;
  for (const auto& [id, skill] : DB().PlayerMiniProxy->ManualSkillMap()) {
    if (line >= view.ItemViews.size()) break;
    const FangZhiSkillData* row = Tables().CfgFangZhiSkill.Find(id);
    // A skill missing from the table is hidden like an unlearned one, which keeps a null row from
    // being read below.
    const bool isShown = skill->Level > 0 && row;
    view.ItemViews[line].SetActive(isShown);
    if (isShown) {
      UITools::FillIcon(row->icon, view.Icons[line].Get());
      view.NameTexts[line]->SetText(LanguageUtil::GetLanguage(row->nameKey));
      view.Levels[line]->SetText("Lv." + std::to_string(skill->Level));
    }
    ++line;
  }
  // Lines past the last skill are switched off, whatever state an earlier showing left them in.
  for (; line < view.ItemViews.size(); ++line) view.ItemViews[line].SetActive(false);
}

void MiniSkillAutoWin::OnClickClose() {
  DB().PlayerPopAdsProxy->AddPopAdsCount(EPopAdsType::PlaceAutoSkill);
  Hide();
}

void MiniSkillAutoWin::OnClickBeginAuto() {
  // The mode begins and the window hides in the video's callback, not on the click, so a video
  // that never calls back starts nothing.
  DB().PlayerVideoProxy->ShowVideo(EVideoType::MiniSkillAuto, {this, [this] {
                                                                 DB().PlayerMiniProxy->BeginAuto(0);
                                                                 Hide();
                                                               }});
}

}  // namespace kestrow
