#pragma once

#include "core/windows/ui_behavior.h"
#include "engine/scene/node.h"

namespace kestrow {

/// The star row of an equipment card. The game shows no grades, so the row hides itself whenever it is shown.
class EquipStarView : public UIComponent {
 public:
  void UpdateData(int /*grades*/) { GetNode()->SetActive(false); }

 protected:
  void OnEnable() override { GetNode()->SetActive(false); }
};

/// The star row of the larger cards.
class EquipStarView2 : public EquipStarView {};

}  // namespace kestrow
