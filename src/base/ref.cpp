#include "base/ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace kestrow {
namespace {

// Slot 0 never matches the default handle, so an empty Ref needs no test of its own.
constexpr uint32_t kFirstGeneration = 1;

struct Slots {
  std::vector<uint32_t> generations{kFirstGeneration};
  std::vector<uint32_t> free;
  uint64_t retired = 0;
};

// Never destroyed: static objects may be tracked, and they die in any order.
Slots& AllSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

const uint32_t* detail::gGenerations = &kFirstGeneration;

void detail::ThrowDeadRef(const char* what) {
  const std::string_view signature = what;
  const size_t type = signature.rfind("T = ");
  const std::string_view name =
      type == signature.npos ? signature : signature.substr(type + 4, signature.size() - type - 5);
  throw DeadRefError("use of a missing or destroyed " + std::string(name));
}

Tracked::Tracked() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    mHandle.slot = static_cast<uint32_t>(slots.generations.size());
    slots.generations.push_back(kFirstGeneration);
    detail::gGenerations = slots.generations.data();
  } else {
    mHandle.slot = slots.free.back();
    slots.free.pop_back();
  }
  mHandle.generation = slots.generations[mHandle.slot];
}

void Tracked::Retire() {
  if (IsRetired()) return;
  Slots& slots = AllSlots();
  ++slots.generations[mHandle.slot];
  slots.free.push_back(mHandle.slot);
  ++slots.retired;
}

uint64_t Tracked::RetiredCount() { return AllSlots().retired; }

size_t Tracked::LiveCount() { return AllSlots().generations.size() - 1 - AllSlots().free.size(); }

}  // namespace kestrow
