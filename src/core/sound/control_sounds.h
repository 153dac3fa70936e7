#pragma once

namespace kestrow {

/// From now on every button and toggle clicks when it is tapped. One that carries a `ButtonSound`, a `PlayButtonSound`
/// or a `ToggleSound` makes that sound instead.
void SoundEveryControl();

}  // namespace kestrow
