#pragma once

#include "base/delegate.h"
#include "base/random.h"

namespace kestrow {

class GameLevel;
class MiniGamePlay;

/// What a session of the idle battle starts with. Every caller passes zeros.
struct MiniGameInitParam {
  int ChapterId = 0;
  int StepId = 0;
};

/// The door to the idle battle, the automatic fight behind the hall's idle tab. One session at a time, in a registry
/// of its own that outlives the sessions, as does the speed factor that stands in for the time scale.
struct MiniGame {
  /// Puts the idle level on the ticker, which forgets its destroyed actors. Call once, at the start.
  static void Init();

  static GameLevel& Level();
  /// The running session; null when none.
  static MiniGamePlay* Session();
  static const MiniGameInitParam* CurGameParam();
  static float Speed();
  /// The idle battle's own draws, so that it leaves those of everything else as they would be without it. Seeded
  /// afresh with each session from the clock and the player.
  static Random& Draws();
  /// From 0 up to, but not including, `count`.
  static int DrawIndex(int count) { return Draws().Range(0, count); }

  /// Ends the session that runs, and starts a new one.
  static void LoadGame(MiniGameInitParam param);
  /// Ends the session and unloads its scene; `cb` runs once that is done, at once when no scene is loaded.
  static void ExitGame(Action cb = {});
  static void ClearAllGameData();
  /// Without a session it only sets the factor.
  static void SetSpeed(float speed);
};

}  // namespace kestrow
