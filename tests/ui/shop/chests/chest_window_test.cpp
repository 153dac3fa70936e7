/*
 * Drives the window that opens a chest, reward by reward, and the window that previews a chest's
 * contents. Most tests hand a reward list, a chest type and a closing action straight to the
 * reward window, then tap through falling, reveals, result and closing. They also cover chests
 * opened while another is showing or closing, and gold held back until its icons land. The waits
 * between taps matter, because a tap during a reveal speeds it up instead of starting the next.
 */
#include "data/equipment/equip_rules.h"
#include "data/items/item_rules.h"
#include "data/items/item_type.h"
#include "data/items/player_base_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/item_rows.h"
#include "engine/anim/animator.h"
#include "engine/ui/ui_system.h"
#include "platform/shop/player_chest_proxy.h"
#include "ui/common/fly_effect.h"
#include "ui/hall/hall_fixture.h"
#include "ui/shop/chests/supply_box_detail_win.h"
#include "ui/shop/chests/supply_box_event.h"
#include "ui/shop/chests/supply_reward_win.h"

namespace kestrow {
namespace {

using enum ChestBoxType;

// Item 1001 comes first and third, so merging gives four entries, with 100 + 200 = 300 at the
// first place.
const std::vector<BaseItem> kFive{{1001, 100}, {60100, 3}, {1001, 200}, {1000801, 1}, {1002, 20}};

class ChestWindowTest : public HallFixture {
 protected:
  void SetUp() override {
    Enter(1003001);
    CloseSignIn();
  }

  static SupplyRewardWin& Window() { return *GetWindow<SupplyRewardWin>(); }
  // The action appends its mark to mNotes when it runs, so the string shows which closing actions
  // ran, how often and in what order. It holds the fixture's address and must not outlive the
  // test.
  Action Note(char mark) {
    return [this, mark] { mNotes += mark; };
  }

