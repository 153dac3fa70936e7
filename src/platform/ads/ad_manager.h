#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"
#include "platform/ads/video_type.h"

namespace kestrow {

struct NativeMessage;

struct AdSlotId {
  /// May be empty.
  std::string SlotId;
  AdMediaType MediaType = AdMediaType::RewardVideo;
};

/// How a load or a play ended. `Replaced`: a newer play on the same slot took this one's place.
enum class AdAnswer { Success, Error, WaitTimeOut, SdkNotInitSuccess, MediaTypeNotSupport, Replaced };

/// One ad network: the load and play state of its slots. Every action is answered at most once. Raises
/// `EVENT_ON_AD_BUTTON_CLICK` (placement), `EVENT_ON_AD_SHOW` and `EVENT_ON_AD_END` (closed normally).
class AdManager : public Tracked {
 public:
  using LoadAction = std::function<void(AdAnswer)>;
  using PlayAction = std::function<void(AdAnswer, float secondsShown)>;

  /// The network of that key, made on first request and inert until `Init`.
  static AdManager& Instance(const std::string& key);
  /// True while any network has an ad on the screen.
  static bool IsAnyAdShowing();

  explicit AdManager(std::string key) : mKey(std::move(key)) {}

  void Init(const std::vector<AdSlotId>& slots);
  bool IsEnable() const { return mIsEnabled; }
  /// The user id sent with later loads; ignored before `Init`.
  void SetUserId(std::string userId);

  /// Waits 5 real seconds at most; the load itself goes on after that.
  void Load(const std::string& slotId, LoadAction action);
  /// Loads first where it has to. An ad that is closed counts as watched.
  void Play(const std::string& slotId, PlayAction action);
  void PreloadVideo();
  void PlayVideo(EVideoType placement, PlayAction action);

 private:
  struct AdItem {
    /// Real time at which the running load began.
    std::optional<double> LoadBeginTime;
    bool IsLoaded = false;
    bool IsShowing = false;
    LoadAction LoadCallback;
    double LoadDeadline = 0;
    PlayAction PlayCallback;
    double ShowBeginTime = 0;
  };

  AdItem* GetItem(const std::string& slotId);
  bool PlayIfAvailable(const std::string& slotId);
  void Tick(float deltaTime);
  void OnMessage(const NativeMessage& message);
  static void OnLoadFinish(AdItem& item);
  static void OnShow(AdItem& item);
  static void OnError(AdItem& item, std::string_view error);
  static void AnswerLoad(AdItem& item, AdAnswer answer);
  static void EndPlay(AdItem& item, bool watched);

  std::string mKey;
  std::string mUserId;
  bool mIsEnabled = false;
  std::map<AdMediaType, std::string> mSlotIds;
  std::map<std::string, AdItem> mItems;
};

}  // namespace kestrow
