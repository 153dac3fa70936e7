#pragma once

namespace kestrow {

/// How far the player has come on the main line of chapters, as the tutorial, the talents and the chip slots ask it.
class ChapterProgress {
 public:
  virtual ~ChapterProgress() = default;

  /// The chapter of the furthest stage.
  virtual int EasyChapter() const = 0;
  virtual bool IsChapterComplete(int chapterId) const = 0;
  virtual bool CheckChapterIsUnlock(int chapterId) const = 0;
};

}  // namespace kestrow
