#pragma once

#include <cstdint>
#include <string>

namespace kestrow {

/// A small random source that gives the same draws from the same seed on every platform.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : mState(seed) {}

  void Seed(uint64_t seed) { mState = seed; }
  uint64_t Next();

  /// From `min` up to, but not including, `max`. An empty range gives `min`.
  int Range(int min, int max);
  /// Between the two bounds, both included, in either order.
  float Range(float from, float to);
  /// From 0 to 1, both included.
  float Value();
  /// From 0 up to, but not including, 1.
  double NextDouble();

 private:
  uint64_t mState;
};

/// Bytes from the system's cryptographic source; throws when there is none.
std::string SecureRandomBytes(size_t count);
/// A seed from that source.
uint64_t SecureRandomSeed();

}  // namespace kestrow
