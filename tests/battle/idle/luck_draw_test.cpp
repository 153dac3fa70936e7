// The luck-draw wheel's rules: building, paying, drawing with pity, granting, and what a save does to a drawn prize.

#include <gmock/gmock.h>

#include <set>

#include "base/seam.h"
#include "base/text/text.h"
#include "battle/idle/luck_draw/player_luck_draw_proxy.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/language/language_util.h"
#include "core/util/date_time_util.h"
#include "core/windows/ui_tools.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/chest_opener.h"
#include "data/items/item_rules.h"
#include "data/items/item_type.h"
#include "data/items/player_base_proxy.h"
#include "data/tables/reward_rows.h"
#include "support/game/noted_display.h"
#include "support/game/player_data_test.h"
#include "support/game/video_stand_ins.h"

namespace kestrow {
namespace {

constexpr int kDiamond = 1002;

// Starts each test with chapter 1005 reached, the first that has a wheel, and with a display that
// notes what is revealed instead of showing it.
class LuckDrawTest : public PlayerDataTest {
 protected:
  LuckDrawTest() {
    Seam<RewardDisplay>::Connect(&mDisplay);
    Reach(1005);
  }
  // The seam was given the address of a member, so it has to be cut before the members are
  // destroyed.
  ~LuckDrawTest() override { Seam<RewardDisplay>::Disconnect(); }

  static PlayerLuckDrawProxy& Wheel() { return *DB().PlayerLuckDrawProxy; }
  static const LuckyDrawData& Row(int id) { return Tables().CfgLuckyDraw.At(id); }
  // The amount really owned. Diamond(), used further down, is the number on the top bar, which can
  // lag behind while a spin runs.
  static uint64_t Diamonds() { return DB().PlayerBaseProxy->RealDiamond(); }

  void Reach(int chapter) {
    // The chapter has to be set before the event, since handling the event is what makes the wheel
    // look at the chapter again.
    mChapters.reached = chapter;
    Events().Trigger(EventName::EVENT_STAGE_UNLOCK);
  }

  /// One draw as the wheel view makes it, to the end of the spin; answers the drawn id, or 0 when it was refused.
  int Draw() {
    int drawn = 0;
    // The first action runs when the draw is accepted and paid, the second when it is refused. A
    // refusal leaves drawn at 0, which the tests rely on as no valid id.
    Wheel().DoDraw(Action([&] {
                     drawn = Wheel().GetRandomDrawId();
                     Wheel().GetReward(drawn, Vec3(0));
                   }),
                   Action([] {}));
    RunFrames(2);
    return drawn;
  }

