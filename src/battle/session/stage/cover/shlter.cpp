/*
 * Builds two chains of damage looks and swaps each look for the next when its points run out. Hits
 * on either half also drain the shared `CURRENTHP`. `BeShoot` reports each hit and each death
 * through the callbacks set in `OnCreate`, and the look without a `NextLevel` is the wreck that
 * ends the cover.
 */
#include "battle/session/stage/cover/shlter.h"

#include "base/rounding.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/weapons/utils.h"
#include "core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace kestrow {

KESTROW_COMPONENT(Shlter);

namespace {

struct Look {
  const char* name;
  /// Of the cover's points. The wreck has a single point of its own.
  float share;
};
constexpr std::array<Look, 4> kLooks{
    {{"shelter_100", 0.39f}, {"shelter_60", 0.29f}, {"shelter_30", 0.29f}, {"shelter_0", 0.f}}};
constexpr std::array<const char*, 2> kHalves{"01", "02"};

constexpr Color kHitTint{1.f, 0.65f, 0.62f, 1.f};
constexpr Color kScarredTint{0.74f, 0.74f, 0.74f, 1.f};
constexpr float kFlashTime = 0.3f;

void Tint(Node& look, const Color& color) {
  for (const auto& renderer : look.GetComponentsInChildren<ModelRenderer>()) {
    for (size_t i = 0; i < renderer->materials.size(); ++i) renderer->OwnMaterial(i).color = color;
  }
}

}  // namespace

void Shlter::OnCreate() {
  for (size_t half = 0; half < kHalves.size(); ++half) {
    const Ref<Node> side = GetNode()->Find(kHalves[half]);
    Ref<BeShoot> next;
    // Runs from wreck to intact, so the look that follows exists before it is linked. A missing
    // look is skipped and the chain closes over the gap.
    for (size_t i = kLooks.size(); side && i-- > 0;) {
      const Ref<Node> look = side->FindDescendant(kLooks[i].name);
      if (!look) continue;
      const Ref<BeShoot> piece = mHalves[half][i] = look->GetOrAddComponent<BeShoot>();
      piece->NextLevel = std::exchange(next, piece);
      piece->BeHitCB = {this, &Shlter::BeHitCB};
      piece->BeDestroy = {this, &Shlter::BeDestroy};
    }
  }
  // Comes after the pieces are found, because it sets their points too. Without a stage the cover
  // has 0.
  UpdateBlood(Game::Stage() ? Game::Stage()->GetMainSheterHpMaxPoint() : 0);
  Log::Info("掩体血量 blood {}", MAXHP);
}

void Shlter::UpdateBlood(int blood) {
  MAXHP = CURRENTHP = blood;
  for (const auto& half : mHalves) {
    for (size_t i = 0; i < half.size(); ++i) {
      // A cover of 1000 gives the looks of each half 390, 290, 290 and 1.
      const int points = kLooks[i].share > 0.f ? TruncToInt(static_cast<float>(blood) * kLooks[i].share) : 1;
      if (half[i]) half[i]->CurHp = half[i]->MaxHp = points;
    }
  }
}

void Shlter::Reinforce(int points) {
  if (const Ref<Node> plain = GetNode()->Find("plain")) plain->SetActive(false);
  if (const Ref<Node> armour = GetNode()->Find("reinforced")) armour->SetActive(true);
  // Must precede the loop, as it overwrites each look's points. Reinforcing 1000 by 1000 gives a
  // `MAXHP` of 2000 and a first look of 780 + 1000 = 1780.
  UpdateBlood(SaturatingAdd(MAXHP, points));
  for (const auto& half : mHalves) {
    for (const Ref<BeShoot>& look : half) {
      if (look) look->CurHp = look->MaxHp = SaturatingAdd(look->MaxHp, points);
    }
  }
}

void Shlter::BeHitCB(BeShoot& target, int hitNum) {
  // Can fall below 0, which still means no protection.
  CURRENTHP = SaturatingAdd(CURRENTHP, -hitNum);
  if (target.NextLevel) target.StartRoutine(Flash(&target));
}

Routine Shlter::Flash(Ref<BeShoot> target) {
  Tint(*target->GetNode(), kHitTint);
  co_await Seconds(kFlashTime);
  Tint(*target->GetNode(), kScarredTint);
}

void Shlter::BeDestroy(BeShoot& target) {
  // A dead piece that is hit again reports its death again; the active check keeps it from
  // repeating the swap.
  if (!target.NextLevel || !target.GetNode()->IsActive()) return;
  BeShoot& next = *target.NextLevel;
  target.GetNode()->SetActive(false);
  next.GetNode()->SetActive(true);
  // A hit of 0 costs nothing but makes the new look flash and then keep the scarred tint.
  BeHitCB(next, 0);
  if (next.NextLevel) return;

  // One wrecked half ends the cover, whatever the other has left.
  CURRENTHP = 0;
  if (next.GetNode()->ChildCount() == 0) return;
  for (const Ref<Node>& rubble : next.GetNode()->Child(0)->Children()) {
    rubble->SetParent(nullptr);
    Utils::CheckBindGround(rubble, true);
  }
}

}  // namespace kestrow
