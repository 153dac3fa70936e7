/*
 * Shows the gold and experience rates of two neighbouring idle stages beside a challenge's
 * rewards. The caller's continuation waits in the window from opening to closing, then passes to
 * the gear comparison. The rewards come from a list shared through Service, which must be filled
 * before the window shows, since OnShow takes its own copy and closing works from that copy.
 */
#include "ui/idle/strip/kiss_boss_show_win.h"

#include <algorithm>

#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "battle/idle/progression/player_mini_proxy.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/items/item_type.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/idle_rows.h"
#include "engine/scene/engine.h"
#include "engine/ui/widgets.h"
#include "ui/common/fly_effect.h"
#include "ui/idle/income/idle_claim.h"
#include "ui/idle/strip/compare_equip_win.h"

namespace kestrow {
namespace {

// Caps the reward entries looked at, not the flights: gear in twelfth place or later doesn't fly,
// even if the first eleven entries hold none.
constexpr size_t kFlights = 11;

}  // namespace

struct KissBossShowBhvr : UIBehavior {
  Widget<Text> LastTimeGold{this, "LastTimeGold"};
  Widget<Text> CurrentGold{this, "CurrentGold"};
  Widget<Text> LastTimeExp{this, "LastTimeExp"};
  Widget<Text> CurrentExp{this, "CurrentExp"};
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> OkButton{this, "OkButton"};
  Widget<LoopList> loopVerticalScroll{this, "loopVerticalScroll"};
};

KESTROW_COMPONENT(KissBossShowBhvr);
KESTROW_WINDOW(KissBossShowWin, KissBossShow);

std::vector<BaseItem>& KissBossShowWin::Granted() { return Service<std::vector<BaseItem>>(); }

void KissBossShowWin::kissBossShow(int ShowType, std::function<void()> ac) {
  // Both are stored before Show, because OnShow reads CheckNum.
  action = std::move(ac);
  CheckNum = ShowType;
  Show();
}

void KissBossShowWin::OnSetBehavior() {
  KissBossShowBhvr& view = *mUIRes();
  view.CloseButton->OnClick.Add(this, &KissBossShowWin::OnClickCloseButton);
  view.OkButton->OnClick.Add(this, &KissBossShowWin::OnClickCloseButton);
  // The source reads Rewards by index and at throws past the end, so RefillWith must get the
  // current size.
  view.loopVerticalScroll->SetSource([this](int index) { return Rewards.at(static_cast<size_t>(index)); });
}

void KissBossShowWin::OnShow() {
  KissBossShowBhvr& view = *mUIRes();
  // The floor of 2 keeps a row before the current one: index 1 compares rows 1 and 2, index 7
  // compares rows 6 and 7.
  const int current = std::max(DB().PlayerMiniProxy->GetCurrentFangZhiIndex(), 2);
  const FangZhiStageData& now = Tables().CfgFangZhiStage.At(current);
  const FangZhiStageData& before = Tables().CfgFangZhiStage.At(current - 1);
  ShowIdleRateChange(view, {before.dropGold, before.dropExp}, {now.dropGold, now.dropExp});
  DB().PlayerFangZhiProxy->GetMiniGameStage(CheckNum);
  Rewards = Granted();
  view.loopVerticalScroll->RefillWith(Rewards.size());
  Window::OnShow();
}

void KissBossShowWin::OnClickCloseButton() {
  // The gear was granted with the challenge; this only shows it going to the equipment tab.
  for (size_t index = 0; index < std::min(Rewards.size(), kFlights); ++index) {
    const BaseItem& reward = Rewards[index];
    if (LogicUtil::GetTypeById(reward.id) != ItemType::Equip) continue;
    FlyEffect::Fly(reward.id, FlyEffect::Positions().HallEquipTogglePosition, {.count = reward.value});
  }
  Hide();
  PlayerFangZhiProxy& income = *DB().PlayerFangZhiProxy;
  // std::exchange empties action as it hands it over, so one continuation can't be passed on
  // twice. The free-challenge answer is read before ResetStageNum.
  GetWindow<CompareEquipWin>()->IsHaveNewEquip(income.IsFreeChallege(), std::exchange(action, {}));
  income.ResetStageNum();
}

}  // namespace kestrow