  VideoStandIns mVideos;
  NotedDisplay mDisplay;
};

TEST_F(LuckDrawTest, BeforeChapter1005NothingIsBuiltOrWritten) {
  // The fixture has already built a wheel for chapter 1005. The record is cleared and the chapter
  // lowered before the restart, so that nothing of that wheel is left to be found.
  PlayerRecord() = {};
  Reach(1004);
  RestartProxies();
  Reach(1004);
  EXPECT_FALSE(Wheel().CheckIsUnlockLuckDraw());
  EXPECT_TRUE(Wheel().LuckDarwItemList().empty());
  DB().Serialize();
  EXPECT_EQ(PlayerRecord().DailyLuckDrawItemIdList, "");
  EXPECT_EQ(PlayerRecord().LuckDrawChapter, 0);
  EXPECT_FALSE(Wheel().CanFangZhiShow()) << "ten draws count as left";
}

TEST_F(LuckDrawTest, TheWheelHoldsTheGrandPrizeFirstAndOneRowOfEachOrderOfItsChapter) {
  const std::vector<int>& wheel = Wheel().LuckDarwItemList();
  ASSERT_EQ(wheel.size(), 8u);
  // The wheel puts order 8, the grand prize, at position 0 and orders 1 to 7 after it. The
  // probability list below goes by order instead, so its index 0 is order 1 and its index 7 the
  // grand prize.
  EXPECT_EQ(Row(wheel[0]).order, 8);
  for (int position = 1; position < 8; ++position) EXPECT_EQ(Row(wheel[position]).order, position);
  for (const int id : wheel) EXPECT_EQ(Row(id).chapterID, 1005);
  for (int index = 0; index < 8; ++index) EXPECT_EQ(Row(Wheel().GetProbabilityDrawIdByIndex(index)).order, index + 1);
  EXPECT_EQ(PlayerRecord().LuckDrawChapter, 1005);
  EXPECT_EQ(PlayerRecord().DailyLuckDrawItemIdList, Join(wheel, "|"));

  Reach(1006);
  EXPECT_EQ(Row(Wheel().LuckDarwItemList()[2]).chapterID, 1006) << "a new chapter builds a new wheel";
}

TEST_F(LuckDrawTest, ADayIsThreeVideosThenSevenForDiamondsThenNone) {
  // Six paid draws at 100 take 600 of the 699, leaving 99 before any diamonds that were won.
  DB().PlayerBaseProxy->AddDiamond(699, false);
  for (int video = 0; video < 3; ++video) {
    EXPECT_EQ(Wheel().GetCurLuckDrawState(), LuckDrawState::WatchVideo);
    EXPECT_EQ(Wheel().GetLeftWatchVideoDrawNum(), 3 - video);
    EXPECT_NE(Draw(), 0);
  }
  EXPECT_EQ(Diamonds(), 699u) << "the videos paid";
  for (int paid = 0; paid < 6; ++paid) {
    EXPECT_EQ(Wheel().GetCurLuckDrawState(), LuckDrawState::Diamond);
    EXPECT_NE(Draw(), 0);
  }
  const uint64_t left = Diamonds();
  EXPECT_LT(left, 100u + 100u * 8u);
  // Whatever the six prizes gave, take the rest away but 99.
  LogicUtil::CostItem(kDiamond, Decimal(static_cast<int64_t>(left - 99)), "test");
  // 99 is one short of the price. The refused draw must show its message and leave the day's count
  // at nine.
  EXPECT_FALSE(Wheel().CheckCurCanDraw());
  EXPECT_EQ(Draw(), 0);
  EXPECT_THAT(mVideos.dialogs.toasts, ::testing::ElementsAre(LanguageUtil::GetLanguage("SC_10002")));
  EXPECT_EQ(PlayerRecord().DailyLuckDrawNum, 9);

  // One more diamond makes exactly 100, which is enough for the tenth draw. After it the refusal
  // is about the daily limit and no longer about diamonds.
  DB().PlayerBaseProxy->AddDiamond(1, false);
  EXPECT_NE(Draw(), 0);
  EXPECT_EQ(Wheel().GetCurLuckDrawState(), LuckDrawState::CanNotDraw);
  EXPECT_EQ(Draw(), 0);
  EXPECT_EQ(mVideos.dialogs.toasts.back(), LanguageUtil::GetLanguage("FreeDiamindLimit"));
  EXPECT_EQ(Wheel().GetLeftDrawNum(), 0);
}

TEST_F(LuckDrawTest, TheGrandPrizeComesByTheTenthDrawAndOnlyItsCounterStartsAgain) {
  int sinceGrand = 0;
  int grands = 0;
  // A copy, so that it still holds the counters from before the draw when they are compared
  // afterwards.
  std::vector<int> before = Wheel().BottomList();
  for (int draw = 0; draw < 60; ++draw) {
    // Counts the coming draw as well: 10 right after a grand prize, and 1 after nine draws without
    // one, when the next has to be it.
    EXPECT_EQ(Wheel().GetLeftDrawNumToGetGoldReward(), 10 - sinceGrand);
    // Ten draws are the most a day allows, so sixty in a row need the day to turn. The counters
    // have to survive each of these changes.
    Events().Trigger(EventName::EVENT_ZERO_REFRESH);  // a new day, and a new wheel
    const int drawn = Draw();
    ASSERT_NE(drawn, 0);
    const std::vector<int>& after = Wheel().BottomList();
    for (int k = 0; k < 7; ++k) EXPECT_EQ(after[k], before[k] + 1) << "order " << k + 1 << " never starts again";
    if (Row(drawn).order == 8) {
      EXPECT_EQ(after[PlayerLuckDrawProxy::BottomIndex], 0);
      ++grands;
      sinceGrand = 0;
    } else {
      ++sinceGrand;
      ASSERT_LT(sinceGrand, 10) << "the tenth draw is the grand prize";
    }
    before = after;
  }
  // At least one grand prize in every ten draws makes six in sixty; luck can only add to that.
  EXPECT_GE(grands, 6);
}

TEST_F(LuckDrawTest, AMidnightOrAChapterRebuildKeepsTheCountersThatNoSaveHasWrittenYet) {
  for (int draw = 0; draw < 3; ++draw) Draw();
  const std::vector<int> counters = Wheel().BottomList();
  ASSERT_EQ(counters[0], 3);
  // Makes the record disagree with the live counters. A rebuild that read them back from the
  // record would lose the three draws and return zeros.
  PlayerRecord().LuckDrawBottomIndexNumList = "0|0|0|0|0|0|0|0";
  Reach(1006);
  EXPECT_EQ(Wheel().BottomList(), counters);
  Events().Trigger(EventName::EVENT_ZERO_REFRESH);
  EXPECT_EQ(Wheel().BottomList(), counters);
  // Midnight gives back the day's ten draws, while the counters towards the grand prize carry on.
  EXPECT_EQ(Wheel().GetLeftDrawNum(), 10);
}

TEST_F(LuckDrawTest, AStoredWheelThatIsNotEightKnownOrdersIsRebuilt) {
  const std::string good = PlayerRecord().DailyLuckDrawItemIdList;
  const std::vector<std::string> rows = Split(good, '|');
  // The three bad wheels are one that holds no ids, one with the right length but order 1 twice
  // and no grand prize, and one that is too short. The second shows that counting the ids is not
  // enough.
  for (const std::string& stored : {std::string("garbage"),
                                    rows[1] + "|" + rows[1] + "|" + rows[2] + "|" + rows[3] + "|" + rows[4] + "|" +
                                        rows[5] + "|" + rows[6] + "|" + rows[7],
                                    std::string("100501|100502|100503")}) {
    PlayerRecord().DailyLuckDrawItemIdList = stored;
    RestartProxies();
    Reach(1005);
    ASSERT_EQ(Wheel().LuckDarwItemList().size(), 8u) << stored;
    EXPECT_EQ(Row(Wheel().LuckDarwItemList()[0]).order, 8) << stored;
  }
}

TEST_F(LuckDrawTest, AChapterWithoutAWholeWheelIsLoggedOnceAndOffersNothingToPayFor) {
  Reach(1011);
  EXPECT_TRUE(Wheel().LuckDarwItemList().empty());
  DB().Serialize();
  DB().Serialize();
  // A failed build has to be remembered, or each save would try again and log the same error.
  EXPECT_EQ(TakeErrors().size(), 1u) << "saves do not build it again";
  bool isRefused = false;
  Wheel().DoDraw(Action([] { FAIL() << "nothing to draw"; }), Action([&] { isRefused = true; }));
  EXPECT_TRUE(isRefused);
  EXPECT_EQ(PlayerRecord().DailyLuckDrawNum, 0);
}

TEST_F(LuckDrawTest, ADrawnPrizeIsGrantedByTheSaveThatComesDuringTheSpinAndOnlyShownAtItsEnd) {
  Reach(1006);
  DB().PlayerGuideProxy->SetCurrent(GuideType::Chip, 2);
  const std::vector<int> before = Wheel().BottomList();
  int drawn = 0;
  Wheel().DoDraw(Action([&] { drawn = Wheel().GetRandomDrawId(); }), Action([] {}));
  // The guide step set above fixes the result. Such a draw costs nothing and leaves the day's
  // count alone, but it still moves the counters towards the grand prize.
  ASSERT_EQ(Row(drawn).order, 2) << "the chip tutorial wins the second prize";
  EXPECT_EQ(LogicUtil::GetTypeById(Row(drawn).rewards), ItemType::ChipBox);
  EXPECT_EQ(PlayerRecord().DailyLuckDrawNum, 0) << "the tutorial's draw is free and not counted";
  EXPECT_EQ(Wheel().BottomList()[0], before[0] + 1);

  // The save and the end of the spin both handle the same prize. Measuring from this size shows
  // that the first grants the chips and the second does not grant them again.
  const size_t pieces = DB().PlayerEquipProxy->GetNewGetEquips().size();
  DB().Serialize();
  const size_t granted = DB().PlayerEquipProxy->GetNewGetEquips().size() - pieces;
  EXPECT_EQ(granted, static_cast<size_t>(Row(drawn).num)) << "the save grants the chips";
  EXPECT_TRUE(mDisplay.revealed.empty()) << "and shows nothing";

  Wheel().GetReward(drawn, Vec3(0));
  EXPECT_EQ(DB().PlayerEquipProxy->GetNewGetEquips().size() - pieces, granted)
      << "the end of the spin grants nothing more";
  ASSERT_EQ(mDisplay.revealed.size(), 1u);
  int shown = 0;
  for (const BaseItem& chip : mDisplay.revealed[0]) {
    EXPECT_TRUE(LogicUtil::IsEquipChip(chip.id));
    // One entry may stand for several equal chips, so the values are added up instead of the
    // entries counted.
    shown += chip.value.ToInt();
  }
  EXPECT_EQ(shown, Row(drawn).num);
}

// The counters of the top bar and the chest's window wait for the wheel to stop, though the save during the spin
// may already have granted the prize; a chest, which opens as it is granted, is granted only then.
TEST_F(LuckDrawTest, NoPrizeIsShownBeforeTheSpinEnds) {
  // Stands in for the real chest opener. Granting and showing are noted apart, and both ways of
  // opening a window end in the same list, so a window that comes too early is caught whichever
  // way it took.
  struct Opener : ChestOpener {
    void OpenSupplyBox(int chestItemId) override { opened.push_back(chestItemId); }
    std::vector<BaseItem> GrantSupplyBox(int chestItemId) override {
      granted.push_back(chestItemId);
      return {{kDiamond, 1}};
    }
    void ShowSupplyBox(int chestItemId, const std::vector<BaseItem>&) override { opened.push_back(chestItemId); }
    std::vector<int> granted;
    std::vector<int> opened;
  } opener;
  Seam<ChestOpener>::Connect(&opener);
  const PlayerBaseProxy& base = *DB().PlayerBaseProxy;
  std::set<ItemType> seen;
  for (int day = 0; day < 200 && seen.size() < 4; ++day) {
    Events().Trigger(EventName::EVENT_ZERO_REFRESH);
    // With no energy left, an energy prize must make the shown number equal to the prize itself.
    DB().PlayerBaseProxy->CostEnergy(base.Energy());
    int drawn = 0;
    Wheel().DoDraw(Action([&] { drawn = Wheel().GetRandomDrawId(); }), Action([] {}));
    ASSERT_NE(drawn, 0);
    const ItemType kind = LogicUtil::GetTypeById(Row(drawn).rewards);
    // The tuple holds copies, so a later change to the opener's list cannot alter what was noted
    // before.
    const auto shown = [&] { return std::tuple{base.Gold(), base.Diamond(), base.ShownEnergy(), opener.opened}; };
    const auto before = shown();
    DB().Serialize();
    EXPECT_EQ(shown(), before) << "prize " << Row(drawn).rewards << " is shown before the wheel stops";
    if (kind == ItemType::SupplyBox) {
      // Kept in the save, so that a game that ends during the spin has it all the same.
      EXPECT_THAT(opener.granted, ::testing::ElementsAre(Row(drawn).rewards));
    }

    Wheel().GetReward(drawn, Vec3(0));
    switch (kind) {
      case ItemType::Gold: EXPECT_EQ(base.Gold(), std::get<0>(before) + Row(drawn).num); break;
      case ItemType::Diamond: EXPECT_EQ(base.Diamond(), std::get<1>(before) + Row(drawn).num); break;
      case ItemType::Energy: EXPECT_EQ(base.ShownEnergy(), Row(drawn).num); break;
      case ItemType::SupplyBox: EXPECT_THAT(opener.opened, ::testing::ElementsAre(Row(drawn).rewards)); break;
      // This continues the loop over the days: a kind that neither the top bar nor a window shows
      // is not counted among the four.
      default: continue;
    }
    seen.insert(kind);
    EXPECT_EQ(base.ShownEnergy(), base.Energy()) << "every icon has landed";
    opener.opened.clear();
    opener.granted.clear();
  }
  // The opener is a local object, so the seam has to let go of it before the test returns.
  Seam<ChestOpener>::Disconnect();
  EXPECT_EQ(seen.size(), 4u) << "each kind that the top bar or a window shows was drawn";
}

TEST_F(LuckDrawTest, ShownChancesAreTheWeightsOverTheWheelsRoundedToFourPlaces) {
  int total = 0;
  for (const int id : Wheel().LuckDarwItemList()) total += Row(id).random;
  for (const int id : Wheel().LuckDarwItemList()) {
    const double exact = static_cast<double>(Row(id).random) / total;
    // Rounding to four places moves a value by half of 0.0001 at most; the check below makes sure
    // that it was rounded at all.
    EXPECT_NEAR(Wheel().GetDrawItemProbabilityById(id), exact, 0.00005);
    EXPECT_DOUBLE_EQ(Wheel().GetDrawItemProbabilityById(id) * 10000,
                     std::nearbyint(Wheel().GetDrawItemProbabilityById(id) * 10000));
  }
  // The roll runs through the weights in order. With 1, 1 and 3, roll 0 picks index 0, roll 1
  // index 1, and rolls 2 to 4 index 2. Weights that add up to nothing give -1.
  EXPECT_EQ(PlayerLuckDrawProxy::PickByWeight({1, 1, 3}, 0), 0);
  EXPECT_EQ(PlayerLuckDrawProxy::PickByWeight({1, 1, 3}, 2), 2);
  EXPECT_EQ(PlayerLuckDrawProxy::PickByWeight({1, 1, 3}, 4), 2);
  EXPECT_EQ(PlayerLuckDrawProxy::PickByWeight({0, 0}, 0), -1);
}

}  // namespace
}  // namespace kestrow
