// The shop's wheel, played by touch: videos, then diamonds, the spin to the prize, and a kill during the spin.

#include <gmock/gmock.h>

#include <array>

#include "base/text/format.h"
#include "battle/idle/luck_draw/player_luck_draw_proxy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/language/language_util.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/player_base_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "data/tables/stage_rows.h"
#include "engine/ui/controls/recycling_list.h"
#include "platform/channel_sdks.h"
#include "support/game/phone_test.h"
#include "ui/hall/hall_fixture.h"
#include "ui/shop/luck_draw/luck_draw_win.h"

namespace kestrow {
namespace {

// Bounds the wait for a video to pay, so that one that never does fails the test instead of
// hanging it.
constexpr float kVideoTime = 3;  // at most
constexpr int kChapter = 1006;
constexpr int kGoldPerOrder = 1000;

/// A veteran who has reached chapter 1006, whose wheel pays only gold: 1000 for each step of the prize's order, so
/// that what a spin paid tells which prize it was.
class LuckDrawWindowTest : public HallFixture {
 protected:
  void SetUp() override {
    Enter(1003001);
    for (const int id : {1004, 1005, kChapter}) AddOneStageChapter(id);
    // Walks a copy of the table, because AddRow writes to the same table inside the loop.
    for (const auto& [id, original] : std::vector(Tables().CfgLuckyDraw.Dic.begin(), Tables().CfgLuckyDraw.Dic.end())) {
      if (original.chapterID != kChapter) continue;
      LuckyDrawData row = original;
      row.rewards = 1001;
      row.itemIcon = "icon/gold";
      // The wheel's orders run from 1 to 8, so the prizes run from 1000 to 8000 and no two pay the
      // same.
      row.num = kGoldPerOrder * row.order;
      AddRow(Tables().CfgLuckyDraw, row);
    }
    DB().PlayerChapterProxy->UnlockChapter(kChapter);
    // Rebuilds the hall with the unlocked chapter and the changed rows. The refresh counter is
    // registered after it, since a reload tears the windows down and the handler is tied to the
    // hall.
    Reload();
    Events().Register(EventName::EVENT_REFRESH_LUCKDRAW_VIEW, {&Hall(), [this] { ++mRefreshes; }});
    Hall().ShowShopPage(ShopType::LuckDraw);
    Drive().Wait(0.5f);
  }

  /// From a fresh hall, opens the wheel, pays for a draw in diamonds and lets the wheel turn 2 s, short of the prize's
  /// place. Answers the gold held before the draw.
  Decimal StartDiamondSpin() {
    Reload();
    Hall().ShowShopPage(ShopType::LuckDraw);
    Drive().Wait(0.5f);
    // Read after the reload and before the press, so the difference later is what this draw alone
    // paid.
    const Decimal before = Gold();
    Drive().Tap("DarwByBuyDiamondButton");
    // The prize comes some 6.4 s after a press, so at 2 s the wheel is well short of it.
    Drive().Wait(2);
    return before;
  }

  static PlayerLuckDrawProxy& Wheel() { return *DB().PlayerLuckDrawProxy; }
  // The gold owned, including any the top bar still holds back. Tests that care about the bar
  // compare this with the proxy's Gold().
  static Decimal Gold() { return DB().PlayerBaseProxy->RealGold(); }
  /// Whether a gold amount is one prize of the wheel.
  static bool IsOnePrize(const Decimal& gained) {
    // A gain of 3000 matches order 3. A gain of 0 matches nothing, so a prize that was never paid
    // fails the check too.
    for (int order = 1; order <= 8; ++order) {
      if (gained == kGoldPerOrder * order) return true;
    }
    return false;
  }

