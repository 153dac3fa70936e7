#include "battle/session/player/player_controller.h"

#include "core/events/event_manager.h"
#include "engine/ui/widget_fixture.h"

namespace kestrow {
namespace {

/// A button in the middle of the screen, and a controller that writes down its hold events: "+" for a hold begun, "~"
/// for each move of a hold, "-" for its end.
class PlayerControllerTest : public WidgetTest {
 protected:
  void SetUp() override {
    Build(R"(<button name="Fire" size="200"/>)");
    mController = Node::Create("controller")->AddComponent<PlayerController>();
    Events().Register(EventName::EVENT_C_IN_HOLD, [this] { mLog += '+'; });
    Events().Register(EventName::EVENT_C_IN_HOLD_MOVE, [this](Vec2) { mLog += '~'; });
    Events().Register(EventName::EVENT_C_OUT_HOLD, [this] { mLog += '-'; });
    ASSERT_TRUE(UiSystem::IsOverWidget(kOnButton));
    ASSERT_FALSE(UiSystem::IsOverWidget(kOffButton));
  }

  void TearDown() override { mController->GetNode()->Destroy(); }

  /// Presses at `from`, holds for a few frames, then moves on to each of `to`, a frame apart, and lets go.
  void Stroke(Vec2 from, std::initializer_list<Vec2> to) {
    Input::Press(from);
    RunFrames(3);
    for (const Vec2& point : to) {
      Input::Move(point);
      RunFrames();
    }
    Input::Release();
    RunFrames();
  }

  static constexpr Vec2 kOnButton{320, 600}, kOffButton{320, 1000}, kAlsoOff{300, 1000};
  Ref<PlayerController> mController;
  std::string mLog;
};

TEST_F(PlayerControllerTest, AHoldBegunOffTheButtonsFollowsTheFingerOverThemAndATouchOfAButtonHoldsNothing) {
  Stroke(kOffButton, {kAlsoOff, kOnButton, kOnButton, kOffButton});
  EXPECT_EQ(mLog, "+~~~~-") << "a hold follows each move of the finger, wherever it goes";
  EXPECT_FALSE(mController->InHold);

  mLog.clear();
  Stroke(kOnButton, {kOnButton});
  EXPECT_EQ(mLog, "");
  EXPECT_FALSE(mController->MouseDown) << "a finger on a button is not on the battle view";

  Stroke(kOffButton, {kAlsoOff});
  EXPECT_EQ(mLog, "+~-") << "the next touch off the buttons holds again, and follows once it moves";
}

}  // namespace
}  // namespace kestrow
