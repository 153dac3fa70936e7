/*
 * Starts tutorial steps on a given node, and skips the steps whose node cannot be shown.
 */
#include "ui/hall/equip_tab/equip_guide.h"

#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "engine/scene/node.h"
#include "engine/ui/layout/layout_group.h"

namespace kestrow {

void ForceGuideStep(GuideType type, int step, Ref<Node> target, GuideHandRotation hand) {
  GuideOptions options{.handRotation = hand};
  // The layout group would close the gap once the target is lifted out, so it is off during the
  // step. One that was already off is left alone, as the end of the step would otherwise switch it
  // on.
  if (const Ref<LayoutGroup> group = target->Parent()->GetComponent<LayoutGroup>(); group && group->IsEnabled()) {
    options.beginGuide = {group, [group] { group->SetEnabled(false); }};
    options.endGuide = {group, [group] { group->SetEnabled(true); }};
  }
  DB().PlayerGuideProxy->TryActiveGuideStep(type, step, {target}, options);
}

bool ForceOrPassGuideStep(GuideType type, int step, Ref<Node> target, int lastDependentStep, GuideHandRotation hand) {
  PlayerGuideProxy& guide = *DB().PlayerGuideProxy;
  if (!guide.IsCurrentStep(type, step) || guide.IsInGuide()) return false;
  if (target && target->IsActiveInTree()) {
    ForceGuideStep(type, step, target, hand);
    return false;
  }
  // Both ends are included: step 6 with a last dependent step of 8 passes 6, 7 and 8.
  for (int passed = step; passed <= lastDependentStep; ++passed) guide.JumpGuideStep(type, passed);
  return true;
}

}  // namespace kestrow
