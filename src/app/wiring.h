#pragma once

namespace kestrow {

/// Connects every seam: each role that a lower folder calls, to the class of a higher folder that plays it. It makes no
/// manager and needs no window, so a test may call it alone. The chapter proxy, the battle window and the tutorial's
/// overlay play their roles themselves, and connect when they start.
void ConnectSeams();

/// Lets go of every role that `ConnectSeams` connected. Their players reach into the windows of the game that has just
/// ended, so a later game in the same process must not find them.
void DisconnectSeams();

}  // namespace kestrow
