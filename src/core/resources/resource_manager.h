#pragma once

#include "core/singletons.h"
#include "engine/assets/template.h"

namespace kestrow {

/// Fetches single assets by their path in the resource folder: layouts, tables, icons. The engine caches them.
class ResourceManager : public SingleManger<ResourceManager> {
 public:
  /// Answers inside the call for a path that was asked for before, else in a later frame; null when there is no asset.
  template <class T = Template>
  void AsyncLoadResource(std::string_view path, std::type_identity_t<Delegate<void(std::shared_ptr<T>)>> complete) {
    Assets::LoadAsync<T>(path, std::move(complete));
  }

  template <class T = Template>
  std::shared_ptr<T> LoadResource(std::string_view path) {
    return Assets::Load<T>(path);
  }
};

}  // namespace kestrow
