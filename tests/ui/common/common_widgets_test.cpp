/*
 * Checks the flying reward icons, the rolling number, the typewriter and the shake in a game
 * launched to the hall. Flights write their callbacks into mNotes, so the tests can compare order
 * and number, while the other effects are components attached to a bare node. The waits fall
 * either midway or well past the end of an effect, so a change of its timing shows up here.
 */
#include <gmock/gmock.h>

#include "core/config/app_const.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "data/items/player_base_proxy.h"
#include "data/save/player_kv_proxy.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "support/game/phone_test.h"
#include "ui/common/fly_effect.h"
#include "ui/common/widgets/number_roll.h"
#include "ui/common/widgets/shake_transform.h"
#include "ui/common/widgets/word_out_put.h"

namespace kestrow {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class CommonWidgetsTest : public PhoneTest {
 protected:
  CommonWidgetsTest() { LaunchToHall(); }

  void FlyGold(const Decimal& count) {
    FlyEffect::Fly(AppConst::GoldId, {.count = count,
                                      .callback = [this] { mNotes.emplace_back("landed"); },
                                      .release = [this] { mNotes.emplace_back("released"); }});
  }

  // The node lies on the Tip layer, where the lookups by name can find it. Its Text is added first
  // because the widgets under test write into it.
  static Ref<Node> NewLabel() {
    const Ref<Node> node = Node::Create("Label", PanelManager::Instance().Layer(ViewLayer::Tip));
    node->AddComponent<Text>();
    return node;
  }

  std::vector<std::string> mNotes;
};

TEST_F(CommonWidgetsTest, AFlightHasAtMostTwentyIconsAndEndsOnceWhateverItsAmount) {
  // The icons follow the amount, rounded up and capped at 20: 3 gives 3, 35 gives 20 and 2.5 gives
  // 3.
  const std::pair<Decimal, int> cases[] = {{3, 3}, {35, 20}, {Decimal(5) / 2, 3}};
  for (const auto& [amount, icons] : cases) {
    mNotes.clear();
    FlyGold(amount);
    Drive().Wait(1);
    EXPECT_THAT(UiSystem::FindVisible("Fly"), SizeIs(icons));
    EXPECT_THAT(mNotes, IsEmpty());
    Drive().Wait(1.2f);
    EXPECT_THAT(mNotes, ElementsAre("released", "landed"));
    EXPECT_THAT(UiSystem::FindVisible("Fly"), IsEmpty());
  }
}

TEST_F(CommonWidgetsTest, EveryFlightEndsWhenThePoolRunsDry) {
  // Twelve flights of 20 ask for 240 icons at once. Each flight still owes its two notes, 24 in
  // all, even if it gets fewer icons than it wanted.
  for (int i = 0; i < 12; ++i) FlyGold(20);
  Drive().Wait(3);
  EXPECT_THAT(mNotes, SizeIs(24));
}

TEST_F(CommonWidgetsTest, IconsGoBackToThePoolWhenTheirWindowIsHiddenBeforeTheyLand) {
  const Ref<Node> window = Node::Create("Window", PanelManager::Instance().Layer(ViewLayer::Tip));
  // Icons lost in one round would be missing in later ones. After 240 requested icons the last
  // flight can show its three only if the hidden window gave them back.
  for (int round = 0; round < 12; ++round) {
    FlyEffect::Fly(AppConst::GoldId, {.count = 20, .parent = window});
    Drive().Wait(0.6f);
    window->SetActive(false);
    Drive().Wait(1.5f);
    EXPECT_EQ(window->ChildCount(), 0) << "round " << round;
    window->SetActive(true);
  }
  FlyGold(3);
  Drive().Wait(0.5f);
  EXPECT_THAT(UiSystem::FindVisible("Fly"), SizeIs(3));
}

TEST_F(CommonWidgetsTest, ClearingReleasesWhatWasHeldBackAndRunsNothingElse) {
  const PlayerBaseProxy& player = *DB().PlayerBaseProxy;
  // The last argument holds the amount back from display, so Gold() still reads 0 after 40 were
  // added.
  LogicUtil::AddItem(AppConst::GoldId, 40, "test", true);
  LogicUtil::AddItem(AppConst::DiamondId, 7, "test", true);
  FlyGold(20);
  Drive().Wait(0.1f);
  EXPECT_EQ(player.Gold(), 0);
  // Clearing has to release the diamonds too, although no flight was started for them. The
  // flight's release runs, but its landing callback must stay away even after three more seconds.
  FlyEffect::ClearFlying();
  Drive().Wait(0.2f);
  EXPECT_THAT(UiSystem::FindVisible("Fly"), IsEmpty());
  EXPECT_EQ(player.Gold(), 40);
  EXPECT_EQ(player.Diamond(), 7u);
  Drive().Wait(3);
  EXPECT_THAT(mNotes, ElementsAre("released"));
}

TEST_F(CommonWidgetsTest, ARollingNumberEndsOnTheAmountThatWasAskedForLast) {
  const Ref<NumberRoll> roll = NewLabel()->AddComponent<NumberRoll>();
  roll->SetValue(9000);
  roll->ToNumber(12000, 2);
  Drive().Wait(1);
  EXPECT_TRUE(roll->Value() > 9000 && roll->Value() < 12000);
  // The new target arrives halfway through the first roll and replaces it. The wait outlasts both,
  // so a leftover of the first would show as 12000 in place of 50.
  roll->ToNumber(50, 0.2f);
  Drive().Wait(2);
  EXPECT_EQ(TextOf("Label"), "50");
  EXPECT_EQ(roll->GetNode()->LocalScale(), kOne);

  roll->ToNumber(700, 1);
  Drive().Wait(0.5f);
  // Hiding the node cuts the roll short, and when it is shown again the label must already read
  // the target and not a number in between.
  for (const bool isActive : {false, true}) roll->GetNode()->SetActive(isActive);
  EXPECT_EQ(TextOf("Label"), "700");
}

TEST_F(CommonWidgetsTest, TheTypewriterWritesWholeCharactersAndCanBeSkipped) {
  const Ref<Node> label = NewLabel();
  label->GetComponent<Text>()->SetText("准备出发了");
  // The text is set before the writer is added, as the writer takes what it finds in the label.
  // After 2.5 seconds two of the five characters are out.
  const Ref<WordOutPut> writer = label->AddComponent<WordOutPut>();
  Drive().Wait(2.5f);
  EXPECT_EQ(TextOf("Label"), "准备");
  writer->OnFinish();
  Drive().Wait(2);
  EXPECT_EQ(TextOf("Label"), "准备出发了");
  // The stored length counts characters: 5, where the UTF-8 text has 15 bytes.
  EXPECT_EQ(DB().PlayerKVProxy->GetInt(KVKey::EachTalkingWordsLength), 5);
}

TEST_F(CommonWidgetsTest, AShakeEndsWhereItBeganEvenWhenItIsBegunAgainMidway) {
  const Ref<Node> node = Node::Create("Shaken");
  node->SetPosition({1, 2, 3});
  const Ref<ShakeTransformS> shake = node->AddComponent<ShakeTransformS>();
  // The second round begins while the node is displaced. If the shake took that position as its
  // home, the node would not return to 1, 2, 3.
  for (int i = 0; i < 2; ++i) {
    shake->Begin();
    Drive().Wait(0.1f);
    EXPECT_NE(node->Position(), Vec3(1, 2, 3));
  }
  Drive().Wait(0.3f);
  EXPECT_EQ(node->Position(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace kestrow
