#pragma once

#include "base/seam.h"
#include "core/config/dyn_config.h"
#include "support/game/held_curtain.h"
#include "support/game/noted_toasts.h"
#include "support/game/override.h"

namespace kestrow {

/// What a fixture whose proxies pay by video stands on, for as long as it lives: no pop-up ad comes between, a curtain
/// lets each video through at once or holds it, and the toasts are noted.
struct VideoStandIns {
  VideoStandIns() {
    Seam<VideoCurtain>::Connect(&curtain);
    Seam<CommonDialogs>::Connect(&dialogs);
  }
  ~VideoStandIns() {
    Seam<VideoCurtain>::Disconnect();
    Seam<CommonDialogs>::Disconnect();
  }
  VideoStandIns(const VideoStandIns&) = delete;
  VideoStandIns& operator=(const VideoStandIns&) = delete;

  Override<bool> noAds{DynConfigData::IsAdEnable(), false};
  HeldCurtain curtain;
  NotedToasts dialogs;
};

}  // namespace kestrow
