#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kestrow {

/// One bit a layer. In XML: layer names separated by blanks, "*" for all, and "-Name" to leave one out.
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Only(int layer) { return {1u << layer}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);

  constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;
};

/// The 32 layers. A name gets the lowest free number on first use and keeps it for the whole process.
class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;    // "Default"
  static constexpr int kInterface = 5;  // "UI"

  static int Index(std::string_view name);
  static const std::string& Name(int layer);
};

}  // namespace kestrow
