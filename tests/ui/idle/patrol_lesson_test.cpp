// The patrol tutorial, played by touch from a record that has just reached the clinic.

#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "core/config/app_const.h"
#include "core/windows/panel_manager.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/item_rules.h"
#include "data/save/client_data_manager.h"
#include "data/save/kv_key.h"
#include "data/save/player_kv_proxy.h"
#include "ui/hall/hall_fixture.h"

namespace kestrow {
namespace {

constexpr int kClinicExp = 20'000;

class PatrolLessonTest : public HallFixture {
 protected:
  /// A record first started over five minutes ago, so that the first quick patrol is on offer, and at a level that
  /// the campaign gives by the clinic.
  void SetUp() override {
    Enter(1004001);
    CloseSignIn();
    LogicUtil::AddItem(AppConst::ExpId, kClinicExp, {});
    Drive().Wait(301);
    PanelManager::Instance().ForceHideAll();
    Hall().Show();
    Drive().Wait(1);
    PlayerRecord().IsJumpGuide = false;
    DB().PlayerGuideProxy->SetCurrent(GuideType::FangZhi, 1);
  }

  static PlayerGuideProxy& Guide() { return *DB().PlayerGuideProxy; }
  static bool IsAt(GuideType type, int step) { return Guide().IsCurrentStep(type, step) && Guide().IsInGuide(); }
};

TEST_F(PatrolLessonTest, TheTutorialLeadsFromThePatrolTabThroughAQuickPatrolToTheTalents) {
  Hall().CheckGuide();
  Drive().Wait(1);
  ASSERT_TRUE(IsAt(GuideType::FangZhi, 1));
  Run("tap TaskToggle\nwait 2");
  ASSERT_TRUE(IsAt(GuideType::FangZhi, 2));
  Run("tap CanRewardButton\nwait 2");
  ASSERT_TRUE(IsAt(GuideType::FangZhi, 3));
  EXPECT_TRUE(DB().PlayerKVProxy->HasFlag(KVKey::IsShowFangZhiGuide));
  Run("tap QuicklyRewardButton\nwait 2");
  ASSERT_TRUE(IsAt(GuideType::FangZhi, 4));
  Run("tap RecieveButton\nwait 2");
  EXPECT_EQ(DB().PlayerFangZhiProxy->getCount, 1) << "the first quick patrol is paid";
  EXPECT_TRUE(Guide().IsCurrentStep(GuideType::FangZhi, 5));
  ASSERT_TRUE(Drive().IsShown("LevelUpWin")) << "the quick patrol's exp raised the level";
  Run("tap GetButton\nwait 2");
  EXPECT_TRUE(IsAt(GuideType::Perks, 1)) << "on to the talents";
}

}  // namespace
}  // namespace kestrow
