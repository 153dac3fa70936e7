#pragma once

#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/math.h"

namespace kestrow {

class Node;

/// Loads a template into the battle's cache and hands `placed` a new copy of it: inside the call when it was loaded
/// already, never when it is missing. No copy is made once the owner of `placed` has died.
void SpawnTemplate(const std::string& address, Delegate<void(Ref<Node>)> placed);

/// Shows a copy of an effect at `position`, for `life` seconds.
void PlayEffect(const std::string& address, const Vec3& position, float life = 3.f);

/// A new copy of a template that is in the cache; none when it is not.
Ref<Node> InstantiateLoaded(const std::string& address, Ref<Node> parent = nullptr);

/// Loads the addresses into the battle's cache, then runs `done`.
void LoadForBattle(std::vector<std::string> addresses, Action done);

}  // namespace kestrow
