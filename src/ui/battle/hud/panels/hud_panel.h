#pragma once

#include "core/events/event_manager.h"
#include "core/windows/ui_behavior.h"
#include "engine/ui/widgets.h"

namespace kestrow {

/// One concern of the battle screen. A panel lives as long as the screen's layout, so each battle starts with fresh
/// ones, and it listens to its events for as long as it is active.
class HudPanel : public UIComponent {
 protected:
  virtual EventTable Handlers() { return {}; }

  void OnEnable() override { Events().Register(mHandlers = Handlers()); }
  void OnDisable() override { Events().Unregister(mHandlers); }

  /// Switches a widget off and on, which starts its clip again.
  static void Replay(const WidgetSlot& widget) {
    widget.SetActive(false);
    widget.SetActive(true);
  }

 private:
  EventTable mHandlers;
};

}  // namespace kestrow
