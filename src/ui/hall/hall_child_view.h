#pragma once

#include "core/windows/ui_behavior.h"
#include "engine/scene/node.h"

namespace kestrow {

/// The hall's tabs. `Task` is the idle battle's.
enum class HallChildViewType { None, Equip, Chapter, Shop, Talent, Task };
KESTROW_ENUM_NAMES(HallChildViewType, None, Equip, Chapter, Shop, Talent, Task)

/// Base of the hall's tab views, each of which is the root of a layout that the hall includes. The hall initialises it
/// once, then shows and hides it; it also hides the tab when it hides itself. An override calls the base.
class HallChildView : public UIComponent {
 public:
  virtual HallChildViewType Type() const = 0;

  /// Leaves the tab hidden.
  void Initialize() override {
    UIComponent::Initialize();
    GetNode()->SetActive(false);
  }

  /// `isActiveGuideComplete`: the switch to this tab has completed a tutorial step.
  virtual void Show(bool /*isActiveGuideComplete*/, bool /*isByClickToggle*/) { GetNode()->SetActive(true); }
  virtual void Hide() { GetNode()->SetActive(false); }
};

}  // namespace kestrow
