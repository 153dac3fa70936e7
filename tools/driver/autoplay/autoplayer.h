#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "driver/autoplay/gunner.h"

namespace kestrow {

struct AutoplayHabits : GunnerHabits {
  bool takesRevives = true;
  /// Between battles, runs the hall's chores: rewards, chests, the shop, talents and gear.
  bool visitsHall = true;
};

/// Never ducks, declines every revive, and goes from battle to battle.
constexpr AutoplayHabits kRecklessHabits{{.ducks = false}, /*takesRevives=*/false, /*visitsHall=*/false};

/// Plays by touch alone, from wherever the game is: answers dialogs, follows tutorials, fights, picks skills, and
/// between battles takes the hall's rewards, shops, learns talents, and wears and strengthens what it finds. It reads
/// the game's state, and changes it only through input. Each goal throws `DriveError` when it is not reached in a
/// generous time.
class Autoplayer {
 public:
  explicit Autoplayer(Driver& driver, AutoplayHabits habits = {});

  /// Until a stage has begun, leaving the hall's chores for the next visit.
  void PlayToBattle();
  /// Until the hall is shown, with the training done and nothing asking for attention.
  void PlayToHall();
  /// Until that chapter is passed and the hall is shown again.
  void PassChapter(int chapterId);
  /// Plays on for that long, and leaves the finger where it is.
  void PlayFor(float seconds);
  /// Plays on, starting battles of the furthest chapter from the hall, until `goal` holds.
  void PlayUntil(const std::function<bool()>& goal, float seconds);

  bool HasPassed(int chapterId) const;
  /// How many battles of the main line it has started from the hall.
  int BattlesStarted() const { return mBattlesStarted; }

 private:
  void PlayOn();
  /// Takes in the screen. Throws when it has been the same for minutes.
  void Look();
  bool FollowTutorial();
  bool AnswerWindow();
  void PickSkill();
  void PickOwedSkill();
  void PlayHall();
  /// Answers false once the hall's chores are done.
  bool DoChore();
  bool TryEventBattle();
  void StartFurthestChapter();
  bool IsShown(std::string_view window) const;
  bool IsAskedSomething() const;
  bool IsAtRestInHall() const;
  /// Lifts the finger, and lets the moment pass that a player needs to take in what he sees.
  void Think();
  /// Both tap the first that a finger can reach, and answer false when there is none.
  bool TapAny(std::span<const std::string_view> names);
  bool TapFirst(const std::vector<Ref<Node>>& widgets);

  Driver& mDriver;
  AutoplayHabits mHabits;
  Gunner mGunner;
  // What it saw at its last look.
  std::vector<std::string> mShown;
  int mStageId = 0;
  int64_t mChangedAtFrame;

  int mBattlesStarted = 0;
  bool mIsHurried = false;
  /// The count of battles after which it plays an event now and then.
  int mNextEventAt = 0;
  // The chore under way in the hall, and how often it has been taken up since the last battle.
  size_t mChore = 0;
  int mChoreTurns = 0;
  double mQuietSince;
};

}  // namespace kestrow
