/*
 * Takes a video request from the curtain through the ad network to its answer. `ShowVideo` covers
 * the screen, `Begin` mutes the game and asks `AdTools`, and `OnAnswer` undoes both before it pays
 * out. The open list and the network's callbacks share each request, so one can be released by the
 * timer, or orphaned by `Uninit`, and still be recognised when its answer arrives.
 */
#include "platform/ads/player_video_proxy.h"

#include <array>
#include <utility>

#include "base/seam.h"
#include "core/events/event_manager.h"
#include "core/log.h"
#include "core/sound/sound_manager.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "engine/scene/time.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/ad_tools.h"
#include "platform/ads/player_pop_ads_proxy.h"

namespace kestrow {
namespace {

constexpr float kReleaseAfter = 10;

struct ResultText {
  const char* name;
  const char* toastKey;
};

// The result's number is the index, so the rows must keep the order of `VideoResult`. A value
// beyond the table makes `at` throw.
const ResultText& TextOf(VideoResult result) {
  static constexpr std::array<ResultText, 5> kTexts = {{
      {"Success", ""},
      {"NotSupport", "KEY_TIPS_2"},
      {"Error", "KEY_TIPS_3"},
      {"IsNotReady", "KEY_TIPS_37"},
      {"Frequency", ""},
  }};
  return kTexts.at(static_cast<size_t>(result));
}

// The timer can run out while a long ad is still playing, and the game must stay silent under it.
void RestoreSoundUnlessAdShows() {
  if (!AdManager::IsAnyAdShowing()) SoundManager::Instance().FinishWatchVideo();
}

}  // namespace

struct PlayerVideoProxy::Request {
  EVideoType placement;
  Action onSuccess;
  FailAction onFail;
  Action onRelease;
  bool isShowErrWin = true;
  double startTime = 0;
  /// The player data that it would have paid into is gone.
  bool isOrphan = false;

  void Release() {
    // Emptied before the call, so an answer after the timer's release does not run it again.
    if (const Action release = std::exchange(onRelease, {})) release();
  }
};

KESTROW_PROXY(PlayerVideoProxy);

void PlayerVideoProxy::Uninit() {
  if (mOpenRequests.empty()) return;
  // The network's callbacks still hold these requests; the mark is what stops them from paying
  // out.
  for (const RequestPtr& request : std::exchange(mOpenRequests, {})) request->isOrphan = true;
  RestoreSoundUnlessAdShows();
}

std::string PlayerVideoProxy::GetErrorMsgKey(VideoResult result) { return TextOf(result).toastKey; }

void PlayerVideoProxy::ShowVideo(EVideoType placement, Action onSuccess, FailAction onFail, Action onRelease,
                                 bool isShowErrWin) {
  Log::Info("播放广告开始: {}.", EVideoTypeUtil::ToDescription(placement));
  const auto request = std::make_shared<Request>(
      Request{placement, std::move(onSuccess), std::move(onFail), std::move(onRelease), isShowErrWin});
  Seam<VideoCurtain>::Get().ShowBlock({this, [this, request] { Begin(request); }});
}

void PlayerVideoProxy::Begin(const RequestPtr& request) {
  SoundManager::Instance().BeginWatchVideo();
  Events().Trigger(EventName::VIDEO_BEGIN);
  // A timer that is already running is kept, so `mTimer` holds the one handle that `Uncover` has
  // to cancel.
  if (!mTimer) {
    mTimer = TimerManager::Instance().Register(kReleaseAfter, {this, &PlayerVideoProxy::OnNoAnswerInTime},
                                               {.useRealTime = true});
  }
  request->startTime = Time::RealNowPrecise();
  // Must precede the call below, which answers before it returns when ads are switched off.
  // `OnAnswer` then already needs the start time, the list entry and the timer.
  mOpenRequests.push_back(request);
  AdTools::ShowVideo(
      request->placement,
      [this, request](VideoResult result) {
        if (request->isOrphan) return SoundManager::Instance().FinishWatchVideo();
        OnAnswer(request, result);
      },
      [this, request] {
        if (!request->isOrphan) OnReplaced(request);
      });
}

void PlayerVideoProxy::OnNoAnswerInTime() {
  Uncover();
  RestoreSoundUnlessAdShows();
  // Iterates over a copy, because a release may lead to changes in the list. The requests stay
  // open, so a late answer still counts.
  for (const RequestPtr& request : std::vector(mOpenRequests)) request->Release();
}

// Sound, curtain and timer are restored before the caller's callbacks run. A callback that starts
// the next video would otherwise have its new curtain taken away.
void PlayerVideoProxy::OnAnswer(const RequestPtr& request, VideoResult result) {
  std::erase(mOpenRequests, request);
  Log::Info("播放广告结束: {}, 耗时 {:.2f} 秒.", TextOf(result).name, Time::RealNowPrecise() - request->startTime);
  GameDB::Instance().PlayerPopAdsProxy->ClearPopAdsCount();
  SoundManager::Instance().FinishWatchVideo();
  Events().Trigger(EventName::VIDEO_FINISH);
  Uncover();
  request->Release();

  if (result == VideoResult::Success) {
    if (request->onSuccess) request->onSuccess();
    return;
  }
  if (request->isShowErrWin) UITools::ShowToastByKey(GetErrorMsgKey(result));
  if (request->onFail) request->onFail(result);
}

// Leaves sound, curtain and timer alone, since the newer request is using them. The caller sees an
// ordinary `Error`, but no toast appears.
void PlayerVideoProxy::OnReplaced(const RequestPtr& request) {
  std::erase(mOpenRequests, request);
  request->Release();
  if (request->onFail) request->onFail(VideoResult::Error);
}

void PlayerVideoProxy::Uncover() {
  // The handle is emptied even when the timer has already fired, so the next `Begin` registers a
  // new one.
  TimerManager::Instance().CancelTimer(std::exchange(mTimer, {}));
  Seam<VideoCurtain>::Get().HideBlock();
}

}  // namespace kestrow
