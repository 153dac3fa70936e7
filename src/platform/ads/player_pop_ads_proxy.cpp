/*
 * Decides when a video is forced on the player, by two separate rules. Offers turned down raise a
 * counter, which `CheckPopAds` compares with the limit and which `PlayerVideoProxy` clears at each
 * answer it handles. A return to the game after a long absence shows a video directly, guarded by
 * a flag that the video events switch off and on.
 */
#include "platform/ads/player_pop_ads_proxy.h"

#include "base/seam.h"
#include "core/battle_status.h"
#include "core/config/app_const.h"
#include "core/log.h"
#include "core/time/coroutine_util.h"
#include "data/game_db.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/video_rows.h"
#include "platform/ads/player_video_proxy.h"

namespace kestrow {
namespace {

constexpr int kOff = -1;
constexpr float kForceDelay = 0.3f;
constexpr float kPauseDelay = 0.2f;

bool IsCounting() { return AppConst::MaxPopAdsNum != kOff; }

const IncentiveVideoData* RowOf(EPopAdsType offer) { return Tables().CfgIncentiveVideo.Find(static_cast<int>(offer)); }

}  // namespace

KESTROW_PROXY(PlayerPopAdsProxy);

// Registering and unregistering both build their table here, so the two cannot drift apart.
EventTable PlayerPopAdsProxy::Handlers() {
  using namespace EventName;
  return {
      {EVENT_FINISH_FIRST_CHAPTER_GUIDE, {this, &PlayerPopAdsProxy::OnGuideFinished}},
      {EVENT_OLDPLAYER_FINISH_FIRST_CHAPTER_GUIDE, {this, &PlayerPopAdsProxy::OnGuideFinished}},
      {VIDEO_BEGIN, {this, &PlayerPopAdsProxy::OnVideoBegin}},
      {VIDEO_FINISH, {this, &PlayerPopAdsProxy::OnVideoFinish}},
      {EVENT_CHECK_POP_AD_BY_APPLICATION_RESUME, {this, &PlayerPopAdsProxy::CheckPopAdsByResumeGame}},
  };
}

void PlayerPopAdsProxy::Init() {
  CheckGuideFinish(false);
  ClearPopAdsCount();
  Events().Register(Handlers());
  mIsCanPopAdsByResumeGame = true;
}

void PlayerPopAdsProxy::Uninit() {
  ClearPopAdsCount();
  Events().Unregister(Handlers());
}

// A stored value wins over `finished`. With nothing stored, true is taken and saved as "1", while
// false is taken but not saved, so a later call can still turn it on. Stored text other than "1"
// means false, even when `finished` is true.
void PlayerPopAdsProxy::CheckGuideFinish(bool finished) {
  PlayerKVProxy& store = *DB().PlayerKVProxy;
  const std::string stored = store.Get(PlayerKVProxy::KVKey::IsBeginPopAdsByFinishGuide);
  mIsFinishGuide = stored.empty() ? finished : stored == "1";
  if (stored.empty() && finished) store.Set(PlayerKVProxy::KVKey::IsBeginPopAdsByFinishGuide, "1");
}

void PlayerPopAdsProxy::ClearPopAdsCount() {
  if (!IsCounting()) return;
  Log::Info("未看广告计数值清除");
  mPopAdsCount = 0;
}

void PlayerPopAdsProxy::AddPopAdsCount(EPopAdsType offer) {
  if (!IsCounting()) return;
  Log::Info("准备增加广告数类型： {}", GetPopAdsTypeInfo(offer).Description);
  const IncentiveVideoData* row = RowOf(offer);
  // The increment sits inside the log call and so happens only when the condition holds: guide
  // finished, row found and `countlist` equal to 1.
  if (mIsFinishGuide && row && row->countlist == 1) Log::Info("未看广告计数值增加,当前总数: {}", ++mPopAdsCount);
}

// Does not reset the counter, so the answer stays true until something clears it. With a limit of
// 3, counts 0 to 2 give false and 3 gives true.
bool PlayerPopAdsProxy::CheckPopAds(EPopAdsType offer) const {
  if (!IsCounting()) return false;
  Log::Info("检查广告数类型： {}", GetPopAdsTypeInfo(offer).Description);
  if (!mIsFinishGuide || mPopAdsCount < AppConst::MaxPopAdsNum) return false;
  Log::Info("未看广告计数达到总数: {}", GetPopAdsTypeInfo(offer).Name);
  const IncentiveVideoData* row = RowOf(offer);
  // Separate from `countlist`: an offer may raise the counter without ever being forced itself.
  return row && row->showlist == 1;
}

void PlayerPopAdsProxy::CheckPopAdsCount(EPopAdsType offer, EVideoType video, Delegate<void(bool)> onResult,
                                         Delegate<void(VideoResult)> onFail) {
  const auto answer = [onResult](bool watched) {
    if (onResult) onResult(watched);
  };
  // Runs after this method has returned, hence the captures by value.
  CheckPopAdsCount(offer, [=] {
    DB().PlayerVideoProxy->ShowVideo(
        video, [=] { answer(true); }, onFail);
  });
  // At the limit the caller hears false now and, if the video succeeds, true later; false is
  // therefore not final.
  if (IsCounting() && mIsFinishGuide) answer(false);
}

void PlayerPopAdsProxy::CheckPopAdsCount(EPopAdsType offer, Action playOwnVideo) {
  if (CheckPopAds(offer)) CoroutineUtil::StartDelayExec(kForceDelay, std::move(playOwnVideo));
}

void PlayerPopAdsProxy::CheckPopAdsByResumeGame(double secondsAway) {
  if (AppConst::PopAdsByResumeGameTime == kOff || !mIsCanPopAdsByResumeGame) return;
  Log::Info("CheckPopAdsByResumeGame dTime is  {}", secondsAway);
  if (secondsAway < AppConst::PopAdsByResumeGameTime) return;

  const BattleStatus& battle = Seam<BattleStatus>::Get();
  if (!battle.IsInBattle() || battle.IsStagePaused()) return ShowVideoByResumeGame();
  // Nothing is shown between stages, and the flag stays set, so the next return can try again.
  if (battle.IsBetweenStages()) return;
  ShowVideoByResumeGame();
  CoroutineUtil::StartDelayExec(kPauseDelay, [] { Events().Trigger(EventName::EVENT_PAUSE_BATTLE_BY_POPAD); });
}

void PlayerPopAdsProxy::ShowVideoByResumeGame() {
  // Cleared here already, because `VIDEO_BEGIN` is raised only once the curtain calls back. A
  // second return in that gap must not ask for another video.
  mIsCanPopAdsByResumeGame = false;
  Log::Info("切后台强弹广告");
  DB().PlayerVideoProxy->ShowVideo(EVideoType::PopAd, {this, &PlayerPopAdsProxy::OnVideoFinish},
                                   {this, [this](VideoResult) { OnVideoFinish(); }});
}

}  // namespace kestrow
