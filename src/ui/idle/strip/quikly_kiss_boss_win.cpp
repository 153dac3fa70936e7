/*
 * Compares two hourly idle rates of gold and experience: the ones stored under two save keys and
 * the ones in the table row of the current stage. The window keeps no state of its own and works
 * the comparison out again each time it is shown.
 */
#include "ui/idle/strip/quikly_kiss_boss_win.h"

#include "base/text/text.h"
#include "battle/idle/progression/player_mini_proxy.h"
#include "data/game_db.h"
#include "data/save/kv_key.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/idle_rows.h"
#include "engine/ui/widgets.h"
#include "ui/idle/income/idle_claim.h"

namespace kestrow {

struct QuiklyKissBossBhvr : UIBehavior {
  Widget<Text> LastTimeGold{this, "LastTimeGold"};
  Widget<Text> CurrentGold{this, "CurrentGold"};
  Widget<Text> LastTimeExp{this, "LastTimeExp"};
  Widget<Text> CurrentExp{this, "CurrentExp"};
  Widget<Button> CloseButton{this, "CloseButton"};
};

KESTROW_COMPONENT(QuiklyKissBossBhvr);
KESTROW_WINDOW(QuiklyKissBossWin, QuiklyKissBoss);

void QuiklyKissBossWin::OnSetBehavior() { mUIRes()->CloseButton->OnClick.Add(this, &QuiklyKissBossWin::Hide); }

// The texts are filled before the base class shows the window. Both rates are read again here,
// since the current stage or the stored values may have changed since the last showing.
void QuiklyKissBossWin::OnShow() {
  QuicklyBattleAddition();
  Window::OnShow();
}

/// A stored rate that is missing or no number counts as the current stage's, so the window shows no change.
void QuiklyKissBossWin::QuicklyBattleAddition() {
  const FangZhiStageData& now = Tables().CfgFangZhiStage.At(DB().PlayerMiniProxy->GetCurrentFangZhiIndex());
  const PlayerKVProxy& store = *DB().PlayerKVProxy;
  const float gold = ParseOr(store.Get(KVKey::MiniGameBeforeAddSpeedRewards), now.dropGold);
  const float exp = ParseOr(store.Get(KVKey::MiniGameBeforeExpAddSpeedRewards), now.dropExp);
  ShowIdleRateChange(*mUIRes(), {gold, exp}, {now.dropGold, now.dropExp});
}

}  // namespace kestrow
