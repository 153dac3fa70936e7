#pragma once

namespace kestrow {

class Driver;

/// From the hall, by touch: composes what can be composed, wears each piece in the bag that is better than the worn
/// one, strengthens what is worn as far as the player can pay, and returns to the chapter tab. It stops early when a
/// tutorial or a pop-up takes over, and then answers false.
bool ImproveGear(Driver& driver);
/// Whether there is something to compose, wear or strengthen.
bool HasGearToImprove();

}  // namespace kestrow
