/*
 * Types a text out one character at a time. OnEnable takes the text from the widget, clears it and
 * starts a looped timer, whose ticks show a longer and longer beginning. The last tick and
 * OnDisable both end in OnFinish, which restores the whole text, so the next OnEnable does not
 * read a half-written one.
 */
#include "ui/common/widgets/word_out_put.h"

#include "base/text/text.h"
#include "core/time/timer_manager.h"
#include "data/game_db.h"
#include "data/save/player_kv_proxy.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"

namespace kestrow {
namespace {

void StoreWrittenLength(size_t length) {
  // A view may be destroyed after the player data has been dropped.
  if (const auto& store = GameDB::Instance().PlayerKVProxy) {
    store->Set(PlayerKVProxy::KVKey::EachTalkingWordsLength, std::to_string(length));
  }
}

}  // namespace

KESTROW_COMPONENT(WordOutPut);

void WordOutPut::Describe(Fields& f) { f("charsPerSecond", mCharsPerSecond); }

void WordOutPut::OnEnable() {
  const Ref<Text> text = GetComponent<Text>();
  // In UTF-32 each element is a whole code point, so no cut can split a multi-byte character.
  mWords = ToUtf32(text->GetText());
  text->SetText("");
  if (!mWords.empty()) {
    mTimer = TimerManager::Instance().Register(1 / mCharsPerSecond, {this, &WordOutPut::WriteNext},
                                               {.isLooped = true, .useRealTime = true, .owner = this});
  }
  StoreWrittenLength(0);
}

void WordOutPut::WriteNext() {
  // With three characters, the first two ticks show one and two of them, and the third finishes.
  if (++mCurrentPos >= mWords.size()) return OnFinish();
  GetComponent<Text>()->SetText(ToUtf8(mWords.substr(0, mCurrentPos)));
}

void WordOutPut::OnFinish() {
  mTimer.Cancel();
  mCurrentPos = 0;
  const std::string whole = ToUtf8(mWords);
  GetComponent<Text>()->SetText(whole);
  StoreWrittenLength(Utf16Length(whole));
}

}  // namespace kestrow
