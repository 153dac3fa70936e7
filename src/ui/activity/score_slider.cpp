/*
 * Turns a Zombie score into a slider position and keeps the chests in step with it. OnEnable loads
 * the four thresholds and registers for score events; each event adds to the running total, and
 * OnFrame redraws from that total. The key CorposeCurrentGetScore links the two uses of the
 * component: the battle screen writes it, and the revive window reads it back every frame.
 */
#include "ui/activity/score_slider.h"

#include "base/text/format.h"
#include "battle/progression/player_battle_proxy.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/util/string_util.h"
#include "core/windows/ui_behavior.h"
#include "core/windows/ui_tools.h"
#include "data/activity/player_activity_proxy.h"
#include "data/game_db.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/item_rows.h"
#include "data/tables/reward_rows.h"
#include "engine/scene/fields.h"
#include "engine/ui/widgets.h"

namespace kestrow {
namespace {

// Sizes the arrays and sets the row count needed. The quarter steps in ZombieSliderValue are
// written out for four, so they must change with it.
constexpr int kThresholds = 4;
using KVKey = PlayerKVProxy::KVKey;

}  // namespace

// Each threshold owns a quarter of the slider, whatever its distance from the last. With 100, 300,
// 600 and 1000, a score of 200 is halfway through the second step: 0.25 + 0.25 * 0.5 = 0.375. A
// score above 1000 gives 1.
float ZombieSliderValue(int score, const std::array<int, kThresholds>& conditions) {
  int below = 0;
  for (int i = 0; i < kThresholds; ++i) {
    const int from = below, to = conditions[static_cast<size_t>(i)];
    if (score <= to) {
      // Guards the division when the first threshold is 0: a score of 0 then counts that step as
      // full and gives 0.25.
      const float share = to > from ? static_cast<float>(score - from) / static_cast<float>(to - from) : 1.f;
      return 0.25f * static_cast<float>(i) + 0.25f * share;
    }
    below = to;
  }
  return 1;
}

/// The Zombie score of the running battle against the day's four thresholds, each with its chest. On the battle screen
/// it counts the battle's points and keeps them in the store; in the revive window (`isRevive`) it shows what was kept.
/// It acts only in the Zombie mode with exactly four rows for the day, and stays hidden otherwise.
class RewardsSliderItem : public UIComponent {
 public:
  void Describe(Fields& f) override { f("isRevive", mIsRevive); }

 private:
  void OnEnable() override {
    mRows.clear();
    const bool isZombie =
        DB().PlayerBattleProxy && PlayerBattleProxy::GetChapterId() == AppConst::ZombieActivityChapterId;
    if (isZombie) mRows = DB().PlayerActivityProxy->GetCurStepActivity(ActivityType::Zombie);
    // Decided before anything else is set up, as OnFrame and OnDisable rely on this flag.
    mIsActing = mRows.size() == kThresholds;
    if (Holder) Holder.SetActive(mIsActing);
    if (!mIsActing) return;
    CurrentGetScore = 0;
    for (int i = 0; i < kThresholds; ++i) {
      // The thresholds are taken in row order, and the slider and the final check on the best both
      // expect them to rise.
      const ActivityData& row = Tables().CfgActivity.At(mRows[static_cast<size_t>(i)].id);
      mConditions[static_cast<size_t>(i)] = row.conditionCount;
      // The first threshold's chest is the lowest image.
      if (const ItemBaseData* chest = Tables().CfgItemBase.Find(row.TreasureId))
        UITools::FillIcon(chest->icon, RewardsIcon[kThresholds - 1 - i].Get());
      RewardTexts[i]->SetText(StringUtil::ToNumberString(Decimal(row.conditionCount)));
    }
    // Needs mConditions filled by the loop above.
    RewardsShow();
    Events().Register(EventName::EVENT_ACTIVITY_ADD_GAME_SCORE, {this, &RewardsSliderItem::UpdateAddSocre});
  }

  void OnDisable() override {
    Events().Unregister(EventName::EVENT_ACTIVITY_ADD_GAME_SCORE, {this, &RewardsSliderItem::UpdateAddSocre});
    // The battle screen clears the kept score when it goes, so the next battle does not inherit
    // it. The revive window must not, as it does not own the value. The flag is read here before
    // it is reset.
    if (mIsActing && !mIsRevive) DB().PlayerKVProxy->Set(KVKey::CorposeCurrentGetScore, "0");
    mIsActing = false;
  }

  void OnFrame() override {
    if (!mIsActing) return;
    if (mIsRevive) CurrentGetScore = DB().PlayerKVProxy->GetInt(KVKey::CorposeCurrentGetScore);
    UpdateReward(CurrentGetScore);
    TodayMostScoreText->SetText(std::to_string(CurrentGetScore));
  }

  /// A marker shows while the day's best is below its threshold.
  void RewardsShow() {
    const int best = DB().PlayerActivityProxy->GetBestPoint(ActivityType::Zombie);
    // With a best of 300 against 100, 300, 600 and 1000, the last two markers show.
    for (int i = 0; i < kThresholds; ++i) Markers[i].SetActive(best < mConditions[static_cast<size_t>(i)]);
    // A best equal to the last threshold still keeps the slider; it takes one point more to hide
    // it.
    if (Holder && !mIsRevive && best > mConditions.back()) Holder.SetActive(false);
  }

  void UpdateReward(int score) {
    RewardsSlider->SetValue(ZombieSliderValue(score, mConditions));
    for (int i = 0; i < kThresholds; ++i) {
      // The chests follow this battle's score, unlike the markers, which follow the best. Icons
      // are indexed in reverse, as in OnEnable.
      UITools::SetImageGray(RewardsIcon[kThresholds - 1 - i].Get(), score < mConditions[static_cast<size_t>(i)]);
    }
  }

  void UpdateAddSocre(int score) {
    // The event carries an increment, not a total. In the revive window the sum is overwritten
    // from the store on the next frame.
    CurrentGetScore += score;
    if (!mIsRevive) DB().PlayerKVProxy->Set(KVKey::CorposeCurrentGetScore, std::to_string(CurrentGetScore));
  }

  bool mIsRevive = false;
  bool mIsActing = false;
  int CurrentGetScore = 0;
  std::vector<ActivityItem> mRows;
  std::array<int, kThresholds> mConditions{};
  Widget<Node> Holder{this, "RewardsSliderHolder"};
  Widget<Slider> RewardsSlider{this, "RewardsSlider"};
  Widget<Node> Markers[kThresholds] = {{this, "Reward2"}, {this, "Reward3"}, {this, "Reward4"}, {this, "Reward5"}};
  Widget<Text> RewardTexts[kThresholds] = {
      {this, "Reward2Text"}, {this, "Reward3Text"}, {this, "Reward4Text"}, {this, "Reward5Text"}};
  Widget<Text> TodayMostScoreText{this, "TodayMostScoreText"};
  Widget<Image> RewardsIcon[kThresholds] = {
      {this, "RewardsIcon1"}, {this, "RewardsIcon2"}, {this, "RewardsIcon3"}, {this, "RewardsIcon4"}};
};

KESTROW_COMPONENT(RewardsSliderItem);

}  // namespace kestrow
