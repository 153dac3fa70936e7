#pragma once

#include <string>

#include "data/chapter_progress.h"
#include "data/game_db.h"
#include "data/save/client_data_manager.h"
#include "data/tables/game_config_manager.h"
#include "support/engine/engine_test.h"

namespace kestrow {

/// Chapter progress that a test sets by hand.
struct FakeChapterProgress : Tracked, ChapterProgress {
  int EasyChapter() const override { return reached; }
  bool IsChapterComplete(int chapterId) const override { return chapterId < reached; }
  bool CheckChapterIsUnlock(int chapterId) const override { return chapterId <= reached; }

  int reached = 1001;
};

/// A test with the shipped tables and a new player's proxies, and no window.
class PlayerDataTest : public EngineTest {
 protected:
  PlayerDataTest() { StartGame(DefaultConfig()); }

  /// Starts a new engine, loads the tables and logs in.
  void StartGame(EngineConfig config);
  /// Drops the proxies without saving, reads the record's file, or makes a new record, and starts them again.
  void LogIn();
  /// Restarts the proxies on the record as it is in memory.
  void RestartProxies();

  /// Grants a piece and answers its uid.
  static int64_t GrantPiece(int equipId);
  static void Grant(int itemId, const Decimal& count);

  FakeChapterProgress mChapters;
};

}  // namespace kestrow
