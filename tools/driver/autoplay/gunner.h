#pragma once

#include <optional>
#include <string_view>

#include "base/random.h"
#include "engine/scene/node.h"

namespace kestrow {

class Driver;
class Player;

struct GunnerHabits {
  /// Takes cover after being hurt, and while there is nothing to shoot at.
  bool ducks = true;
  bool throwsGrenades = true;
};

/// The autoplayer's finger in a battle. It notices things late, turns the view at a hand's pace, and never aims quite
/// true. It reads the battle, and changes it only by touch.
class Gunner {
 public:
  Gunner(Driver& driver, GunnerHabits habits);

  /// Plays on for a frame, or for the few that a tap takes.
  void Play();
  void LiftFinger();

 private:
  void ChooseTarget();
  bool WantsCover(const Player& soldier);
  bool TryGrenade(const Player& soldier);
  bool TryLoadedWeapon(const Player& soldier);
  /// Lifts the aiming finger and taps that button of the battle's interface; false if it can't be touched.
  bool Press(std::string_view button);
  void Aim();

  Driver& mDriver;
  GunnerHabits mHabits;
  Random mRandom;
  std::optional<Vec2> mFinger;
  Ref<Node> mTarget;
  /// In degrees, drawn anew at each glance.
  Vec2 mAimError{0, 0};
  float mNextGlance = 0;
  float mReactsAt = 0;
  float mRisesAt = 0;
  float mNextGrenade = 0;
  float mNextSwitch = 0;
  float mHealthWhenRisen = 1;
};

}  // namespace kestrow
