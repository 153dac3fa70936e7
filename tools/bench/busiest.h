#pragma once

namespace kestrow {

/// Plays every stage of every chapter with the autoplayer's gunner and prints, for each, the heaviest frame it drew
/// (triangles and draw calls of the main pass) and the second of the fight it came at; last, the heaviest of all.
/// With several shares, plays only every `shares`th stage from the `share`th on, so that the shares can run side by
/// side. Returns whether every stage could be played.
bool FindBusiest(int share = 0, int shares = 1);

}  // namespace kestrow
