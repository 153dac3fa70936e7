/*
 * Plays at random by turning one roll for each act into a leave, a back, a drag or a tap, then
 * letting up to a dozen or so frames pass. All choices come from one generator, so adding or
 * reordering a draw changes everything that follows it.
 */
#include "driver/monkey.h"

#include "base/random.h"
#include "driver/driver.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"

namespace kestrow {
namespace {

constexpr float kAwayShare = 0.01f;
constexpr float kBackShare = 0.01f;
constexpr float kDragShare = 0.28f;
constexpr float kButtonShare = 0.35f;

class Monkey {
 public:
  // The frame number makes a monkey started later in the same run act differently.
  explicit Monkey(Driver& driver) : mDriver(driver) { mRandom.Seed(driver.GetOptions().seed * 7919 + Time::Frame()); }

  void Act() {
    float roll = mRandom.Value();
    // Each test takes its share off the roll, so what is left starts from 0 again. A roll of 0.5
    // ends as 0.5 - 0.01 - 0.01 - 0.28 = 0.2, below `kButtonShare`, and taps a button.
    if ((roll -= kAwayShare) < 0) {
      mDriver.Away(mRandom.Range(1.0f, 600.0f));
    } else if ((roll -= kBackShare) < 0) {
      mDriver.Back();
    } else if ((roll -= kDragShare) < 0) {
      Drag();
    } else {
      mDriver.Tap(roll < kButtonShare ? AnyButton() : AnyPoint());
    }
    for (int frames = mRandom.Range(0, 12); frames > 0; --frames) mDriver.Step();
  }

 private:
  Vec2 AnyPoint() { return Vec2{mRandom.Value(), mRandom.Value()} * (mDriver.ScreenSize() - 1.0f); }

  /// Blind touches seldom get deep into the windows, so some are aimed.
  Vec2 AnyButton() {
    std::vector<Ref<Button>> buttons = Scenes::FindAllOfType<Button>();
    while (!buttons.empty()) {
      const auto picked = buttons.begin() + mRandom.Range(0, static_cast<int>(buttons.size()));
      if (const auto point = mDriver.TouchPoint((*picked)->GetNode())) return *point;
      // Dropping the untouchable button makes the loop end, at the latest when none is left.
      buttons.erase(picked);
    }
    return AnyPoint();
  }

  void Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = Lerp(from, AnyPoint(), mRandom.Value());
    const int frames = mRandom.Range(2, 50);
    mDriver.Drag(from, to - from, frames);
  }

  Driver& mDriver;
  Random mRandom;
};

}  // namespace

void RunMonkey(Driver& driver, int count) {
  Monkey monkey(driver);
  for (int touch = 0; touch < count; ++touch) monkey.Act();
}

}  // namespace kestrow
