#pragma once

#include <memory>
#include <unordered_map>

namespace kestrow {

/// Keeps a `Value` for each shared `Source`, for as long as the source lives.
template <class Source, class Value>
class DeviceCache {
 public:
  /// `make` returns a `std::unique_ptr<Value>`; it is called when the source is new.
  template <class Make>
  Value& Get(const Source& source, Make make) {
    Entry& entry = mEntries[&source];
    if (entry.source.expired()) entry = {source.shared_from_this(), make()};
    return *entry.value;
  }

  /// Drops the values whose sources are gone.
  void Sweep() {
    std::erase_if(mEntries, [](const auto& entry) { return entry.second.source.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<const Source> source;
    std::unique_ptr<Value> value;
  };
  std::unordered_map<const Source*, Entry> mEntries;
};

}  // namespace kestrow
