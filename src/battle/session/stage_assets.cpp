/*
 * Loads templates into the GamePlay part of ObjCache and makes copies of what is held there.
 * Spawning goes in two steps: the address is loaded first, and the callback then looks the
 * template up again, so a missing one yields no copy.
 */
#include "battle/session/stage_assets.h"

#include "core/resources/obj_cache.h"
#include "engine/assets/template.h"

namespace kestrow {

void LoadForBattle(std::vector<std::string> addresses, Action done) {
  ObjCache::StartLoad(std::move(addresses), std::move(done), {}, ObjCache::CacheType::GamePlay);
}

Ref<Node> InstantiateLoaded(const std::string& address, Ref<Node> parent) {
  const auto loaded = ObjCache::GetObj<Template>(address);
  return loaded ? loaded->Instantiate(parent) : nullptr;
}

void SpawnTemplate(const std::string& address, Delegate<void(Ref<Node>)> placed) {
  LoadForBattle({address}, [address, placed] {
    // `placed` is tested before the copy is made, because a copy that nobody receives would stay
    // in the scene.
    if (const Ref<Node> copy = placed ? InstantiateLoaded(address) : nullptr) placed(copy);
  });
}

void PlayEffect(const std::string& address, const Vec3& position, float life) {
  LoadForBattle({address}, [=] {
    if (const auto effect = ObjCache::GetObj<Template>(address))
      effect->Instantiate(position, kNoRotation)->Destroy(life);
  });
}

}  // namespace kestrow
