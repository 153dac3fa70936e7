#pragma once

#include <functional>
#include <string_view>

#include "driver/autoplay/gunner.h"

namespace kestrow {

struct AutoplayHabits : GunnerHabits {
  bool takesRevives = true;
  bool improvesGear = true;
};

/// Plays by touch alone, from wherever the game is: answers dialogs, follows tutorials, fights, picks skills, and wears
/// and strengthens what it finds. It reads the game's state, and changes it only through input. Each goal throws
/// `DriveError` when it is not reached in a generous time.
class Autoplayer {
 public:
  explicit Autoplayer(Driver& driver, AutoplayHabits habits = {});

  /// Until a stage has begun.
  void PlayToBattle();
  /// Until the hall is shown, with the training done and nothing asking for attention.
  void PlayToHall();
  /// Until that chapter is passed and the hall is shown again.
  void PassChapter(int chapterId);
  /// Plays on, starting battles of the furthest chapter from the hall, until `goal` holds.
  void PlayUntil(const std::function<bool()>& goal, float seconds);

  /// How many battles it has started from the hall.
  int BattlesStarted() const { return mBattlesStarted; }

 private:
  void PlayOn();
  bool FollowTutorial();
  bool AnswerWindow();
  void PickSkill();
  void PlayHall();
  bool IsAtRestInHall() const;
  /// Taps the first of these widgets that can be touched, after a moment's thought.
  bool TapAny(std::initializer_list<std::string_view> names);
  void Tap(Ref<Node> widget);

  Driver& mDriver;
  AutoplayHabits mHabits;
  Gunner mGunner;
  int mBattlesStarted = 0;
  bool mIsGearChecked = false;
};

}  // namespace kestrow
