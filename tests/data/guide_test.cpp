/*
 * Checks how PlayerGuideProxy moves through the tutorials, with a state written as the pair of
 * tutorial and step. A test sets a state, lets a restart, an event or a call act on it and
 * compares the state that results. The RecordingOverlay stands in for the screen and writes each
 * call into one text, into which the tests' callbacks also write, so a single comparison checks
 * both what happened and in which order.
 */
#include "base/seam.h"
#include "data/guide/player_guide_proxy.h"
#include "data/save/player_kv_proxy.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

using enum GuideType;
using State = std::pair<GuideType, int>;

struct RecordingOverlay : Tracked, GuideOverlay {
  void ShowGuide(GuideType, int, const std::vector<Ref<Node>>&, const GuideOptions&) override { calls += "show "; }
  void RestoreTarget(const std::vector<GuideTarget>&) override { calls += "restore "; }
  std::string calls;
};

class GuideTest : public PlayerDataTest {
 protected:
  GuideTest() { Seam<GuideOverlay>::Connect(&mOverlay); }

  static PlayerGuideProxy& Guide() { return *DB().PlayerGuideProxy; }
  static State Current() { return {Guide().CurGuideTypeNew(), Guide().CurGuideStepNew()}; }
  // Init picks the step to resume from, so the state has to be set before the proxy is shut down
  // and started again.
  static void StartFrom(State state) {
    Guide().SetCurrent(state.first, state.second);
    Guide().Uninit();
    Guide().Init();
  }

  RecordingOverlay mOverlay;
};

TEST_F(GuideTest, AnInterruptedTutorialResumesWhereItCanBeFollowed) {
  // The tutorial stays the same and only the step moves. It can go back, as from 12 to 10 in
  // Equip, or forward, as from 9 to 10 in Compose, or stay, as 3 does in OpenChest.
  const std::pair<State, int> cases[] = {{{Train, 7}, 1},     {{Equip, 3}, 1},    {{Equip, 4}, 2},
                                         {{Equip, 12}, 10},   {{Equip, 18}, 15},  {{Compose, 8}, 6},
                                         {{Compose, 9}, 10},  {{Material, 1}, 6}, {{Material, 4}, 1},
                                         {{OpenChest, 3}, 3}, {{Skin, 7}, 7}};
  for (const auto& [left, step] : cases) {
    StartFrom(left);
    EXPECT_EQ(Current(), State(left.first, step)) << left.second;
  }
}

TEST_F(GuideTest, ProgressStartsTheNextTutorialAtTheHall) {
  Grant(AppConst::ExpId, 400);
  // The experience alone starts this tutorial; no entry into the hall is needed.
  EXPECT_EQ(Current(), State(Equip, 1));
  // A tutorial gives way only when its last step and the needed chapter are both reached: {Equip,
  // 18} waits at 1001 and goes on at 1002, while {Equip, 7} stays even at 1002.
  const std::tuple<State, int, State> cases[] = {
      {{Equip, 18}, 1001, {Equip, 18}},       {{Equip, 18}, 1002, {Compose, 1}},
      {{Equip, 7}, 1002, {Equip, 7}},         {{Compose, 10}, 1002, {Compose, 10}},
      {{ThrowBoom, 2}, 1003, {OpenChest, 1}}, {{Material, 6}, 1003, {OpenChest, 1}},
      {{OpenChest, 4}, 1004, {FangZhi, 1}},   {{FangZhi, 5}, 1004, {Perks, 1}},
      {{NewTask, 4}, 1006, {Chip, 1}}};
  for (const auto& [before, chapter, after] : cases) {
    Guide().SetCurrent(before.first, before.second);
    mChapters.reached = chapter;
    Events().Trigger(EventName::EVENT_GAME_WILL_ENTER_HALL);
    EXPECT_EQ(Current(), after) << chapter;
  }
}

