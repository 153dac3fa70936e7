/*
 * Walks the system's list of network interfaces and picks the best kind of connection among those
 * that are running, leaving out loopback.
 */
#include "engine/io/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <string_view>

namespace kestrow {

Reachability CurrentReachability() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return Reachability::None;
  Reachability best = Reachability::None;
  // A local network ends the search, while mobile data lets it go on: "wwan0" followed by "wlan0"
  // gives LocalNetwork.
  for (const ifaddrs* entry = interfaces; entry && best != Reachability::LocalNetwork; entry = entry->ifa_next) {
    if (!(entry->ifa_flags & IFF_RUNNING) || (entry->ifa_flags & IFF_LOOPBACK)) continue;
    const std::string_view name = entry->ifa_name;
    best = name.starts_with("ww") || name.starts_with("rmnet") ? Reachability::MobileData : Reachability::LocalNetwork;
  }
  freeifaddrs(interfaces);
  return best;
}

}  // namespace kestrow
