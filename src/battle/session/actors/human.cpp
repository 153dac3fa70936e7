/*
 * Ends a fighter's sound on death and on destruction, and gives out its death notice.
 */
#include "battle/session/actors/human.h"

#include <utility>

#include "core/sound/sound_base.h"

namespace kestrow {

void Human::FreeSound() {
  // The member is emptied before `Free`, so a handler that runs on freeing finds it already null.
  if (const auto sound = std::exchange(SoundBase, nullptr)) sound->Free();
}

void Human::OnDead() {
  FreeSound();
  // Moving the subscribers out first means that a second call reaches none of them.
  std::exchange(eventOnDead, {})();
}

void Human::Destroy() {
  FreeSound();
  Actor::Destroy();
}

}  // namespace kestrow