TEST_F(GuideTest, TheTasksButtonsMarkComesBackForAPlayerPastItsLesson) {
  const std::tuple<State, int, bool> cases[] = {
      {{Activity, 5}, 1005, false}, {{NewTask, 1}, 1005, false}, {{NewTask, 2}, 1005, false},
      {{NewTask, 3}, 1005, true},   {{NewTask, 4}, 1005, true},  {{NewTask, 1}, 1006, false},
      {{Chip, 3}, 1006, true},      {{Material, 6}, 1007, true}, {{ThrowBoom, 2}, 1006, true}};
  for (const auto& [state, chapter, isShown] : cases) {
    // Clears the mark left by the case before, which would otherwise make a false case fail.
    DB().PlayerKVProxy->Set(KVKey::IsShowUnlockTask, "");
    // The chapter has to be set before StartFrom, since the mark is decided by the chapter
    // together with the state.
    mChapters.reached = chapter;
    StartFrom(state);
    EXPECT_EQ(DB().PlayerKVProxy->HasFlag(KVKey::IsShowUnlockTask), isShown) << state.second << " " << chapter;
  }
}

TEST_F(GuideTest, AStepIsShownOnceAndItsOverlayGoesHoweverItEnds) {
  const GuideOptions options{.beginGuide = [&] { mOverlay.calls += "begin "; },
                             .endGuide = [&] { mOverlay.calls += "end "; }};
  // The refusals first: a step that isn't shown can't be completed, step 2 can't be shown while
  // step 1 is current, and a step already shown isn't shown again.
  EXPECT_FALSE(Guide().TryCompleteGuideStep(Train, 1));
  EXPECT_FALSE(Guide().TryActiveGuideStep(Train, 2, {}, options));
  EXPECT_TRUE(Guide().TryActiveGuideStep(Train, 1, {}, options));
  EXPECT_FALSE(Guide().TryActiveGuideStep(Train, 1, {}, options));
  EXPECT_TRUE(Guide().TryCompleteGuideStep(Train, 1, [&] { mOverlay.calls += "done "; }));
  // Takes the text and empties it, so the second half starts with a clean record.
  EXPECT_EQ(std::exchange(mOverlay.calls, ""), "begin show restore end done ");

  Guide().TryActiveGuideStep(Train, 2, {});
  // Jumping over a step and unlocking another tutorial both take the overlay away, just as
  // completing does.
  Guide().JumpGuideStep(Train, 2);
  Guide().TryActiveGuideStep(Train, 3, {});
  Guide().UnlockGuide(Equip);
  EXPECT_EQ(mOverlay.calls, "show restore show restore ");
  EXPECT_FALSE(Guide().IsInGuide());
}

TEST_F(GuideTest, TheSkinTutorialComesOnceAndOnlyWithItsSkins) {
  // One skin from the list is enough to start the tutorial, here the last one.
  const BaseItem skin{AppConst::SkinGuideRewards.back(), 1};
  Guide().TryUnlockSkinGuide({{AppConst::GoldId, 1}});
  EXPECT_TRUE(Guide().IsCurrentStep(Train, 1));
  Guide().TryUnlockSkinGuide({{AppConst::GoldId, 1}, skin});
  // Moves to step 2, so that a second start would be noticed: it would put the tutorial back to
  // step 1.
  Guide().JumpGuideStep(Skin, 1);
  Guide().TryUnlockSkinGuide({skin});
  EXPECT_TRUE(Guide().IsCurrentStep(Skin, 2));
}

TEST_F(GuideTest, NothingIsShownAfterASkipOrTheEarlierTutorial) {
  PlayerRecord().IsJumpGuide = true;
  EXPECT_TRUE(Guide().IsFinish());
  EXPECT_FALSE(Guide().TryActiveGuideStep(Train, 1, {}));
  // Takes the skip back, so that only the GuideStep of the earlier tutorial can hold the step back
  // in the last check.
  PlayerRecord().IsJumpGuide = false;
  PlayerRecord().GuideStep = 5;
  StartFrom({Train, 1});
  EXPECT_FALSE(Guide().TryActiveGuideStep(Train, 1, {}));
}

}  // namespace
}  // namespace kestrow