  std::string mNotes;
};

TEST(ChestResult, EqualRewardsMergeAtThePlaceOfTheFirst) {
  EXPECT_EQ(SupplyRewardWin::SetResultList(kFive),
            (std::vector<BaseItem>{{1001, 300}, {60100, 3}, {1000801, 1}, {1002, 20}}));
  EXPECT_TRUE(SupplyRewardWin::SetResultList({}).empty());
}

TEST_F(ChestWindowTest, EachTapRevealsOneAndTheTapAfterTheLastShowsTheResult) {
  Window().ShowByChestIdList(kFive, DiamondC, Note('a'));
  Drive().Wait(0.5f);
  EXPECT_EQ(TextOf("SupplyItemNumText"), "5/5");
  // The 1.5 s after each tap lets the reveal finish, so that the next tap counts as a new one.
  // Five rewards take five taps, and a sixth leads to the result.
  for (const char* left : {"4/5", "3/5", "2/5", "1/5", "0/5"}) {
    Run("tap BoxButton\n wait 1.5");
    EXPECT_EQ(TextOf("SupplyItemNumText"), left);
  }
  EXPECT_FALSE(Shown("CloseButton"));
  Run("tap BoxButton\n wait 0.5");
  ASSERT_TRUE(Shown("CloseButton"));
  EXPECT_FALSE(Shown("WatchOnceButton")) << "a diamond chest is never offered again";
  EXPECT_EQ(mNotes, "");
  Run("tap CloseButton\n wait 1");
  EXPECT_EQ(mNotes, "a");
  EXPECT_FALSE(Drive().IsShown("SupplyRewardWin"));
}

TEST_F(ChestWindowTest, TheModelFallsInBeforeItOpensGlowsForTheGearAndGoesWithTheWindow) {
  Window().ShowByChestIdList({{1001, 5}, {1000801, 1}}, DiamondC, {});
  // At 0.15 s the chest is still falling, so this tap must reveal nothing and the count stays at
  // 2/2.
  Run("wait 0.15\n tap BoxButton");
  EXPECT_EQ(TextOf("SupplyItemNumText"), "2/2") << "still falling";
  // Kept as a reference so that the last check can tell that the model was destroyed along with
  // the window: it tests false once the node is gone.
  const Ref<Node> chest = Window().BoxObject();
  ASSERT_TRUE(chest);
  // Joins the names of the active glows in the order of the list, so one string shows both what is
  // lit and what is not.
  const auto glowing = [&] {
    std::string lit;
    for (const char* name : {"OpenParticle", "Particle1", "Particle2", "Particle3", "Particle4", "Particle5"})
      lit += chest->FindDescendant(name)->IsActive() ? name : "";
    return lit;
  };
  Run("wait 0.8\n tap BoxButton\n wait 1.5");
  EXPECT_EQ(TextOf("SupplyItemNumText"), "1/2");
  EXPECT_EQ(glowing(), "OpenParticle");
  // Blue Plus lights the blue glow.
  Run("tap BoxButton\n wait 1.5");
  EXPECT_EQ(glowing(), "OpenParticleParticle2");
  Run("tap BoxButton\n wait 0.5");
  EXPECT_EQ(glowing(), "");
  EXPECT_EQ(chest->GetComponent<Animator>()->StateName(), "start");
  Run("tap CloseButton\n wait 1");
  EXPECT_FALSE(chest);
}

TEST_F(ChestWindowTest, AChestWithoutAModelShowsItsIconAndCanBeTappedAtOnce) {
  // Works on a copy of the table's row, clears its model and puts it back under the same id, so
  // the window finds a chest without one.
  ItemBaseData row = Tables().CfgItemBase.At(PlayerChestProxy::GetChestBaseItemId(TaskC));
  row.itemModel.clear();
  AddRow(GameConfigManager::Instance().CfgItemBase, row);
  Window().ShowByChestIdList({{1001, 5}}, TaskC, {});
  // The same early tap that a falling model ignores must count here, since there is no fall to
  // wait for.
  Run("wait 0.15\n tap BoxButton\n wait 1.2");
  EXPECT_EQ(TextOf("SupplyItemNumText"), "0/1");
  EXPECT_FALSE(Window().BoxObject());
  EXPECT_TRUE(Shown("BoxImage"));
}

TEST_F(ChestWindowTest, ATapDuringARevealSpeedsItUpOnce) {
  // The gear comes first so that its reveal has another after it; the last reveal is the one that
  // cannot be sped up.
  Window().ShowByChestIdList({{1000801, 1}, {1001, 5}}, VideoC, {});
  Run("wait 0.5\n tap BoxButton\n wait 0.1");
  EXPECT_FALSE(Window().IsSpeedUp());
  Run("tap BoxButton\n wait 0.1");
  EXPECT_TRUE(Window().IsSpeedUp());
  EXPECT_EQ(Shown("RewardPosTransform")->Child(0)->GetComponent<Animator>()->Speed(), 2) << "the card follows";
  Run("wait 1.5");
  EXPECT_FALSE(Window().IsSpeedUp());
  // The last reveal cannot be sped up: the tap goes to the result.
  Run("tap BoxButton\n wait 0.1\n tap BoxButton\n wait 0.5");
  EXPECT_FALSE(Window().IsSpeedUp());
  EXPECT_TRUE(Shown("CloseButton"));
  EXPECT_TRUE(Shown("WatchOnceButton")) << "video chests are left today";
}

TEST_F(ChestWindowTest, OneMoreVideoChestOpensAfterTheWindowHasClosed) {
  Window().ShowByChestIdList({{1001, 5}}, VideoC, {});
  // The first tap reveals the single reward and the second brings up the result, where
  // WatchOnceButton is offered. The window closes first; the video's chest comes later, within the
  // next 3 s.
  Run("wait 0.5\n tap BoxButton\n wait 1\n tap BoxButton\n wait 0.5\n tap WatchOnceButton\n wait 1");
  EXPECT_FALSE(Drive().IsShown("SupplyRewardWin"));
  Run("wait 3");
  ASSERT_TRUE(Drive().IsShown("SupplyRewardWin")) << "the video has paid for the next";
  EXPECT_EQ(DB().PlayerChestProxy->GetDailySupplyFreeLeftNum(VideoC), 4);
  EXPECT_FALSE(Drive().IsShown("ObstructTouchWin"));
}

TEST_F(ChestWindowTest, AChestOpenedDuringAnotherShowsAfterItWithItsOwnAction) {
  // With no rewards there is nothing to reveal, so one tap leads to the result. The second chest
  // is asked for while this window is up, and must wait without replacing the first one's action.
  Window().ShowByChestIdList({}, OrangeC, Note('a'));
  Window().ShowByChestIdList({{1001, 5}}, TaskC, Note('b'));
  Run("wait 0.5\n tap BoxButton\n wait 0.5\n tap CloseButton\n wait 1");
  EXPECT_EQ(mNotes, "a");
  ASSERT_TRUE(Drive().IsShown("SupplyRewardWin"));
  EXPECT_EQ(TextOf("SupplyItemNumText"), "1/1");
  Run("tap BoxButton\n wait 1\n tap BoxButton\n wait 0.5\n tap CloseButton\n wait 1");
  EXPECT_EQ(mNotes, "ab");
  EXPECT_FALSE(Drive().IsShown("SupplyRewardWin"));
}

TEST_F(ChestWindowTest, AChestOpenedAsTheWindowClosesGetsAWindowOfItsOwn) {
  // This runs as the closing action of the first chest, so the second is asked for while its
  // window is going away.
  const Action openAnother = [this] {
    mNotes += 'a';
    Window().ShowByChestIdList({{1001, 5}, {1002, 2}}, TaskC, Note('b'));
  };
  Window().ShowByChestIdList({{1001, 5}}, TaskC, openAnother);
  Run("wait 0.5\n tap BoxButton\n wait 1\n tap BoxButton\n wait 0.5\n tap CloseButton\n wait 1");
  EXPECT_EQ(mNotes, "a");
  ASSERT_TRUE(Drive().IsShown("SupplyRewardWin")) << "the second chest is shown, not lost with the old screen";
  EXPECT_EQ(TextOf("SupplyItemNumText"), "2/2");
  // Two rewards need three taps, two to reveal and one for the result, before the window can be
  // closed.
  Run("tap BoxButton\n wait 1.5\n tap BoxButton\n wait 1.5\n tap BoxButton\n wait 0.5\n tap CloseButton\n wait 1");
  EXPECT_EQ(mNotes, "ab");
  EXPECT_FALSE(Drive().IsShown("SupplyRewardWin"));
  Window().ShowByChestIdList({{1001, 5}}, TaskC, {});
  Drive().Wait(0.5f);
  EXPECT_TRUE(Drive().IsShown("SupplyRewardWin")) << "and the chests after it still open";
}

TEST_F(ChestWindowTest, GoldAndDiamondsHeldBackForTheirIconsShowEvenWhenTheFlightIsCutShort) {
  PlayerBaseProxy& base = *DB().PlayerBaseProxy;
  // The chest's gold and diamonds are held as it opens, and shown on the top bar only as their icons land.
  LogicUtil::AddItem(1001, 300, "test", false, Vec3(0), true);
  LogicUtil::AddItem(1002, 20, "test", false, Vec3(0), true);
  // Gold() is the amount the top bar shows and RealGold() the amount owned; the difference is what
  // is held back for the icons.
  ASSERT_LT(base.Gold(), base.RealGold());
  Window().ShowByChestIdList({{1001, 300}, {1002, 20}}, TaskC, {});
  // No wait follows the last tap, so the icons are still on their way when the flights are
  // cleared.
  Run("wait 0.5\n tap BoxButton\n wait 1.2\n tap BoxButton\n wait 1.2\n tap BoxButton\n wait 0.5\n tap CloseButton");
  // A battle begun at once ends every flight.
  FlyEffect::ClearFlying();
  Run("wait 2");
  EXPECT_EQ(base.Gold(), base.RealGold());
  EXPECT_EQ(base.Diamond(), base.RealDiamond());
}

TEST_F(ChestWindowTest, AFragmentOfASkinNotOwnedCountsFromNothing) {
  Window().ShowByChestIdList({{50220301, 5}, {1001, 5}}, TaskC, {});
  Run("wait 0.5\n tap BoxButton\n wait 1.2\n tap BoxButton\n wait 1.2\n tap BoxButton\n wait 0.5");
  // The list given to the window is only for show: the test never adds the five fragments to the
  // player, so progress reads 0 of 40.
  EXPECT_EQ(TextOf("mProgressText"), "0/40");
  EXPECT_EQ(UiSystem::FindVisible("mProgressSlider").size(), 1u) << "only the fragment has a bar";
}

TEST_F(ChestWindowTest, ABranchChestsContentsAreListedThePlainestFirst) {
  Events().Trigger(EventName::EVENT_STAGE_UNLOCK);
  SupplyBoxDetailWin& detail = *GetWindow<SupplyBoxDetailWin>();
  detail.ShowByType(BranchChapterC_1);
  Drive().Wait(0.5f);
  const std::vector<BaseItem> rewards = detail.GetRewards();
  ASSERT_FALSE(rewards.empty());
  EXPECT_EQ(rewards.size(), DB().PlayerChestProxy->GetItemListForShow(BranchChapterC_1).size());
  // Turns an item's quality into its place in the quality order. The sort check accepts equal
  // ranks side by side, so pieces of one quality may come in any order.
  const auto rank = [](const BaseItem& item) {
    return LogicUtil::GetQualityOrderIdByEquipQuality(LogicUtil::GetEquipQuality(item.id));
  };
  EXPECT_TRUE(std::ranges::is_sorted(rewards, {}, rank));
  EXPECT_NE(TextOf("TitleText"), "(hidden)");
  Run("tap CloseButton\n wait 0.5");
  EXPECT_FALSE(Drive().IsShown("SupplyBoxDetailWin"));
}

TEST_F(ChestWindowTest, AnEventRowsChestPreviewsItsGearThoughOnlyBranchChestsKeepAList) {
  // The Zombie rows give the video, diamond, orange and red chests, whose contents the proxy keeps no list of.
  SupplyBoxDetailWin& detail = *GetWindow<SupplyBoxDetailWin>();
  for (const ChestBoxType kind : {VideoC, DiamondC, OrangeC, RedC}) {
    SCOPED_TRACE(static_cast<int>(kind));
    detail.ShowByType(kind);
    Drive().Wait(0.5f);
    // A copy, so the checks do not depend on the window, which is closed before the next kind is
    // shown.
    const std::vector<BaseItem> rewards = detail.GetRewards();
    EXPECT_FALSE(rewards.empty());
    for (const BaseItem& item : rewards) EXPECT_EQ(LogicUtil::GetTypeById(item.id), ItemType::Equip) << item.id;
    Run("tap CloseButton\n wait 0.5");
  }
}

}  // namespace
}  // namespace kestrow