  int mRefreshes = 0;
};

TEST_F(LuckDrawWindowTest, ThreeVideoDrawsThenDiamondsEachSpinningToOnePrizeAfterSixSeconds) {
  ASSERT_TRUE(Shown("DarwButton"));
  for (int video = 0; video < 3; ++video) {
    EXPECT_EQ(TextOf("LeftDarwNumText"), "(" + std::to_string(3 - video) + "/3)");
    const Decimal before = Gold();
    const int refreshes = mRefreshes;
    Drive().Tap("DarwButton");
    float waited = 0;
    // The day's count moves when the video has paid, which marks the start of the spin. The loop
    // ends there or after about 3 s, whichever comes first.
    while (PlayerRecord().DailyLuckDrawNum == video && waited < kVideoTime) {
      Drive().Wait(0.1f);
      waited += 0.1f;
    }
    // One more frame lets the text follow the new count before it is read.
    Drive().Step();
    EXPECT_EQ(TextOf("LeftDarwNumGrayText"), "(" + std::to_string(2 - video) + "/3)") << "the count drops once paid";
    EXPECT_EQ(mRefreshes, refreshes) << "while the wheel still turns";
    // The refresh event marks the prize's arrival. The time goes on from the press, so the limit
    // is 11 s for the video and the spin together.
    while (mRefreshes == refreshes && waited < kVideoTime + 8) {
      Drive().Wait(0.1f);
      waited += 0.1f;
    }
    // At least 6.4 s from the press, made of 5.9 for the spin and 0.5 before the prize.
    EXPECT_GE(waited, 5.9f + 0.5f) << "the spin takes its time, and the prize comes half a second after it";
    EXPECT_EQ(mRefreshes, refreshes + 1);
    Drive().Wait(0.2f);
    EXPECT_FALSE(Drive().IsShown("ObstructTouchWin"));
    Drive().Wait(2);
    // Checked more than 2 s after the prize came in, so a late second payment would still be
    // counted in the gain.
    EXPECT_TRUE(IsOnePrize(Gold() - before)) << (Gold() - before).ToString() << ": a save during the spin paid it once";
  }
  ASSERT_FALSE(Shown("DarwButton"));
  ASSERT_TRUE(Shown("DarwByBuyDiamondButton"));
  EXPECT_EQ(TextOf("PriceText"), "100");
  // The player has no diamonds yet, so this draw is refused; the final count of 4 shows that it
  // was not counted.
  Drive().Tap("DarwByBuyDiamondButton");
  Drive().Wait(0.5f);
  EXPECT_EQ(ToastText(), "Not enough diamonds");
  EXPECT_FALSE(Drive().IsShown("ObstructTouchWin")) << "a refused draw leaves the wheel usable";

  // Exactly the price of one draw, so the balance must end at 0.
  DB().PlayerBaseProxy->AddDiamond(100, false);
  Drive().Tap("DarwByBuyDiamondButton");
  Drive().Wait(7);
  EXPECT_EQ(DB().PlayerBaseProxy->RealDiamond(), 0u);
  EXPECT_EQ(PlayerRecord().DailyLuckDrawNum, 4);
}

TEST_F(LuckDrawWindowTest, AKillDuringTheSpinKeepsBothThePaymentAndThePrize) {
  DB().PlayerBaseProxy->AddDiamond(100, false);
  // Marks the three videos as spent, so that the diamond button is the one showing.
  PlayerRecord().DailyLuckDrawNum = 3;
  Events().Trigger(EventName::EVENT_STAGE_UNLOCK);
  const Decimal before = StartDiamondSpin();
  // The kill comes 2 s into the spin, before the prize has landed, so what is found after the
  // relaunch can only come from the save.
  Kill();
  LaunchAndSignIn();
  Drive().Wait(0.5f);
  CloseSignIn();
  EXPECT_EQ(DB().PlayerBaseProxy->RealDiamond(), 0u);
  EXPECT_EQ(PlayerRecord().DailyLuckDrawNum, 4);
  EXPECT_TRUE(IsOnePrize(Gold() - before)) << (Gold() - before).ToString();
  EXPECT_EQ(DB().PlayerBaseProxy->Gold(), Gold()) << "the top bar holds nothing back after the restart";
  // The counters are one string parted by bars; after a single draw its first two entries must
  // read 1.
  EXPECT_THAT(PlayerRecord().LuckDrawBottomIndexNumList, ::testing::StartsWith("1|1|")) << "and the draw's counters";
}

TEST_F(LuckDrawWindowTest, ASpinCutShortByABattleOrARestartPaysItsPrizeOnceAndShowsItWhole) {
  struct Case {
    const char* name;
    bool isRelogin;
  };
  for (const Case& cut :
       {Case{"the hall hidden as a battle begins", false}, Case{"a relogin, which tears every window down", true}}) {
    SCOPED_TRACE(cut.name);
    // Both cuts run on the same player, so each round pays in a new 100 diamonds and puts the
    // day's count back to where diamonds are asked for.
    DB().PlayerBaseProxy->AddDiamond(100, false);
    PlayerRecord().DailyLuckDrawNum = AppConst::DailyLuckDarwWatchNum;
    const Decimal before = StartDiamondSpin();
    // The prize belongs to the player before the wheel has stopped. If it were of order 3,
    // RealGold() would already stand 3000 above the old amount while Gold() still gave the old
    // one.
    ASSERT_TRUE(IsOnePrize(Gold() - before)) << "a save during the spin has granted the prize";
    EXPECT_EQ(DB().PlayerBaseProxy->Gold(), before) << "and the top bar holds it back while the wheel turns";
    if (cut.isRelogin) {
      Reload();
    } else {
      // The hall stays hidden for the rest of this round; the next one starts with a reload inside
      // StartDiamondSpin.
      Hall().Hide();
    }
    // Longer than the rest of the spin, so a prize paid again at the spin's own end would show in
    // the gain.
    Drive().Wait(8);
    EXPECT_TRUE(IsOnePrize(Gold() - before)) << (Gold() - before).ToString();
    EXPECT_EQ(DB().PlayerBaseProxy->Gold(), Gold()) << "nothing stays held back";
    EXPECT_EQ(DB().PlayerBaseProxy->RealDiamond(), 0u);
    EXPECT_FALSE(Drive().IsShown("ObstructTouchWin"));
  }
}

TEST_F(LuckDrawWindowTest, ANewDayOrAnyoneLoweringTheBlockerMidSpinDoesNotLetASecondDrawIn) {
  const Decimal before = Gold();
  Drive().Tap("DarwButton");
  // Long enough for the video to pay, which the count of 1 confirms before the spin is disturbed.
  Drive().Wait(3);
  ASSERT_EQ(PlayerRecord().DailyLuckDrawNum, 1);
  // Late in the spin the section is drawn again, as at midnight, and something else takes the blocker down.
  Drive().Wait(2.5f);
  Events().Trigger(EventName::EVENT_REFRESH_LUCKDRAW_VIEW);
  Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH);
  Drive().Step();
  EXPECT_FALSE(Shown("DarwButton")) << "the draw stays grey while the wheel turns";
  EXPECT_TRUE(Shown("DarwWatchGrayButton"));
  // Even a press that reaches the draw button is refused.
  const Ref<Node> button =
      Shown("LeftDarwNumGetGoldRewardText")->Parent()->Parent()->Parent()->FindDescendant("DarwButton");
  // The grey state hides the button, so it is reached through the parents of a text that is
  // showing, made active and clicked directly. That gets past the screen's own blocking and leaves
  // the refusal to the draw code.
  button->SetActive(true);
  button->GetComponentInChildren<Button>()->Click();
  // Leaves time for the first spin to end and for a second draw, had one been let in, to change
  // the count or the gold.
  Drive().Wait(8);
  EXPECT_EQ(PlayerRecord().DailyLuckDrawNum, 1) << "one draw paid";
  EXPECT_TRUE(IsOnePrize(Gold() - before)) << (Gold() - before).ToString();
  EXPECT_EQ(DB().PlayerBaseProxy->Gold(), Gold()) << "nothing stays held back";
  EXPECT_TRUE(Shown("DarwButton")) << "and the wheel is usable once its prize is in";
}

TEST_F(LuckDrawWindowTest, TheChipLessonLeadsFromTheShopToAFreeDrawOfTheSecondPrize) {
  struct Case {
    int videosWatched;  // today, before the lesson
    const char* button;
  };
  // Once the day's videos are spent, the draw that is showing is the diamond one, and the lesson's draw is free still.
  for (const Case& lesson : {Case{0, "DarwButton"}, Case{AppConst::DailyLuckDarwWatchNum, "DarwByBuyDiamondButton"}}) {
    SCOPED_TRACE(lesson.button);
    // A player of chapter 1006 who has had the lessons before it, and has not seen the wheel.
    PlayerRecord().IsJumpGuide = false;
    PlayerRecord().DailyLuckDrawNum = lesson.videosWatched;
    DB().PlayerGuideProxy->SetCurrent(GuideType::NewTask, 4);
    DB().PlayerKVProxy->Set(KVKey::IsUnLockChipFirstEquipGuide, "");
    // Enough for a paid draw, so an unchanged balance at the end shows that the lesson's draw was
    // free, not that the player could not pay.
    DB().PlayerBaseProxy->AddDiamond(100, false);
    // The lesson is chosen from the guide's state when the hall starts, so all the changes above
    // come before this.
    Reload();
    ASSERT_TRUE(DB().PlayerGuideProxy->IsCurrentStep(GuideType::Chip, 1));
    ASSERT_TRUE(DB().PlayerGuideProxy->IsInGuide()) << "the lesson points at the shop";
    Run("tap ShopToggle\n wait 2");
    ASSERT_TRUE(DB().PlayerGuideProxy->IsCurrentStep(GuideType::Chip, 2)) << "the lesson waits for the draw";
    ASSERT_TRUE(DB().PlayerGuideProxy->IsInGuide()) << "and points at the draw button";
    // Lifted above the lesson's shade, the button is no longer where the shop's other prices are.
    const auto price = []() -> std::string {
      // The price is looked up below the button itself, which finds it wherever the lesson has
      // moved the button.
      const Ref<Node> button = Shown("DarwByBuyDiamondButton");
      return button ? button->FindDescendant("PriceText")->GetComponent<Text>()->GetText() : "(hidden)";
    };
    // Compares the characters; comparing the two pointers would not be reliable for equal
    // literals.
    const bool isDiamondButton = std::string_view(lesson.button) == "DarwByBuyDiamondButton";
    if (isDiamondButton) {
      EXPECT_EQ(price(), LanguageUtil::GetLanguage("ShopFree")) << "and says so";
    }
    // Gold and diamonds are noted just before the draw, since the second round inherits what the
    // first one left.
    const Decimal before = Gold();
    const uint64_t diamonds = DB().PlayerBaseProxy->RealDiamond();
    Run(std::string("tap ") + lesson.button + "\n wait 7");
    EXPECT_TRUE(DB().PlayerGuideProxy->IsCurrentStep(GuideType::Chip, 3));
    if (isDiamondButton) {
      EXPECT_EQ(price(), "100") << "the next draw is paid";
    }
    // The prize of order 2 pays 2 * 1000 = 2000, so any other prize fails here.
    EXPECT_EQ(Gold() - before, 2 * kGoldPerOrder) << "the second prize, for nothing";
    // A free draw uses up none of the day's draws: the count stays at the number of videos watched
    // before the lesson.
    EXPECT_EQ(PlayerRecord().DailyLuckDrawNum, lesson.videosWatched);
    EXPECT_EQ(DB().PlayerBaseProxy->RealDiamond(), diamonds);
  }
}

TEST_F(LuckDrawWindowTest, TheGrandPrizesCountdownSaysTheLastDrawInTheSingular) {
  using enum LanguageUtil::LanguageType;
  for (const auto& [drawn, english] : {std::pair{0, "Grand prize within 10 draws"},
                                       {8, "Grand prize within 2 draws"},
                                       {9, "Grand prize on the next draw"}}) {
    // Edits the save itself between the kill and the next launch: loads it, sets the counters,
    // writes it and clears the memory, so that the game then reads it as its own. The number is
    // captured by copy because the function runs later, during the launch.
    mOptions.prepare = [drawn] {
      ClientDataManager& saves = ClientDataManager::Instance();
      saves.Init();
      // The last of the eight entries is the count behind the countdown. With 8 the string is
      // "0|0|0|0|0|0|0|8", and 10 - 8 leaves 2 draws.
      PlayerRecord().LuckDrawBottomIndexNumList = fmt::format("0|0|0|0|0|0|0|{}", drawn);
      saves.SaveClientData();
      saves.Clear();
    };
    Kill();
    LaunchAndSignIn();
    Drive().Wait(0.5f);
    CloseSignIn();
    Hall().ShowShopPage(ShopType::LuckDraw);
    Drive().Wait(0.5f);
    // At 9 one draw is left and a separate text is used. It has no number in it, so the 1 passed
    // to Format leaves no trace.
    const std::string key = drawn == 9 ? "LuckDrawTips_01_One" : "LuckDrawTips_01";
    // The English wording is checked from the language table, and the label below against the
    // language in use, so the test holds in whichever language the game runs.
    EXPECT_EQ(Format(LanguageUtil::GetLanguage(key, English), 10 - drawn), english);
    EXPECT_EQ(TextOf("LeftDarwNumGetGoldRewardText"), Format(LanguageUtil::GetLanguage(key), 10 - drawn)) << drawn;
  }
}

TEST_F(LuckDrawWindowTest, TheOddsListThePrizesByOrderWithTheirChancesPrintedShort) {
  struct Case {
    std::array<int, 8> weights;  // by order
    std::array<const char*, 8> shown;
  };
  // The chance is the weight over the sum. In the first case 1 of 10 gives 10% and 3 of 10 gives
  // 30%. In the second the weights add up to 10000, so 1234 gives 12.34%, while 1000 prints as 10%
  // without empty decimals.
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 1, 1, 3}, {"10%", "10%", "10%", "10%", "10%", "10%", "10%", "30%"}},
      {{1234, 1000, 1000, 1000, 1000, 1000, 1000, 2766},
       {"12.34%", "10%", "10%", "10%", "10%", "10%", "10%", "27.66%"}},
  };
  for (const Case& weights : cases) {
    for (const auto& [id, original] : std::vector(Tables().CfgLuckyDraw.Dic.begin(), Tables().CfgLuckyDraw.Dic.end())) {
      if (original.chapterID != kChapter) continue;
      LuckyDrawData row = original;
      // Orders start at 1 and the array at 0, so order 8 takes the last weight.
      row.random = weights.weights[static_cast<size_t>(row.order - 1)];
      AddRow(Tables().CfgLuckyDraw, row);
    }
    Events().Trigger(EventName::EVENT_ZERO_REFRESH);  // a new day's wheel, of these weights
    GetWindow<LuckDrawWin>()->Show();
    Drive().Wait(0.5f);
    RecyclingList& list = *Shown("InfoScroll")->GetComponent<RecyclingList>();
    for (int index = 0; index < 8; ++index) {
      // Each cell is brought into view before it is looked up by name, since the list need not
      // hold a cell for a row that is out of sight.
      list.ScrollToCell(index);
      Drive().Wait(0.1f);
      const Ref<Node> cell = Shown("Cell " + std::to_string(index));
      ASSERT_TRUE(cell) << index;
      EXPECT_EQ(cell->FindDescendant("ProbabilityText")->GetComponent<Text>()->GetText(), weights.shown[index]);
    }
    // Order 8 pays 8 * 1000, printed with a thousands separator.
    EXPECT_THAT(Shown("Cell 7")->FindDescendant("NameText")->GetComponent<Text>()->GetText(),
                ::testing::EndsWith("x8,000"))
        << "the grand prize, first on the wheel, is last in the list";
    Drive().Tap("CloseButton");
    Drive().Wait(0.5f);
    EXPECT_FALSE(Drive().IsShown("LuckDrawWin"));
  }
}

