/*
 * Shows elements on figures through pooled effects whose sub-effects are switched on and off by
 * index. An enemy's effect is spawned on its bone, bound to its body and then played by level
 * until its holder frees it. The soldier's flourish picks one sub-effect by type and takes its
 * lifetime from that sub-effect's particles. Both spawn calls do nothing while pooling is off.
 */
#include "battle/progression/buffs/element_effects.h"

#include "core/time/coroutine_util.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace kestrow {
namespace {

class EffectThunderbolt : public EffectFire {};
class EffectFreeze : public EffectFire {};
class EffectDark : public EffectFire {};

constexpr Quat kUnturned{1, 0, 0, 0};
constexpr float kUntilFreed = -1;
constexpr Vec3 kFlourishOffset{0, 0, 0.2f};
constexpr float kFallbackFlourishTime = 5;
constexpr float kGlowDelay = 3;

const char* TemplateOf(ElementType element) {
  switch (element) {
    case ElementType::Fire: return "Effects/buffFXs/FireBuff";
    case ElementType::Thunderbolt: return "Effects/buffFXs/LightningBuff";
    case ElementType::Freeze: return "Effects/buffFXs/IceBuff";
    default: return "Effects/buffFXs/DarkBuff";
  }
}

void MakeGlow(Node& figure) {
  // Inactive parts are included, so that one shown later glows too.
  for (const Ref<SkinnedRenderer>& part : figure.GetComponentsInChildren<SkinnedRenderer>(Search::InactiveToo)) {
    if (part->SharedMaterial()) part->OwnMaterial().rim = 1;
  }
}

}  // namespace

KESTROW_COMPONENT(EffectFire);
KESTROW_COMPONENT(EffectThunderbolt);
KESTROW_COMPONENT(EffectFreeze);
KESTROW_COMPONENT(EffectDark);
KESTROW_COMPONENT(PlayerElementEffect);

void EffectFire::Describe(Fields& f) { f("SubEffects", mSubEffects); }

void EffectFire::SetOwner(const Node& enemy) {
  const Ref<SkinnedRenderer> body = enemy.GetComponentInChildren<SkinnedRenderer>();
  for (const Ref<Node>& level : mSubEffects) {
    if (const auto particles = level->GetComponent<ParticleSystem>()) particles->EmitFrom(body);
  }
}

void EffectFire::Play(int lowest, int highest) {
  // An unknown level leaves the current picture as it is.
  if (highest < 1 || highest > std::ssize(mSubEffects)) return;
  for (int level = 1; const Ref<Node>& node : mSubEffects) {
    // Every node is set, not just the wanted ones, so going from level 1 to `PlayOnlyLevel(2)`
    // also hides level 1. Activation comes before playing, and only active nodes are played.
    node->SetActive(level >= lowest && level <= highest);
    if (node->IsActive()) ParticleSystem::PlayAll(*node);
    ++level;
  }
}

Ref<EffectFire> DebuffEffectCache::Spawn(const Node& enemy, ElementType element) {
  const Ref<Node> bone = enemy.FindDescendant("Bip001");
  if (!bone || !IsWorking()) return nullptr;
  const Ref<EffectFire> effect =
      EffectCache::Spawn(bone, Vec3(0.f), kUnturned, kUntilFreed, {Assets::Load<Template>(TemplateOf(element))});
  if (effect) effect->SetOwner(enemy);
  return effect;
}

void PlayerElementEffect::Describe(Fields& f) { f("SubEffects", mSubEffects); }

void PlayerElementEffect::Reset() {
  // `PlayByType` only switches nodes on, so without this a reused effect would still show its
  // previous type.
  for (const Ref<Node>& node : mSubEffects) node->SetActive(false);
}

float PlayerElementEffect::PlayByType(PlayerElementEffectType type) {
  const auto index = static_cast<size_t>(type);
  // A type without a sub-effect shows nothing, but still gets a finite time.
  if (index >= mSubEffects.size()) return kFallbackFlourishTime;
  mSubEffects[index]->SetActive(true);
  const auto particles = mSubEffects[index]->GetComponent<ParticleSystem>();
  return particles ? particles->Duration() : kFallbackFlourishTime;
}

void PlayerElementEffectCache::Spawn(Ref<Node> parent, PlayerElementEffectType type) {
  if (!parent || !IsWorking()) return;
  // The effect is spawned with no end of its own; this callback gives it one, equal to the playing
  // time.
  const auto play = [type](Ref<PlayerElementEffect> effect) { effect->LifeTime = effect->PlayByType(type); };
  SpawnFrom("r:Effects/buffFXs/ElementBuff", CacheObjTemplate::kUnlimited, parent, kFlourishOffset, kUnturned,
            kUntilFreed, play);
  if (type != PlayerElementEffectType::DiscipleI) return;
  // The glow belongs to the whole figure, so it starts from the bone's parent.
  const Ref<Node> figure = parent->Parent();
  CoroutineUtil::StartDelayExec(kGlowDelay, {figure, [figure] { MakeGlow(*figure); }});
}

}  // namespace kestrow
