/*
 * Draws the goal rows of an event and pays out their rewards. ActivityRowBase takes an
 * ActivityItem from the list, lets the subclass write its score through Fill, then sets the reward
 * cells and the claim button. The two subclasses differ in where the score comes from and what
 * counts as reached. A claim adds the items and tells PlayerActivityProxy; the row changes its
 * look when it is next given data.
 */
#include "base/text/format.h"
#include "core/language/language_util.h"
#include "core/util/string_util.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/activity/player_activity_proxy.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/widgets.h"
#include "platform/shop/player_chest_proxy.h"
#include "ui/common/items/loop_item_base_view.h"
#include "ui/shop/chests/supply_box_detail_win.h"

namespace kestrow {
namespace {

// Rewards past the fourth have no cell, though a claim still grants them.
constexpr int kRewardCells = 4;
/// The score in red until it reaches the row's, then in green, and the row's in the quiet colour: "40/220".
constexpr char kScore[] = "<color=#ff4d4c>{0}</color><color=#9fb2d9>/{1}</color>",
               kReachedScore[] = "<color=#3adc4c>{0}</color><color=#9fb2d9>/{1}</color>";

PlayerActivityProxy& Activities() { return *DB().PlayerActivityProxy; }

std::string Compact(int value) { return StringUtil::ToNumberString(Decimal(value)); }

std::string Score(int score, int goal, bool isReached) {
  return Format(isReached ? kReachedScore : kScore, Compact(score), Compact(goal));
}

// A row id is enough here, since the event's type is derived from it.
std::vector<BaseItem> GetRewardBaseItems(int id) {
  return Activities().GetTodayRewards(PlayerActivityProxy::TypeOfRow(id), id);
}

/// What the cells of both events share: the rewards, the three states of the claim and the claim itself.
class ActivityRowBase : public LoopItemView {
 public:
  void UpdateData(int) override {
    const std::optional<ActivityItem> row = GetData<ActivityItem>();
    // An empty cell hides itself and stops here, so Fill can count on a row.
    GetNode()->SetActive(row.has_value());
    if (!row) return;
    mId = row->id;
    Fill(*row);
    const std::vector<BaseItem> rewards = GetRewardBaseItems(mId);
    for (int i = 0; i < kRewardCells; ++i) {
      // Cells past the last reward get null: with two rewards, Reward2 and Reward3 do.
      RewardsList[i]->UpdateData(i < std::ssize(rewards) ? &rewards[static_cast<size_t>(i)] : nullptr);
    }
    // None is shown like Doing, so only Complete brings up the button that claims.
    CantArriveBtn.SetActive(row->Status == ActivityStatus::Doing || row->Status == ActivityStatus::None);
    CanGetBtn.SetActive(row->Status == ActivityStatus::Complete);
    GetRewardsBtn.SetActive(row->Status == ActivityStatus::GetReward);
  }

 protected:
  virtual void Fill(const ActivityItem& row) = 0;

  // Paired with OnSleep, which clears the handlers; without that, a cell woken twice would claim
  // twice on one click. A subclass with a button of its own extends both.
  void OnActive() override { CanGetBtn->OnClick.Add(this, &ActivityRowBase::OnClickGetRewards); }
  void OnSleep() override { CanGetBtn->OnClick.Clear(); }

  void OnClickGetRewards() {
    const Vec3 from = GetRewardsBtn->GetComponent<UiRect>()->WorldCenter();
    // The rewards are looked up again by id at the click, not kept from UpdateData. The proxy
    // hears of the claim after the items are added.
    for (const BaseItem& item : GetRewardBaseItems(mId)) {
      LogicUtil::AddItem(item.id, item.value, StatisticsTools::ResouceChangeReason::Activity, true, from);
    }
    Activities().GetReward(mId);
  }

  int mId = 0;
  Widget<Text> CurrentIngot{this, "CurrentIngot"};
  Widget<Node> CantArriveBtn{this, "CantArriveBtn"};
  Widget<Button> CanGetBtn{this, "CanGetBtn"};
  Widget<Node> GetRewardsBtn{this, "GetRewardsBtn"};
  Widget<LoopItemBaseView> RewardsList[kRewardCells] = {
      {this, "Reward0"}, {this, "Reward1"}, {this, "Reward2"}, {this, "Reward3"}};
};

/// A festival row: today's points against the row's.
class ChunjieItem : public ActivityRowBase {
 protected:
  void Fill(const ActivityItem& row) override {
    CurrentIngot->SetText(Score(row.curValue, row.maxValue, row.curValue >= row.maxValue));
    TodayGet->SetText(Format(LanguageUtil::GetLanguage("SpringFestivalTodayRanUp"), Compact(row.maxValue)));
    // The icon belongs to the chosen event, and is left alone when that event has no table row.
    if (const ActivityBaseData* base = Tables().CfgActivityBase.Find(PlayerActivityProxy::Chosen().activityId))
      UITools::FillIcon(base->pointIcon, TodayScoreIcon.Get());
  }

 private:
  Widget<Text> TodayGet{this, "TodayGet"};
  Widget<Image> TodayScoreIcon{this, "TodayScoreIcon"};
};

/// A Zombie row: the day's best against the row's, and a look into the row's chest.
class CorposeRewardItem : public ActivityRowBase {
 protected:
  void Fill(const ActivityItem& row) override {
    // Here the status picks the colour, not the numbers: anything but Doing is green. The score is
    // the event's best, so the same number stands in each row.
    CurrentIngot->SetText(
        Score(Activities().GetBestPoint(ActivityType::Zombie), row.maxValue, row.Status != ActivityStatus::Doing));
    SingleLimitReward->SetText(Format(LanguageUtil::GetLanguage("ActivityZombie01"), Compact(row.maxValue)));
  }

  void OnActive() override {
    ActivityRowBase::OnActive();
    TiShiBtn->OnClick.Add(this, &CorposeRewardItem::OnClickInfoButton);
  }
  void OnSleep() override {
    ActivityRowBase::OnSleep();
    TiShiBtn->OnClick.Clear();
  }

 private:
  /// A row without rewards has no chest to show.
  void OnClickInfoButton() {
    const std::vector<BaseItem> rewards = GetRewardBaseItems(mId);
    if (rewards.empty()) return;
    // The first reward's id alone decides which chest opens.
    GetWindow<SupplyBoxDetailWin>()->ShowByType(PlayerChestProxy::GetChestBoxTypeById(rewards.front().id));
  }

  Widget<Text> SingleLimitReward{this, "SingleLimitReward"};
  Widget<Button> TiShiBtn{this, "TiShiBtn"};
};

}  // namespace

KESTROW_COMPONENT(ChunjieItem);
KESTROW_COMPONENT(CorposeRewardItem);

}  // namespace kestrow
