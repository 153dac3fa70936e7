#pragma once

#include <string>

namespace kestrow {

/// The device, as far as a new player record depends on it.
class DeviceIdentity {
 public:
  virtual ~DeviceIdentity() = default;

  virtual std::string GetDeviceId() = 0;
};

}  // namespace kestrow
