/*
 * Seeded, repeatable draws, and separate bytes and seeds from OpenSSL. The draws all go through
 * `Next`, which advances the state, so the order of calls decides the results.
 */
#include "base/random.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace kestrow {

// SplitMix64: neighbouring seeds, such as clock readings, give unrelated draws.
uint64_t Random::Next() {
  uint64_t bits = mState += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as the distance between two ints can overflow an int.
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float Random::Range(float from, float to) {
  // Rounding could step past a bound, and `std::clamp` needs its bounds in order.
  return std::clamp(from + (to - from) * Value(), std::min(from, to), std::max(from, to));
}

// The top 24 bits fit a float exactly; dividing by their maximum makes 1 reachable.
float Random::Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

// 53 bits fill a double's precision; the largest draw is 1 - 2^-53.
double Random::NextDouble() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

std::string SecureRandomBytes(size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    throw std::runtime_error("The system has no secure random source");
  }
  return bytes;
}

uint64_t SecureRandomSeed() {
  uint64_t seed = 0;
  std::memcpy(&seed, SecureRandomBytes(sizeof seed).data(), sizeof seed);
  return seed;
}

}  // namespace kestrow
