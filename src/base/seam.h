#pragma once

#include <memory>
#include <utility>

#include "base/ref.h"

namespace kestrow {

/// The place where a lower folder finds the higher class that plays `Role` for it. `app/` connects the two.
///
///   if (BattleHud* hud = Seam<BattleHud>::Find()) hud->ShowReload();
///   Seam<ChapterProgress>::Get().BestStage();
template <class Role>
class Seam {
 public:
  /// Connects an object that is owned elsewhere. A `Tracked` one disconnects itself when it dies.
  static void Connect(Role* player) {
    mOwned.reset();
    Point(player);
  }

  /// Connects an adapter, and keeps it.
  static void Connect(std::unique_ptr<Role> player) {
    Point(player.get());
    mOwned = std::move(player);
  }

  static void Disconnect() { Connect(static_cast<Role*>(nullptr)); }

  /// Null while nothing is connected.
  static Role* Find() { return mHandle == Handle{} || mHandle.IsAlive() ? mPlayer : nullptr; }

  /// Throws while nothing is connected.
  static Role& Get() {
    if (!Find()) detail::ThrowDeadRef(__PRETTY_FUNCTION__);
    return *mPlayer;
  }

 private:
  static void Point(Role* player) {
    const auto* tracked = dynamic_cast<const Tracked*>(player);
    mPlayer = player;
    mHandle = tracked ? tracked->GetHandle() : Handle{};
  }

  static inline Role* mPlayer = nullptr;
  static inline Handle mHandle;
  static inline std::shared_ptr<Role> mOwned;
};

}  // namespace kestrow
