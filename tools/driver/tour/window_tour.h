#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kestrow {

class Driver;
struct DriverOptions;

/// Makes the run start from the record that the tour needs.
void PrepareWindowTour(DriverOptions& options);

/// Goes from the game's start through every window, each filled with a player's data, and calls `look` with the name of
/// each sight once it has come to rest. Answers the registered windows that it never showed: a new window needs a stop
/// in its feature's leg, in tour/legs.
std::vector<std::string> TourWindows(Driver& driver, const std::function<void(const std::string& sight)>& look);

}  // namespace kestrow
