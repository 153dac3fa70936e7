#include "ui/battle/jump_stage/jump_stage_reward_win.h"

#include "battle/progression/player_battle_proxy.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "engine/ui/widgets.h"
#include "ui/battle/jump_stage/jump_stage_skill_win.h"

namespace kestrow {

struct JumpStageRewardBhvr : UIBehavior {
  Widget<Button> GetButton{this, "GetButton"};
  Widget<LoopList> RewardScrollRect{this, "RewardScrollRect"};
  Widget<Node> NoRewards{this, "NoRewards"};
};

KESTROW_COMPONENT(JumpStageRewardBhvr);
KESTROW_WINDOW(JumpStageRewardWin, JumpStageReward);

void JumpStageRewardWin::OnSetBehavior() {
  mUIRes()->GetButton->OnClick.Add(this, [this] {
    Hide();
    GetWindow<JumpStageSkillWin>()->Show();
  });
}

void JumpStageRewardWin::OnShow() {
  UIWindow::OnShow();
  mDropList = DB().PlayerBattleProxy->GetDropItemList(false);
  mUIRes()->RewardScrollRect->ShowRows(mDropList);
  mUIRes()->NoRewards.SetActive(mDropList.empty());
}

}  // namespace kestrow