/// The same wheel on a phone whose ad network answers only when the test says so.
class SlowVideoWheelTest : protected PhoneHolder, public LuckDrawWindowTest {
 protected:
  // PhoneHolder is the first base, so it is built before the fixture and destroyed after it, and
  // the pointer stays valid for the fixture's whole life.
  SlowVideoWheelTest() { mOptions.nativeSide = &mPhone; }

  // Speaks as the phone's ad network: the message goes to that network's listener with the id of
  // the first ad slot, and one step lets the game act on it.
  void AnswerVideo(const std::string& message) {
    const ChannelSdks& sdks = ChannelSdks::Current();
    mPhone.Send({sdks.adNetwork + "Listener", message, sdks.adSlots.at(0).SlotId});
    Drive().Step();
  }
};

TEST_F(SlowVideoWheelTest, AVideoThatOutlastsTheGateFreesTheScreenButNotTheButtonsAndStillSpinsWhenItPays) {
  // The phone leaves "Play" unanswered, so the video stays open until AnswerVideo is called.
  mPhone.silentTo = {"Play"};
  const Decimal before = Gold();
  Drive().Tap("DarwButton");
  Drive().Wait(10.5f);
  EXPECT_FALSE(Drive().IsShown("ObstructTouchWin")) << "the gate has let go";
  EXPECT_FALSE(Shown("DarwButton"));
  EXPECT_TRUE(Shown("DarwWatchGrayButton"));
  Events().Trigger(EventName::EVENT_REFRESH_LUCKDRAW_VIEW);
  Drive().Wait(0.1f);
  EXPECT_FALSE(Shown("DarwButton")) << "a redraw keeps them grey while the video may still pay";

  // The close is reported twice on purpose. Only one draw may come of it, which the count of 1 and
  // the single prize confirm.
  AnswerVideo("OnClose");
  AnswerVideo("OnClose");
  Drive().Wait(0.2f);
  EXPECT_TRUE(Drive().IsShown("ObstructTouchWin")) << "the spin runs under the blocker";
  // Covers the spin and the half second before its prize, 6.4 s together, so the blocker is down
  // again and the buttons are back.
  Drive().Wait(7);
  EXPECT_FALSE(Drive().IsShown("ObstructTouchWin"));
  EXPECT_EQ(PlayerRecord().DailyLuckDrawNum, 1);
  EXPECT_TRUE(IsOnePrize(Gold() - before)) << (Gold() - before).ToString();
  EXPECT_TRUE(Shown("DarwButton"));
  EXPECT_EQ(TextOf("LeftDarwNumText"), "(2/3)");
}

}  // namespace
}  // namespace kestrow
