#pragma once

#include "data/guide/guide_overlay.h"

namespace kestrow {

// The tutorial as the equipment windows use it. Each call does nothing unless its step is the current one.

/// Makes the player tap `target`. The row that it is lifted out of keeps its shape meanwhile.
void ForceGuideStep(GuideType type, int step, Ref<Node> target, GuideHandRotation hand = GuideHandRotation::Auto);

/// The same for a target that may be missing or switched off. The step then counts as done, and so do those up to
/// `lastDependentStep`, which could not be reached without it. Answers whether that happened.
bool ForceOrPassGuideStep(GuideType type, int step, Ref<Node> target, int lastDependentStep,
                          GuideHandRotation hand = GuideHandRotation::Auto);

}  // namespace kestrow
