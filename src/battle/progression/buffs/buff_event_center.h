#pragma once

#include "core/events/event_manager.h"

namespace kestrow {

class BuffContainer;

#define KESTROW_EVENT(name) inline constexpr std::string_view name = #name

/// What the battle tells the buffs' conditions. A `source` is 0 for the soldier and 1 for the drone; a `change` is the
/// four ints (before, maximum, after, maximum).
namespace BuffEvent {
KESTROW_EVENT(EVENT_KILL);                 // source, the victim's node
KESTROW_EVENT(EVENT_SHOOT);                // source, whether it hit, whether it hit a head, enemies killed
KESTROW_EVENT(EVENT_HP_CHANGED);           // change
KESTROW_EVENT(EVENT_AMMO_CHANGED);         // change
KESTROW_EVENT(EVENT_TARGET_HP_CHANGED);    // change
KESTROW_EVENT(EVENT_SHELTER_HP_CHAGNGED);  // change
KESTROW_EVENT(EVENT_ENTER_EXIT_SHELTER);   // whether he is in cover
KESTROW_EVENT(EVENT_BE_HIT);
KESTROW_EVENT(EVENT_AIM_TARGET_BEGIN);
KESTROW_EVENT(EVENT_AIM_TARGET_END);
KESTROW_EVENT(EVENT_CHANGE_WEAPON);
KESTROW_EVENT(EVENT_RELOAD_AMMO);
KESTROW_EVENT(EVENT_CAUSE_CRITICAL_DAMAGE);
KESTROW_EVENT(EVENT_CHAGNGE_SHELTER);
KESTROW_EVENT(EVENT_SHELTER_BE_BROKEN);
KESTROW_EVENT(EVENT_ENTER_NEW_STAGE);
KESTROW_EVENT(EVENT_FINISH_STAGE);
KESTROW_EVENT(EVENT_PLAYER_DEAD);
KESTROW_EVENT(EVENT_PLAYER_REVIVE);
KESTROW_EVENT(EVENT_SPAWN_ENEMY);
KESTROW_EVENT(EVENT_ENTER_SHOOT_STATE);
KESTROW_EVENT(EVENT_EXIT_SHOOT_STATE);
KESTROW_EVENT(EVENT_SLOT_MACHINE_RANDOM_SKILL);
KESTROW_EVENT(EVENT_THROW_GRENADE);
KESTROW_EVENT(EVENT_CRIT_HIT);
inline constexpr std::string_view EVENT_STATE_BATTLE_FINISH = "EVENT_STATE_BATTLE_BEGIN";
}  // namespace BuffEvent

/// What buffs ask of the soldier. A `share` is a float, where 1 is the whole.
namespace EffectEvent {
KESTROW_EVENT(EVENT_CARTRIDGE_CAPACITY_CHANGED);
KESTROW_EVENT(EVENT_MAX_HP_CHANGED);
KESTROW_EVENT(EVENT_ADD_HP_BY_PERCENT);             // AddHpType, share
KESTROW_EVENT(EVENT_ADD_HP_BY_VALUE);               // AddHpType, HP
KESTROW_EVENT(EVENT_REVIVE_AND_ADD_HP_BY_PERCENT);  // share
KESTROW_EVENT(EVENT_ADD_SHELTER_POINT);             // points
KESTROW_EVENT(EVENT_ADD_SHELTER_POINT_PERCENT);     // share
KESTROW_EVENT(EVENT_TRIGGER_INVINCIBLE_1);          // seconds, seconds of cooldown
}  // namespace EffectEvent

#undef KESTROW_EVENT

/// The buffs' own event channel. A buff event reaches the conditions of the registered containers first and the plain
/// listeners after. Unlike the global dispatcher it takes no snapshot: a listener added during a raise hears it too.
class BuffEventCenter {
 public:
  static void Register(BuffContainer& container);
  static void Unregister(BuffContainer& container);

  static void Register(std::string_view name, EventFunc func);
  static void Unregister(std::string_view name, const EventFunc& func);

  static void RegisterEffect(std::string_view name, EventFunc func);
  static void RegisterEffect(const EventTable& table);
  static void UnregisterEffect(std::string_view name, const EventFunc& func);
  static void UnregisterEffect(const EventTable& table);

  template <class... Args>
  static void Trigger(std::string_view name, const Args&... args) {
    const std::array<EventArg, sizeof...(Args)> packed = {EventArg(args)...};
    Dispatch(name, EventArgs(packed));
  }

  template <class... Args>
  static void TriggerEffect(std::string_view name, const Args&... args) {
    const std::array<EventArg, sizeof...(Args)> packed = {EventArg(args)...};
    DispatchEffect(name, EventArgs(packed));
  }

 private:
  static void Dispatch(std::string_view name, const EventArgs& args);
  static void DispatchEffect(std::string_view name, const EventArgs& args);
};

}  // namespace kestrow
