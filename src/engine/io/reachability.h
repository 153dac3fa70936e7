#pragma once

namespace kestrow {

enum class Reachability { None, LocalNetwork, MobileData };

/// How the device could reach the internet, judged by its network interfaces alone.
Reachability CurrentReachability();

}  // namespace kestrow
