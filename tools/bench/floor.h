#pragma once

namespace kestrow {

/// Hides whatever the game shows and puts up the yardstick in its place: a sunlit street of 20,000 triangles of
/// bevelled boxes and cylinders, with shadows, fog and edge smoothing, and no logic, interface or effects.
void BuildFloor();

}  // namespace kestrow
