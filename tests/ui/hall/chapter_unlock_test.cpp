/*
 * Checks how the hall behaves while a newly won chapter's card unlocks. SetUp plays the boss stage
 * to its end and stops in the hall with the touch blocker still up; one test lets the unlocking
 * finish and the other interrupts it.
 */
#include "battle/progression/player_battle_proxy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"

#include "support/game/battle_test.h"
#include "ui/hall/hall_win.h"

namespace kestrow {
namespace {

/// Back in the hall from the first chapter's boss, as the second chapter's card begins to unlock.
class ChapterUnlockTest : public BattleTest {
 protected:
  void SetUp() override {
    Enter(1001008, Unbeatable);
    DB().PlayerChapterProxy->ChangeStageId(1001008);
    PlayUntil([this] { return Drive().IsShown("HallWin"); });
    // The flag drops as the unlocking begins, so waiting for it lands in the middle of it.
    Await([] { return !DB().PlayerBattleProxy->IsNewUnlockChapter(1002); }, 5);
    ASSERT_TRUE(Drive().IsShown("ObstructTouchWin"));
  }
};

TEST_F(ChapterUnlockTest, TheHallIsReadyOnlyAfterTheCardHasOpened) {
  const EventCounter ready(EventName::EVENT_GAME_HALL_READY);
  Await([&] { return ready.count == 1; }, 3);
  EXPECT_TRUE(Drive().FindTouchable("BeginBattleButton") && Drive().FindTouchable("LeftButton"));
}

TEST_F(ChapterUnlockTest, HidingTheTabEarlyLowersTheTouchBlocker) {
  GetWindow<HallWin>()->Hide();
  EXPECT_FALSE(Drive().IsShown("ObstructTouchWin"));
}

}  // namespace
}  // namespace kestrow
