#pragma once

#include "core/events/event_manager.h"
#include "core/windows/ui_behavior.h"
#include "data/equipment/equip_types.h"
#include "engine/ui/controls/toggle.h"

namespace kestrow {

/// Stands on the toggle of the bag tab `bagTab`, and lights its red tag while that tab has a new piece or a new skin
/// fragment, or while the piece worn in its slot can be strengthened.
class EquipToggleRedTag : public UIComponent {
 public:
  void Describe(Fields& f) override;

  EquipBagViewItemType m_Type = EquipBagViewItemType::None;
  Widget<Toggle> m_Toggle{this, ""};

 private:
  void OnEnable() override;
  void OnDisable() override { Events().Unregister(Handlers()); }
  EventTable Handlers();
  void CheckRed();

  Widget<Node> m_RedTag{this, "RedDot"};
};

}  // namespace kestrow
