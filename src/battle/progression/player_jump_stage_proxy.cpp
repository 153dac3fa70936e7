/*
 * Works out from which later stage a chapter can be entered and settles the price of doing so. The
 * chapter's stage rows give the candidates, the best stage reached narrows them to one, and the
 * day's count has to be under its limit. DoJumpStage looks at neither the offer nor the limit, so
 * a caller asks CheckIsCanJumpStage first.
 */
#include "battle/progression/player_jump_stage_proxy.h"

#include "battle/progression/player_chapter_proxy.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "data/game_db.h"
#include "data/save/client_data_manager.h"
#include "data/save/kv_key.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"
#include "platform/ads/player_video_proxy.h"

namespace kestrow {

KESTROW_PROXY(PlayerJumpStageProxy);

namespace {

constexpr int kSavePoint = 1;

}  // namespace

void PlayerJumpStageProxy::Init() { CheckJumpStageTime(); }

DailyCount PlayerJumpStageProxy::Day() {
  return {DayRule::LocalDate, PlayerRecord().LastJumpStageRefreshTime, PlayerRecord().DailyJumpStageNum};
}

void PlayerJumpStageProxy::CheckJumpStageTime() { Day().Refresh(); }

void PlayerJumpStageProxy::ResetJumpStageTime() { Day().Reset(); }

int PlayerJumpStageProxy::DailyJumpStageNum() const { return PlayerRecord().DailyJumpStageNum; }

// The limit itself is already too many: with a limit of 3, counts 0 to 2 pass and 3 does not.
bool PlayerJumpStageProxy::CheckHaveJumpTimes() const {
  return PlayerRecord().DailyJumpStageNum < AppConst::MaxDailyJumpStageNum;
}

std::vector<int> PlayerJumpStageProxy::GetChapterJumpPointList(int chapterId) {
  std::vector<int> points;
  const ChapterData* chapter = Tables().CfgChapter.Find(chapterId);
  if (!chapter) return points;
  // The end stage is included, and the rising walk gives the order that GetChapterJumpStage
  // depends on.
  for (int stageId = chapter->startStage; stageId <= chapter->endStage; ++stageId) {
    const ChapterStageData* stage = Tables().CfgChapterStage.Find(stageId);
    if (stage && stage->skipPoint > 0) points.push_back(stageId);
  }
  return points;
}

int PlayerJumpStageProxy::GetChapterJumpStage(int chapterId) {
  // A locked chapter gives -1 here, so no point matches and the result stays 0. With points 10, 20
  // and 30 and 25 reached, the loop takes 10, then 20, and ends with 20.
  const int reached = DB().PlayerChapterProxy->GetStageIdByChapter(chapterId);
  int offered = 0;
  for (const int stageId : GetChapterJumpPointList(chapterId)) {
    if (stageId <= reached) offered = stageId;
  }
  return offered;
}

bool PlayerJumpStageProxy::CheckIsCanJumpStage(int chapterId) const {
  return CheckHaveJumpTimes() && GetChapterJumpStage(chapterId) > 0;
}

bool PlayerJumpStageProxy::CheckIsFirstJumpStage() { return !DB().PlayerKVProxy->HasFlag(KVKey::IsShowFirstJumpStage); }

void PlayerJumpStageProxy::SetFirstJumpStageKv() {
  if (CheckIsFirstJumpStage()) DB().PlayerKVProxy->SetFlag(KVKey::IsShowFirstJumpStage);
}

void PlayerJumpStageProxy::DoOnceJumpStage() { ++PlayerRecord().DailyJumpStageNum; }

void PlayerJumpStageProxy::DoJumpStage(int /*chapterId*/, Action cb) {
  Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);
  // The free skip still uses up one of the day's skips. The flag is set before `cb` runs, so a
  // further skip started from there already goes through the video.
  if (CheckIsFirstJumpStage()) {
    Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH);
    SetFirstJumpStageKv();
    DoOnceJumpStage();
    cb();
    return;
  }
  // The blocker goes when the gate frees the screen, which it also does when the network never answers.
  const Action release{this, [] { Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH); }};
  // `release` is handed over apart from the reward, because the blocker has to go even when
  // nothing was paid.
  DB().PlayerVideoProxy->ShowVideo(EVideoType::JumpStage,
                                   {this,
                                    [this, cb] {
                                      // A skip whose offer has gone is not taken, and so not counted.
                                      if (!cb) return;
                                      DoOnceJumpStage();
                                      cb();
                                    }},
                                   {}, release);
}

bool PlayerJumpStageProxy::CheckStageIdIsHaveSavePoint(int stageId) {
  const ChapterStageData* stage = Tables().CfgChapterStage.Find(stageId);
  // Stricter than the list of skip points, which takes any positive value.
  return stage && stage->skipPoint == kSavePoint;
}

}  // namespace kestrow
