#pragma once

#include "core/windows/ui_behavior.h"

namespace kestrow {

/// One of the equipment tab's three panels: a set of worn slots, bag tabs and buttons. It takes touches only while it
/// is fully shown. Its states "open" and "close" end with the events `OnOpenFinish` and `OnCloseFinish`.
class HallEquipSwitchComponent : public UIComponent {
 public:
  /// Shows or hides it at once, and forgets a switch that was under way.
  void Reset(bool isShown);
  /// The action runs when the animation has ended.
  void Open(Action onOpened);
  void Close(Action onClosed);

 private:
  void Play(std::string_view state, Action onFinish);
  void OnMessage(const Message& message) override;

  Action mOnFinish;
};

}  // namespace kestrow
