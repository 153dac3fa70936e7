#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/component.h"

namespace kestrow {

class DrawList;

/// A component that cameras see while it is enabled and its node's layer is in their mask. A subclass that overrides
/// `OnEnable` or `OnDisable` calls the one here too.
class Drawable : public Component {
 public:
  /// Adds what the list's camera should show. Runs only in frames that are drawn, and changes no node.
  virtual void Draw(DrawList& list) = 0;

  /// Every enabled drawable, in the order of enabling.
  static const std::map<uint64_t, Ref<Drawable>>& Enabled();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t mTicket = 0;
};

}  // namespace kestrow
