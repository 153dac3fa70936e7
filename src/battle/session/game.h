#pragma once

#include <functional>
#include <memory>

#include "base/delegate.h"

namespace kestrow {

class GameLevel;
class GamePlay;
class Player;
struct GameInitParam;

/// What a battle needs of the hall that it was started from.
class BattleHome {
 public:
  virtual ~BattleHome() = default;
  virtual void ShowHall(Action onShown) = 0;
  virtual void HideHall() = 0;
  /// Removes the reward icons that are still flying.
  virtual void ClearFlyingRewards() = 0;
};

/// The door to the battle: enters one, moves it from stage to stage, leaves it, and resumes an interrupted one.
class Game {
 public:
  /// Resumes the offered battle, or with false gives it up.
  using RestoreAnswer = std::function<void(bool go)>;
  using RestoreOffer = std::function<void(bool isCanRestore, int chapterId, int stepId, RestoreAnswer restore)>;

  /// Puts the battle on the frame ticker. Call once, at the start.
  static void Init();

  static GameLevel& Level();
  /// The running stage; null outside a battle.
  static GamePlay* Stage();
  /// The player's soldier; null until the first stage has made him.
  static Player* Soldier();
  /// The start parameters of the running battle; null outside one.
  static GameInitParam* CurGameParam();
  /// Both are false outside a battle.
  static bool IsPaused();
  static bool IsVehicleStage();
  /// The last battle was given up because a stage of it could not be loaded; the hall must not start it again unasked.
  static bool HasLoadFailed();

  /// Starts a battle with what the player is wearing now.
  static void LoadGameByChapterStep(int chapterId, int step, bool isSkipStage);
  static void LoadGame(std::shared_ptr<GameInitParam> param);
  /// Loads the next step behind the black mask. Ignored outside a battle and while a stage is loading.
  static void GotoNextStage();
  /// Reads the battle-in-progress file and lets `offer` decide, at once.
  static void RestoreGame(const RestoreOffer& offer);

  /// Stops the battle's music and destroys everything in it.
  static void ExitGame();
  /// Switches to the hall; the caller has run `ExitGame`.
  static void GotoHall(Action backHallAction = {});

  static void ClearAllGameData();
  static void ClearStageGameData();
};

}  // namespace kestrow
