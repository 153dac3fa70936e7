/*
 * Listens for kills and shows one of five tips, chosen from the kind of hurt and the rank of the
 * enemy.
 */
#include "battle/session/actors/hurt_types.h"
#include "ui/battle/hud/panels/hud_panel.h"

namespace kestrow {
namespace {

/// Flashes a tip for every kill, which says how it was made.
class BattleKillTip : public HudPanel {
  EventTable Handlers() override { return {{EventName::EVENT_KILL_ENEMY, {this, &BattleKillTip::OnKill}}}; }

  void OnKill(Ref<Node>, int, EBehurtType hurt, EnemyType enemy) {
    if (enemy == EnemyType::GiftBox) return;
    // All go off first, so at most one shows, and a second kill of the same kind switches its tip
    // off and on again.
    for (const auto* tip : {&putongKill, &baotouKill, &bossKill, &ranshaoKill, &fushiKill}) tip->SetActive(false);
    if (const Widget<Node>* tip = TipFor(hurt, enemy)) tip->SetActive(true);
  }

  // Rank comes before hurt: a boss killed by a head shot gives `bossKill`, not `baotouKill`. A
  // null result leaves every tip off, including the one from the kill before.
  const Widget<Node>* TipFor(EBehurtType hurt, EnemyType enemy) const {
    if (enemy == EnemyType::Boss) return &bossKill;
    switch (hurt) {
      case EBehurtType::head: return &baotouKill;
      case EBehurtType::poison: return &fushiKill;
      case EBehurtType::burn: return &ranshaoKill;
      case EBehurtType::suicide: return nullptr;
      default: return &putongKill;
    }
  }

  Widget<Node> putongKill{this, "putongKill"};
  Widget<Node> baotouKill{this, "baotouKill"};
  Widget<Node> bossKill{this, "bossKill"};
  Widget<Node> ranshaoKill{this, "ranshaoKill"};
  Widget<Node> fushiKill{this, "fushiKill"};
};

}  // namespace

KESTROW_COMPONENT(BattleKillTip);

}  // namespace kestrow
