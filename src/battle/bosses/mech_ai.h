#pragma once

#include "battle/bosses/boss_ai.h"

namespace kestrow {

struct ClipEvent;

/// The walking boss. After each volley its legs carry it to another place, while its cabin stays turned to the
/// soldier. Its AI type says whether it has guns, cannons or both, and whether the cannons lob grenades.
///
/// The template's first child is the legs, and its second the cabin.
class AIRobotBase : public BossAI {
 public:
  AIRobotBase() : BossAI("IdletoAim", "AimtoIdle") {}

  void OnFrame() override;
  void OnDestroy() override;

 private:
  struct Variant;

  const Variant& GetVariant() const;

  void Init() override;
  std::vector<Mount> FindMounts() const override;
  bt::NodePtr CreateBehaviourTree() override;
  void MoveTo() override;
  void CheckPos() override;
  void Shoot() override;
  void OnVolleyOver() override;
  void OnCoreExposed() override;
  Routine Perish() override;

  /// Each event of the legs' clips is a footfall, and names the node that raises its dust.
  void Stomp(const ClipEvent& footfall);

  Ref<Node> mLegs;
  Ref<Node> mCabin;
  Ref<Node> mShield;
};

}  // namespace kestrow
