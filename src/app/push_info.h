#pragma once

namespace kestrow {

/// Schedules the local notifications that invite the player back: on the coming slots at 8, 12, 15, 18 and 21
/// o'clock, for a sign-in that brings equipment, a free supply chest or free diamonds, whichever the slot will offer.
/// `ClearPushInfo` removes them again.
void PushInfo();

}  // namespace kestrow
