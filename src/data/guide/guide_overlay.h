#pragma once

#include <vector>

#include "base/delegate.h"
#include "base/math.h"
#include "base/ref.h"

namespace kestrow {

class Node;

/// The tutorials. The numbers are saved.
enum class GuideType {
  Train = 1,
  Equip = 2,
  Compose = 3,
  Perks = 4,
  FangZhi = 6,
  ThrowBoom = 7,
  Chapter1Dead = 8,
  GetStrong = 10,
  Activity = 11,
  Skin = 12,
  Chip = 13,
  Material = 14,
  ChipCompose = 15,
  NewTask = 16,
  OpenChest = 17,
};

enum class GuideHandRotation { Auto, BottomToTop, TopToBottom };

/// How a step is shown.
struct GuideOptions {
  /// Nothing but the targets can be touched.
  bool isForce = true;
  /// Runs before the step is shown.
  Action beginGuide;
  /// Runs when the step ends, however it ends, once its targets are back in place: undoes `beginGuide`.
  Action endGuide;
  GuideHandRotation handRotation = GuideHandRotation::Auto;
  bool isHideHand = false;
  Vec2 handOffset{0, 0};
  Action clickBgAction;
};

/// Where a highlighted widget belongs.
struct GuideTarget {
  Ref<Node> node;
  Ref<Node> parent;
  int siblingIndex = 0;

  static GuideTarget Remember(const Ref<Node>& node);
};

/// What puts a tutorial step on the screen.
class GuideOverlay {
 public:
  virtual ~GuideOverlay() = default;

  /// The first target, if there is one, carries the hand.
  virtual void ShowGuide(GuideType type, int step, const std::vector<Ref<Node>>& targets,
                         const GuideOptions& options) = 0;
  /// Puts the targets back and closes the overlay.
  virtual void RestoreTarget(const std::vector<GuideTarget>& targets) = 0;
};

}  // namespace kestrow
