/*
 * Keeps the player's place as a single stage id and answers from it which chapters are behind,
 * current or ahead. The id is read from the player record and written back by `Serialize`, while
 * the marks for the training, for the finished main line and for the last known chapter lie in the
 * key-value store. `Init` repairs the id and then compares it with the chapter table, so chapters
 * added since the last start are opened. The drop lists at the end pick the best equipment of a
 * chapter from the drop tables.
 */
#include "battle/progression/player_chapter_proxy.h"

#include <algorithm>

#include "base/seam.h"
#include "battle/progression/enemy_drop_util.h"
#include "core/events/event_manager.h"
#include "core/log.h"
#include "data/equipment/equip_rules.h"
#include "data/game_db.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "data/save/stored_text.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/item_rows.h"
#include "data/tables/stage_rows.h"

namespace kestrow {

KESTROW_PROXY(PlayerChapterProxy);

namespace {

constexpr int kMainLine = 1;
/// The last chapter of a record that does not say which it knew.
constexpr int kOldestLastChapter = 1010;

/// What is stored under `KVKey::IsPassAllEasyChapter`.
enum PassMark { kUndecided = 0, kNotAllPassed = 1, kAllPassed = 2 };

PlayerKVProxy& Store() { return *DB().PlayerKVProxy; }

void SetPassMark(PassMark mark) { Store().Set(KVKey::IsPassAllEasyChapter, std::to_string(mark)); }

/// A stored id that names no stage gives way to the nearest stage of the main line below it, or to the first.
int ReadStageId() {
  const int stored = PlayerRecord().StageId;
  if (Tables().CfgChapterStage.Has(stored)) return stored;
  ReportDamagedText("StageId", std::to_string(stored));
  int nearest = MakeStageId(AppConst::FirstChapterId, 1);
  for (const auto& [id, stage] : Tables().CfgChapterStage.Dic) {
    if (id < stored && !LogicUtil::IsSpecialChapter(stage.chapterId)) nearest = std::max(nearest, id);
  }
  return nearest;
}

}  // namespace

// Any line other than the main one counts as special, the training included.
bool LogicUtil::IsSpecialChapter(int chapterId) { return Tables().CfgChapter.At(chapterId).principalLine != kMainLine; }

void PlayerChapterProxy::Init() {
  Seam<ChapterProgress>::Connect(this);
  mEasyStageId = ReadStageId();
  for (const auto& [id, chapter] : Tables().CfgChapter.Dic) {
    if (!LogicUtil::IsSpecialChapter(id)) mEasyMaxChapter = std::max(mEasyMaxChapter, id);
  }
  // Both checks compare against `mEasyMaxChapter`, so the loop above has to be finished first.
  CheckIsHaveHigherChapter();
  CheckIsPassAllEasyChapter();
  // The training's end opens the first chapter, so a record beyond its first stage has been through the training, even
  // if the store has lost the mark.
  if (!IsCompleteTrainStage() && mEasyStageId > MakeStageId(AppConst::FirstChapterId, 1)) {
    Log::Warning("The record stands at stage {} without the training's mark; it is marked again", mEasyStageId);
    SetTrainStageComplete();
  }
}

void PlayerChapterProxy::Serialize() { PlayerRecord().StageId = mEasyStageId; }

bool PlayerChapterProxy::IsAtEndOf(int chapterId) const {
  const ChapterData* chapter = Tables().CfgChapter.Find(chapterId);
  return chapter && mEasyStageId == chapter->endStage;
}

// Opens chapters that the table has gained since the record last saw it. If the stored last
// chapter is 1010, the table now ends at 1012 and the player stands on the final stage of 1010,
// the chapters that 1010 unlocks are opened. If both are given, the later one decides where the
// progress stands. Storing the new maximum keeps this from happening again at the next start.
void PlayerChapterProxy::CheckIsHaveHigherChapter() {
  const int stored = Store().GetInt(KVKey::MaxEasyChapterId);
  const int formerLast = stored != 0 ? stored : kOldestLastChapter;
  if (formerLast < mEasyMaxChapter && EasyChapter() < mEasyMaxChapter && IsAtEndOf(formerLast)) {
    const ChapterData& chapter = Tables().CfgChapter.At(formerLast);
    for (const int added : {chapter.unlockNextChapter, chapter.unlockHighChapter}) {
      if (added > 0) UnlockChapter(added);
    }
  }
  Store().Set(KVKey::MaxEasyChapterId, std::to_string(mEasyMaxChapter));
}

void PlayerChapterProxy::CheckIsPassAllEasyChapter() {
  const int mark = Store().GetInt(KVKey::IsPassAllEasyChapter);
  // A mark of `kAllPassed` is tested again, so it falls back once the table has a later chapter.
  // `kNotAllPassed` is left alone, and only `SetPassAllEasyChapter` lifts it.
  if (mark == kUndecided || mark == kAllPassed) SetPassMark(IsAtEndOf(mEasyMaxChapter) ? kAllPassed : kNotAllPassed);
}

bool PlayerChapterProxy::IsEasyPassAllChapter() const {
  // The place alone does not prove a pass, since a run that fails on the last stage also moves the
  // progress there; the mark tells the two apart.
  return IsAtEndOf(mEasyMaxChapter) && Store().GetInt(KVKey::IsPassAllEasyChapter) == kAllPassed;
}

// For a chapter ahead the answer is -1, which lies below the stage ids, so callers that test for
// "reached" find nothing open.
int PlayerChapterProxy::GetStageIdByChapter(int chapterId) const {
  if (chapterId < EasyChapter()) return Tables().CfgChapter.At(chapterId).endStage;
  return chapterId == EasyChapter() ? mEasyStageId : -1;
}

bool PlayerChapterProxy::IsCompleteTrainStage() const { return Store().HasFlag(KVKey::IsCompleteTrainStage); }

void PlayerChapterProxy::ChangeStageId(int stageId) {
  mEasyStageId = stageId;
  Events().Trigger(EventName::EVENT_STAGE_CHANGE, EasyChapter());
}

// Puts the player on the chapter's first stage and marks the training as done, because whoever has
// a chapter opened is past it. It does not raise `EVENT_STAGE_CHANGE`; callers who need that
// follow up with `ChangeStageId`.
void PlayerChapterProxy::UnlockChapter(int chapterId) {
  mEasyStageId = MakeStageId(chapterId, 1);
  SetTrainStageComplete();
  Events().Trigger(EventName::EVENT_STAGE_UNLOCK);
}

void PlayerChapterProxy::SetPassAllEasyChapter() { SetPassMark(kAllPassed); }

void PlayerChapterProxy::SetTrainStageComplete() { Store().SetFlag(KVKey::IsCompleteTrainStage); }

std::array<int, 6> PlayerChapterProxy::GetChapterDropItemList(int chapterId) {
  // Pairs compare by quality first and by id only on a tie: quality 3 with id 205 beats quality 2
  // with id 310.
  const auto rank = [](int equipId) { return std::pair(LogicUtil::GetEquipQuality(equipId), equipId); };
  std::array<int, 6> best{};
  for (const auto& [bagId, bag] : Tables().CfgDropEquipment.Dic) {
    if (std::ranges::count(bag.chapterStage, chapterId) == 0) continue;
    for (const int equipId : EnemyDropUtil::GetDropBagItems({bagId})) {
      // Type 1 goes to place 0. A type of 0 wraps around to a huge number, which the bounds check
      // below turns away together with types above 6.
      const auto place = static_cast<size_t>(LogicUtil::GetEquipType(equipId)) - 1;
      if (place < best.size() && rank(equipId) > rank(best[place])) best[place] = equipId;
    }
  }
  return best;
}

std::vector<int> PlayerChapterProxy::GetChapterDropList(int chapterId) {
  const std::array<int, 6> best = GetChapterDropItemList(chapterId);
  std::vector<int> list(best.begin(), best.end());
  // Places without equipment hold 0 and are removed, so a position in this list no longer tells
  // the type.
  std::erase(list, 0);
  return list;
}

}  // namespace kestrow
