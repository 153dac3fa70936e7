/*
 * Groups the skill table by chapter and decides whether the hall's red dot shows. Two stored
 * numbers drive the dot: the progress noted on the way back from a game, and the progress noted
 * when the player last looked at the pool. `NoteProgress` writes both, and `IsShowRedPoint`
 * compares them.
 */
#include "battle/progression/skills/player_skill_pool_proxy.h"

#include <set>

#include "battle/progression/player_chapter_proxy.h"
#include "core/events/event_manager.h"
#include "data/game_db.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/skill_rows.h"

namespace kestrow {

KESTROW_PROXY(PlayerSkillPoolProxy);

namespace {

// The current chapter counts as complete only once all are passed: at chapter 4 this gives 3, or 4
// after the last pass.
int LastCompleteChapter() {
  const PlayerChapterProxy& progress = *DB().PlayerChapterProxy;
  return progress.EasyChapter() - (progress.IsEasyPassAllChapter() ? 0 : 1);
}

void NoteProgress(std::string_view key) {
  // Stored before the event goes out, so that its listeners read the new number.
  DB().PlayerKVProxy->Set(key, std::to_string(LastCompleteChapter()));
  Events().Trigger(EventName::EVENT_SKILLPOOL_STATECHANGE);
}

}  // namespace

void PlayerSkillPoolProxy::Init() {
  Events().Register(EventName::EVENT_WILL_GO_TO_HALL_FROM_GAME, {this, &PlayerSkillPoolProxy::IsLockAllChapter});
}

void PlayerSkillPoolProxy::Uninit() {
  Events().Unregister(EventName::EVENT_WILL_GO_TO_HALL_FROM_GAME, {this, &PlayerSkillPoolProxy::IsLockAllChapter});
}

std::vector<int> PlayerSkillPoolProxy::GetTotalChapter() {
  std::set<int> chapters;
  for (const auto& [id, skill] : Tables().CfgSkill.Dic) chapters.insert(skill.chapter);
  return {chapters.begin(), chapters.end()};
}

std::vector<int> PlayerSkillPoolProxy::GetCurIds(int chapterId) {
  std::vector<int> ids;
  for (const auto& [id, skill] : Tables().CfgSkill.Dic) {
    if (skill.chapter == chapterId) ids.push_back(id);
  }
  return ids;
}

// With 3 chapters complete, chapter 4 is reached as well, though it is not yet passed.
bool PlayerSkillPoolProxy::IsReached(int chapterId) { return chapterId <= LastCompleteChapter() + 1; }

bool PlayerSkillPoolProxy::IsShowRedPoint() const {
  // A stored 0 shows the dot whatever was looked at; otherwise 3 noted against 2 seen shows it,
  // and 3 against 3 does not.
  const int complete = DB().PlayerKVProxy->GetInt(KVKey::SkillPoolLockChapter);
  return complete == 0 || DB().PlayerKVProxy->GetInt(KVKey::SkillPoolIsShowLockChapter) < complete;
}

void PlayerSkillPoolProxy::IsReadLockChapter() { NoteProgress(KVKey::SkillPoolIsShowLockChapter); }

void PlayerSkillPoolProxy::IsLockAllChapter() { NoteProgress(KVKey::SkillPoolLockChapter); }

}  // namespace kestrow
