#include "core/log.h"
#include "core/windows/ui_window.h"
#include "engine/ui/controls/button.h"

namespace kestrow {

struct ObstructTouchBhvr : UIBehavior {
  Widget<Button> BgButton{this, "BgButton"};
};

/// Swallows every touch from `EVENT_SHOW_OBSTRUCT_TOUCH` to `EVENT_HIDE_OBSTRUCT_TOUCH`. The events are not counted,
/// and have no effect until the window has been shown once, on entering the hall.
class ObstructTouchWin : public Window<ObstructTouchBhvr> {
  std::string UIPath() const override { return "Builds/message/ObstructTouch"; }
  void Hide() override { OnlyHide(); }

  EventTable ListenEvents() override {
    return {{EventName::EVENT_SHOW_OBSTRUCT_TOUCH, [this] { Show(); }},
            {EventName::EVENT_HIDE_OBSTRUCT_TOUCH, [this] { Hide(); }}};
  }

  void OnSetBehavior() override {
    mUIRes()->BgButton->OnClick.Add([] { Log::Debug("Click the ObstructTouch"); });
  }
};

KESTROW_COMPONENT(ObstructTouchBhvr);
KESTROW_WINDOW(ObstructTouchWin, ObstructTouch);

}  // namespace kestrow
