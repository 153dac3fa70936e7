#pragma once

namespace kestrow {

class Driver;

/// From the hall, by touch: wears each piece in the bag that is stronger than the worn one, and strengthens what is
/// worn as far as the player can pay. It stops early when a tutorial or a pop-up takes over, and then answers false.
bool ImproveGear(Driver& driver);

}  // namespace kestrow
