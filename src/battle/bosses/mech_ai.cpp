/*
 * Runs a walking boss whose type decides which pairs of mounts it carries. `CheckPos` picks a
 * mount and saves the fight state, and `OnVolleyOver` saves the find state again, so that moving
 * and firing take turns. Meanwhile `OnFrame` turns the cabin to the soldier and the legs to the
 * way it walks, each by itself. `mShield` is filled when the pilot is exposed and is held until
 * the collapse or the component's end destroys it.
 */
#include "battle/bosses/mech_ai.h"

#include <algorithm>

#include "battle/bosses/machine_parts.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_sounds.h"
#include "battle/session/game.h"
#include "battle/session/player/player.h"
#include "battle/weapons/battle_sounds.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

/// The values of "state" in the legs' controller.
constexpr int kStanding = 0, kWalking = 1;
constexpr float kLegTurnRate = 10;
constexpr float kCollapseTime = 1.3f;
constexpr float kWreckRadius = 0.1f;

EnemyAnimator AnimatorOf(const Ref<Node>& part) {
  return EnemyAnimator(part ? part->GetComponentInChildren<Animator>() : nullptr);
}

void DisableBoxes(const Ref<Node>& part) {
  if (!part) return;
  for (const auto& box : part->GetComponentsInChildren<BoxCollider>()) box->SetEnabled(false);
}

}  // namespace

struct AIRobotBase::Variant {
  std::string_view type;
  bool hasGuns, hasCannons, lobsGrenades;
};

const AIRobotBase::Variant& AIRobotBase::GetVariant() const {
  static constexpr Variant kVariants[] = {{"robotGatling", true, false, false},
                                          {"robotRPG", false, true, false},
                                          {"robotGrenade", false, true, true},
                                          {"robotKing", true, true, true}};
  // The last, which has everything, also stands for any other type.
  return *std::ranges::find(kVariants, std::end(kVariants) - 1, mType, &Variant::type);
}

void AIRobotBase::Init() {
  BossAI::Init();
  // The legs must be the first child and the cabin the second. With fewer than two children both
  // stay null, and `OnFrame` does nothing.
  if (GetNode()->ChildCount() >= 2) {
    mLegs = GetNode()->Child(0);
    mCabin = GetNode()->Child(1);
    if (const auto gait = mLegs->GetComponent<Animator>()) gait->OnEvent.Add(this, &AIRobotBase::Stomp);
  }
  if (mPilot) {
    mPilot->Advance(0);
    mPilot->SetEnabled(false);
  }
}

std::vector<BossAI::Mount> AIRobotBase::FindMounts() const {
  std::vector<Mount> mounts;
  const auto addPair = [&](std::initializer_list<const char*> names) {
    // The weapon follows the order of the pairs and not their kind: cannons fire weapon 1 on
    // "robotRPG", but 2 on "robotKing", where the guns were added first.
    const int weapon = mounts.empty() ? 1 : 2;
    for (const char* name : names) {
      const Ref<Node> part = GetNode()->FindDescendant(name);
      // A part that isn't found still gets an entry, with a null point and animator, so a user of
      // `point` has to check it.
      mounts.push_back(
          {name, part ? part->Find("fp") : nullptr, part ? part->Parent()->GetComponent<Animator>() : nullptr, weapon});
    }
  };
  if (GetVariant().hasGuns) addPair({"l_qiang_01", "r_qiang_01"});
  if (GetVariant().hasCannons) addPair({"l_pao_01", "r_pao_01"});
  return mounts;
}

bt::NodePtr AIRobotBase::CreateBehaviourTree() {
  using enum Interrupt;
  return Prioritize({Freeze, Death, Hurt}, bt::Selector(MoveCycle()));
}

