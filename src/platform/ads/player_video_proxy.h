#pragma once

#include <memory>
#include <vector>

#include "base/delegate.h"
#include "core/time/timer_manager.h"
#include "data/data_interface.h"
#include "platform/ads/video_type.h"

namespace kestrow {

/// Covers the screen while a video loads and plays.
class VideoCurtain {
 public:
  virtual ~VideoCurtain() = default;
  virtual void ShowBlock(Action shown) = 0;
  virtual void HideBlock() = 0;
};

/// The gate through which every reward video is played. It covers the screen, mutes the game and raises `VIDEO_BEGIN`
/// and `VIDEO_FINISH` around the video.
class PlayerVideoProxy : public DataInterface {
 public:
  using FailAction = Delegate<void(VideoResult)>;

  void Init() override {}
  void Uninit() override;

  /// Runs exactly one of `onSuccess` and `onFail` when the network answers, which may be much later or never.
  /// `onRelease` tells the caller that its button may be pressed again: it runs once, at the answer or after 10 real
  /// seconds, whichever is first. An answer that arrives after a relogin runs nothing.
  void ShowVideo(EVideoType placement, Action onSuccess, FailAction onFail = {}, Action onRelease = {},
                 bool isShowErrWin = true);

  static std::string GetErrorMsgKey(VideoResult result);

 private:
  struct Request;
  using RequestPtr = std::shared_ptr<Request>;

  void Begin(const RequestPtr& request);
  void OnNoAnswerInTime();
  void OnAnswer(const RequestPtr& request, VideoResult result);
  void OnReplaced(const RequestPtr& request);
  void Uncover();

  Timer mTimer;
  std::vector<RequestPtr> mOpenRequests;
};

}  // namespace kestrow
