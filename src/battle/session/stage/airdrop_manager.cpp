/*
 * Listens to the stage countdown and clones crates from the scene onto free landing points,
 * explosive and skill crates in turn. `Init` must come before `Load`, which fills the skill pool
 * for the mode stored there and collects templates and landing points. Each placed crate holds its
 * landing point until `Crate::Remove` releases it. A skill crate that is shot open ends in
 * `PlayerPickSkill`, which draws from the pool.
 */
#include "battle/session/stage/airdrop_manager.h"

#include <algorithm>

#include "battle/session/game.h"
#include "battle/session/player/player.h"
#include "battle/session/stage_assets.h"
#include "battle/weapons/projectiles/exploder.h"
#include "core/events/event_manager.h"
#include "core/util/random_util.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

constexpr int kDropEvery = 5;
constexpr float kEffectLife = 2.f;
constexpr float kCrateLinger = 0.1f;

}  // namespace

void AirdropManager::Init(GamePlayMode mode) {
  mMode = mode;
  if (mode != GamePlayMode::ActivityYear) return;
  Events().Register(EventName::EVENT_GAME_PLAY_COUNT_DOWN_START, {this, &AirdropManager::OnStart});
  Events().Register(EventName::EVENT_GAME_PLAY_COUNT_DOWN_TIME, {this, &AirdropManager::OnTimer});
}

void AirdropManager::Load() {
  // Starts from an empty pool, since loading only appends to it.
  mSkillLib = {};
  mSkillLib.Load(mMode);
  for (const Ref<AirdropPoint>& crate : Scenes::FindAllOfType<AirdropPoint>()) {
    // The scene's own crates serve as templates and stay hidden; their clones are switched on when
    // placed.
    crate->GetNode()->SetActive(false);
    mTemplates[crate->Type].push_back(crate);
  }
  DestinationList = Scenes::FindAllOfType<AirdropDestination>();
}

void AirdropManager::Uninit() {
  Events().Unregister(EventName::EVENT_GAME_PLAY_COUNT_DOWN_START, {this, &AirdropManager::OnStart});
  Events().Unregister(EventName::EVENT_GAME_PLAY_COUNT_DOWN_TIME, {this, &AirdropManager::OnTimer});
  mTemplates.clear();
  DestinationList.clear();
}

void AirdropManager::OnTimer(int secondsLeft) {
  // From 60 seconds, drops fall due at 55, 50 and so on down to 5, but not at the start or at 0.
  if (secondsLeft == 0 || secondsLeft % kDropEvery != 0 || secondsLeft == mMaxTime) return;
  // The count rises even when nothing can be placed, so a failed drop still uses up its turn. The
  // first turn is explosive.
  ++mSpawnCount % 2 == 1 ? DropExploder() : DropSkill();
}

// Gives nothing when every landing point is taken or the scene has no template of this type.
std::optional<AirdropManager::Crate> AirdropManager::PlaceCrate(AirdropType type) {
  std::vector<Ref<AirdropDestination>> free = DestinationList;
  std::erase_if(free, [](const auto& destination) { return destination->Using; });
  if (free.empty() || mTemplates[type].empty()) return std::nullopt;
  const Ref<AirdropDestination> destination = RandomUtil::Pick(free);
  // Claimed at once, so that no later drop can choose the same place while this crate is there.
  destination->Using = true;
  destination->UsingType = type;
  const Node& place = *destination->GetNode();
  const Ref<Node> crate = RandomUtil::Pick(mTemplates[type])->GetNode()->Clone(place.Position(), place.Rotation());
  crate->SetActive(true);
  return Crate{crate->GetComponent<AirdropPoint>(), crate->GetComponentInChildren<Exploder>(), destination};
}

bool AirdropManager::Crate::Remove() const {
  // The enabled flag records whether the crate has been removed. Without it a late second call
  // could free a landing point that a newer crate has taken.
  if (!point->IsEnabled()) return false;
  point->SetEnabled(false);
  point->GetNode()->Destroy(kCrateLinger);
  destination->Using = false;
  return true;
}

void AirdropManager::DropExploder() {
  const auto holdsOne = [](const auto& place) { return place->Using && place->UsingType == AirdropType::Exploder; };
  // One explosive crate at a time.
  if (std::ranges::any_of(DestinationList, holdsOne)) return;
  const auto crate = PlaceCrate(AirdropType::Exploder);
  if (!crate) return;
  crate->exploder->SetCanBeShoot(false);
  PlayEffect("r:Effects/diaoluo/diaoluo_01", crate->point->GetNode()->Position(), kEffectLife);
  // The callbacks hold their own copy of the crate, since the local one is gone when they run.
  crate->point->Play([crate] {
    crate->exploder->SetCanBeShoot(true);
    crate->exploder->OnDead = [crate] { crate->Remove(); };
  });
}

void AirdropManager::DropSkill() {
  const auto crate = PlaceCrate(AirdropType::Skill);
  if (!crate) return;
  const auto vanish = [crate] {
    if (!crate->Remove()) return false;
    PlayEffect("r:Effects/enemyDie/humanEnemyDie01", crate->exploder->GetNode()->Child(0)->Position(), kEffectLife);
    return true;
  };
  const auto open = [this, vanish] {
    // Only the call that really removes the crate gives a skill, so a crate that has already
    // vanished gives none.
    if (vanish()) PlayerPickSkill();
  };
  crate->exploder->OnDead = {this, open};
  // A crate still unopened when `Play` calls back vanishes without giving a skill.
  crate->point->Play([vanish] { vanish(); });
}

void AirdropManager::PlayerPickSkill() {
  const auto skill = mSkillLib.RandomOne();
  if (!skill) return;
  if (Player* soldier = Game::Soldier()) soldier->AddSkillBuff(skill->BuffId);
  // Sent even when there is no soldier to receive the buff, but not when the pool is empty.
  Events().Trigger(EventName::EVENT_GAME_PLAY_AIR_DROP_SKILL, skill->SkillId);
}

}  // namespace kestrow