void AIRobotBase::OnFrame() {
  // `Init` sets the legs and the cabin together, so the check of the cabin covers both.
  if (Game::IsPaused() || !mIsReady || IsDead() || !mCabin) return;
  if (Game::Soldier()) mCabin->SetRotation(LookRotation(Game::Soldier()->Position() - mEnemy->Position()));

  const Vec3 velocity = mEnemy->Agent() ? mEnemy->Agent()->Velocity() : kZero;
  EnemyAnimator legs = AnimatorOf(mLegs);
  legs.SetSpecialAni(velocity == kZero ? kStanding : kWalking);
  legs.SetPace(Length(velocity));
  // Standing legs keep their last heading, as a zero velocity has no direction. At a rate of 10, a
  // frame of 0.02 s turns them a fifth of the way.
  if (velocity != kZero)
    mLegs->SetRotation(Slerp(mLegs->Rotation(), LookRotation(velocity), Time::Delta() * kLegTurnRate));
}

void AIRobotBase::Stomp(const ClipEvent& footfall) {
  BattleSounds::Play(ESoundGroup::NPCFootstep, mEnemy->Position(), enemy_sound::kStomp);
  // The event's name doubles as the name of the dust node, so each footfall can raise its own
  // dust.
  if (const Ref<Node> dust = mLegs->FindDescendant(footfall.name)) ParticleSystem::PlayAll(*dust);
}

void AIRobotBase::MoveTo() {
  if (IsCanUseNav()) BossAI::MoveTo();
}

void AIRobotBase::CheckPos() {
  ChangeWeaponTrans();
  SetFireState(kReload);
  SaveState(kFight);
}

void AIRobotBase::Shoot() {
  if (!GetVariant().lobsGrenades) return BossAI::Shoot();
  // The exposure is tested first, because the mount in use may still be a cannon when the pilot
  // takes over. "l_pao_01" passes the name test, while "l_qiang_01" fails it and fires by view.
  const bool isCannon = !mIsCoreExposed && ActiveMount().part.find("_pao_") != std::string::npos;
  if (!isCannon) return FireByView();
  if (!mIsInFOV || !ActiveMount().point) return;

  // The offset must be read before `Alternate`, which can change the active mount; afterwards the
  // grenade could leave from the other side.
  const Vec3 offset = ActiveMount().point->Position() - mEnemy->Position() + kUp;
  Alternate();
  mEnemy->PersonThrow(offset, /*upSpeed=*/0, /*jumpNum=*/1);
}

// Unlike the base, it chooses no new mount here, as `CheckPos` does so before the next volley.
void AIRobotBase::OnVolleyOver() {
  SetFireState(kReload);
  SaveState(kFind);
}

void AIRobotBase::OnDestroy() {
  BossAI::OnDestroy();
  // Knocked off, the shield stands on its own in the scene, and goes with the machine it came from.
  if (mShield) mShield->Destroy();
}

void AIRobotBase::OnCoreExposed() {
  // The shield is stored before it is detached, since a search below this node would no longer
  // find it.
  mShield = GetNode()->FindDescendant("dunpai_01");
  if (!mShield) return;
  mShield->SetParent(nullptr);
  KnockOff(*mShield);
}

Routine AIRobotBase::Perish() {
  mEnemy->PlayDead(/*withEffect=*/true);
  AnimatorOf(mCabin).PlayDead();
  AnimatorOf(mLegs).PlayDead();
  // Only the legs' boxes go at once; the others stay on until the collapse is over.
  DisableBoxes(mLegs);
  // The agent stays on during the 1.3 s collapse, but takes up hardly any room.
  if (mEnemy->Agent()) mEnemy->Agent()->radius = kWreckRadius;
  DropPilot();
  co_await Seconds(kCollapseTime);

  MachineParts::Char(*GetNode());
  MachineParts::Show(GetNode(), "die", true);
  BattleSounds::PlayExplosion(mEnemy->Position());
  // A detached shield is no longer below this node, so the calls that work on the whole machine
  // miss it and it has to be removed separately.
  if (mShield) mShield->Destroy();
  DisableBoxes(GetNode());
  // The wreck leaves the crowd: where it fell on the way to the finish point, the soldier could never get past it.
  if (mEnemy->Agent()) mEnemy->Agent()->SetEnabled(false);
}

}  // namespace kestrow
