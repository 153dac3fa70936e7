/*
 * Turns a figure into a ragdoll with the same look and pose. BuildRagdoll sets up an instance of
 * the template, then copies the meshes, the items on the bones and the pose. CreateRagdoll gets
 * there after a load with a callback, TestRagdoll straight from its first frame. Nodes are matched
 * by path or by name, so the template has to use the figure's names.
 */
#include "battle/weapons/effects/ragdoll.h"

#include "battle/enemies/ai/ai_types.h"
#include "battle/session/actors/human.h"
#include "battle/session/game.h"
#include "battle/session/player/person_control.h"
#include "battle/weapons/utils.h"
#include "core/resources/obj_cache.h"
#include "engine/render/mesh_renderer.h"

namespace kestrow {
namespace {

constexpr float kLyingPelvisHeight = 0.3f;

/// Where the figure stands: the pilot of a plane or a boat does not sit at its origin.
Ref<Node> FootingOf(const Ref<Node>& target) {
  // A target without a Human, of a kind without a pilot, or without a "role" node stands for
  // itself.
  const Ref<Human> fighter = target->GetComponent<Human>();
  const Ref<Node> role = fighter && BodyKindOf(fighter->Type).hasPilot ? target->FindDescendant("role") : nullptr;
  return role ? role : target;
}

/// The node of the ragdoll that mirrors one of the figure; a rider's meshes lie deeper than the ragdoll's.
Ref<Node> PartFor(const Node& ragdoll, const Ref<Node>& source) {
  const Ref<Node> part = ragdoll.Find(Utils::GetPath(source));
  return part ? part : ragdoll.Find(source->Name());
}

void CopyMeshes(Node& figure, const Node& ragdoll) {
  for (const Ref<SkinnedRenderer>& source : figure.GetComponentsInChildren<SkinnedRenderer>()) {
    const Ref<Node> part = PartFor(ragdoll, source->GetNode());
    const Ref<SkinnedRenderer> skin = part ? part->GetComponent<SkinnedRenderer>() : nullptr;
    if (!skin) continue;
    part->SetActive(true);
    skin->mesh = source->mesh;
    skin->materials = source->materials;
    // A skinned mesh refers to its bones by index, so the ragdoll's bones have to be matched with
    // the source's list when the mesh is swapped.
    skin->bones = Utils::SortBones(skin->bones, source->bones);
  }
}

/// Copies what hangs on a bone: headgear or a weapon.
void CopyAttachment(const Node& figure, const Node& ragdoll, std::string_view bonePath) {
  // Cuts the path to its last name, "a/b/c" to "c", so that the bone is found at whatever depth it
  // lies in the figure; without a slash the whole string is used.
  const Ref<Node> bone = figure.FindDescendant(bonePath.substr(bonePath.rfind('/') + 1));
  const Ref<Node> holder = ragdoll.Find(bonePath);
  if (bone && holder && bone->ChildCount() > 0) bone->Child(0)->Clone(holder)->SetActive(true);
}

void CopyPose(Node& figure, const Node& ragdoll) {
  const Ref<Node> skeleton = figure.FindDescendant("Bip001");
  if (!skeleton) return;
  // Bones without a twin are passed over, and a ragdoll bone that the figure lacks keeps the
  // template's pose.
  skeleton->Walk([&](Node& bone) {
    if (const Ref<Node> twin = ragdoll.Find(Utils::GetPath(&bone))) {
      twin->SetLocalPose(bone.LocalPosition(), bone.LocalRotation(), bone.LocalScale());
    }
  });
}

Ref<Node> BuildRagdoll(const Template& source, const Ref<Node>& target) {
  const Ref<Node> footing = FootingOf(target);
  const Ref<Node> ragdoll = source.Instantiate(footing->Position(), footing->Rotation());
  ragdoll->SetLocalScale(target->LocalScale());
  CopyMeshes(*target, *ragdoll);
  for (const char* bone : {PersonControl::headPath, PersonControl::rightHandBone, PersonControl::backBone1}) {
    CopyAttachment(*target, *ragdoll, bone);
  }
  CopyPose(*target, *ragdoll);
  return ragdoll;
}

}  // namespace

KESTROW_COMPONENT(RigidBodyScript);
KESTROW_COMPONENT(TestRagdoll);
KESTROW_COMPONENT(MeshOrderBone);

void Utils::CreateRagdoll(Ref<Node> target, Delegate<void(Ref<Node>)> done, bool isSimple) {
  ObjCache::Load(isSimple ? "r:template/RigidBodySim" : "r:template/RigidBody", [=](std::shared_ptr<Template> source) {
    // The target may be gone by the time the template has loaded. In that case, or if the load
    // fails, `done` is not called.
    if (source && target) done(BuildRagdoll(*source, target));
  });
}

void RigidBodyScript::OnStart() { mPelvis = GetNode()->Find("Bip001/Bip001 Pelvis"); }

void RigidBodyScript::OnFrame() {
  // Runs again in every frame in which the pelvis is this low, not once at the moment of the fall.
  if (mPelvis && mPelvis->Position().y <= kLyingPelvisHeight) Utils::CheckBindGround(GetNode(), true);
}

void TestRagdoll::OnStart() {
  if (const auto source = Assets::Load<Template>("template/RigidBodySim")) BuildRagdoll(*source, GetNode());
  GetNode()->SetActive(false);
}

void MeshOrderBone::OnStart() { Utils::SortPartBones(GetNode()); }

}  // namespace kestrow
