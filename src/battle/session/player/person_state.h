#pragma once

namespace kestrow {

/// What the soldier's body is doing.
enum class PersonState {
  PersonInit,
  PersonStart,
  Walk2HidPos,
  Clip,  ///< Sliding into cover.
  Hide,
  OutFire,  ///< Rising to aim; he may fire already.
  InFire,   ///< Ducking.
  Fire,
  Throw,
  ChangeG,  ///< Changing weapons.
  Reload,
  GotoFinishPoint,
  GotoSlotMachine,
  Dead,
};

}  // namespace kestrow
