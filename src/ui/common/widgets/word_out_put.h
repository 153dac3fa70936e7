#pragma once

#include <string>

#include "core/time/timer.h"
#include "engine/scene/component.h"

namespace kestrow {

/// Whenever it is enabled, writes the text of its node out again at `charsPerSecond`, on real time. The key/value entry
/// `EachTalkingWordsLength` is 0 while it writes, and the text's length in UTF-16 units afterwards.
class WordOutPut : public Component {
 public:
  void Describe(Fields& f) override;
  /// Skips to the end.
  void OnFinish();

 protected:
  void OnEnable() override;
  void OnDisable() override { OnFinish(); }

 private:
  void WriteNext();

  float mCharsPerSecond = 1;
  std::u32string mWords;
  size_t mCurrentPos = 0;
  Timer mTimer;
};

}  // namespace kestrow
