/*
 * Registers the marker components of a stage and binds the data that some of them carry to field
 * names in Describe. Only the airdrop crate does more: it plays its fall and reports the end
 * through a callback.
 */
#include "battle/session/stage/scene_points.h"

#include "engine/anim/clip_player.h"
#include "engine/scene/fields.h"

namespace kestrow {

KESTROW_COMPONENT(PrefabLoader);
KESTROW_COMPONENT(MeshPoint);
KESTROW_COMPONENT(ShelterPoint);
KESTROW_COMPONENT(MainSpawnPoint);
KESTROW_COMPONENT(SlotMachinePoint);
KESTROW_COMPONENT(FinishPoint);
KESTROW_COMPONENT(ExploderPoint);
KESTROW_COMPONENT(LookAtPoint);
KESTROW_COMPONENT(AITargetPoint);
KESTROW_COMPONENT(SpawnPoint);
KESTROW_COMPONENT(AIStopPoint);
KESTROW_COMPONENT(PlatePoint);
KESTROW_COMPONENT(AirdropPoint);
KESTROW_COMPONENT(AirdropDestination);

void PrefabLoader::Describe(Fields& f) { f("TypeId", TypeId); }
void MeshPoint::Describe(Fields& f) { f("StopPointIdList", StopPointIdList); }
void SpawnPoint::Describe(Fields& f) { f("CreateType", CreateType); }
void AIStopPoint::Describe(Fields& f) { f("Id", Id); }
void PlatePoint::Describe(Fields& f) { f("Type", Type); }
void AirdropPoint::Describe(Fields& f) { f("Type", Type); }

void AirdropPoint::Play(Action onFinish) {
  constexpr const char* kFall = "Drop";
  const Ref<ClipPlayer> player = GetNode()->GetComponentInChildren<ClipPlayer>();
  const float length = player ? player->ClipLength(kFall) : 0.f;
  // The length stays 0 when the crate has no clip player, so this return also keeps the null
  // player from being used below.
  if (length <= 0.f) return onFinish();
  player->Play(kFall);
  // The end is timed by the length read above; the player itself reports nothing here.
  After(Seconds(length), std::move(onFinish));
}

}  // namespace kestrow
