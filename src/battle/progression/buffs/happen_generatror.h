#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace kestrow {

/// Rolls the chances of combat so that luck comes evenly: each miss makes the next roll of that name likelier, and a
/// success starts over. In the long run the share of successes is the nominal chance, taken in whole percent.
class HappenGeneratror : public Component {
 public:
  bool IsHappen(std::string_view name, float rate);

  /// What each roll adds to the running chance, for a nominal one of 1 to 100 percent.
  static float Increment(int percent);

 private:
  std::map<std::string, float, std::less<>> mChances;
};

}  // namespace kestrow
