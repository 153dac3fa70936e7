#pragma once

#include "base/delegate.h"
#include "core/events/event_manager.h"
#include "data/data_interface.h"
#include "platform/ads/video_type.h"

namespace kestrow {

/// Forces a video after too many offers were turned down (`AppConst::MaxPopAdsNum`) or after a long time away
/// (`AppConst::PopAdsByResumeGameTime`). Both rules are off while their constant is -1, which is the default.
class PlayerPopAdsProxy : public DataInterface {
 public:
  void Init() override;
  void Uninit() override;

  /// Counting and forcing begin when the first chapter's tutorial is over.
  bool IsFinishGuide() const { return mIsFinishGuide; }
  void CheckGuideFinish(bool finished);

  void ClearPopAdsCount();
  /// The player has turned this offer down.
  void AddPopAdsCount(EPopAdsType offer);
  /// Whether this offer is now to be forced.
  bool CheckPopAds(EPopAdsType offer) const;

  /// When the offer is to be forced, plays `video` shortly after and answers true once it was watched. Whenever the
  /// rule is in force, forced or not, `onResult` also gets false at once.
  void CheckPopAdsCount(EPopAdsType offer, EVideoType video, Delegate<void(bool)> onResult = {},
                        Delegate<void(VideoResult)> onFail = {});
  /// When the offer is to be forced, runs `playOwnVideo` shortly after.
  void CheckPopAdsCount(EPopAdsType offer, Action playOwnVideo = {});

 private:
  EventTable Handlers();
  void OnGuideFinished() { CheckGuideFinish(true); }
  void OnVideoBegin() { mIsCanPopAdsByResumeGame = false; }
  void OnVideoFinish() { mIsCanPopAdsByResumeGame = true; }
  void CheckPopAdsByResumeGame(double secondsAway);
  void ShowVideoByResumeGame();

  int mPopAdsCount = 0;
  bool mIsFinishGuide = false;
  bool mIsCanPopAdsByResumeGame = true;
};

}  // namespace kestrow
