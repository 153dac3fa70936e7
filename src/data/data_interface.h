#pragma once

#include "base/ref.h"

namespace kestrow {

/// A proxy: the owner of one feature's share of the player record. `GameDB` makes a new one for every login.
class DataInterface : public Tracked {
 public:
  virtual ~DataInterface() = default;

  /// Reads the record and starts. May use only the proxies that `GameDB` lists before this one.
  virtual void Init() {}
  /// Unregisters handlers and stops timers.
  virtual void Uninit() {}
  /// The app has come back to the foreground.
  virtual void OnApplicationContinue() {}
  /// A save is about to begin: grants whatever the player is still owed.
  virtual void BeforeSave() {}
  /// Writes state that is kept in memory into the record. Runs before every save.
  virtual void Serialize() {}
};

}  // namespace kestrow
