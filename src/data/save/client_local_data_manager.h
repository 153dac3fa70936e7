#pragma once

#include "base/json/record.h"
#include "core/singletons.h"

namespace kestrow {

#define KESTROW_LOCAL_FIELDS(FIELD) FIELD(int, Language, 1)
/// Settings of this device. `Language` is 1 for Chinese, 2 for English and 3 for traditional Chinese.
struct PlayerLocalData {
  KESTROW_RECORD(PlayerLocalData, KESTROW_LOCAL_FIELDS)
};

/// Owns the device's settings, which are read before anything else.
class ClientLocalDataManager : public SingleManger<ClientLocalDataManager> {
 public:
  /// Loads the settings, or writes the defaults when there are no usable ones.
  void Init();
  void SaveClientData() const;

  PlayerLocalData LocalData;
};

}  // namespace kestrow
