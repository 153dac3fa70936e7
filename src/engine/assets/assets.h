#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/routine.h"

namespace kestrow {

class Template;

struct AssetFile {
  /// The address, as the content folder spells it: no extension.
  std::string path;
  /// With its dot.
  std::string extension;
  std::string bytes;
};

/// The base of all that `Assets` loads. A kind of asset adds
///
///   static constexpr std::string_view kExtensions[] = {".png"};
///   static std::shared_ptr<Texture> Load(const AssetFile& file);   // may throw
class Asset {
 public:
  virtual ~Asset() = default;

  /// Empty for one that was made at run time.
  const std::string& AssetPath() const { return mAssetPath; }

 private:
  friend class Assets;
  std::string mAssetPath;
};

struct TextAsset : Asset {
  static constexpr std::string_view kExtensions[] = {".json", ".txt", ".config"};
  static std::shared_ptr<TextAsset> Load(const AssetFile& file);

  std::string text;
};

/// The packaged content. An address is a path below the content folder, with no extension and in any letter case. It
/// is looked up in an index of that folder, so no address can lead out of it. What is loaded stays loaded.
class Assets {
 public:
  /// Loads inside the call. Null when there is no such asset; one that fails to load also logs an error.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    const auto make = [](const AssetFile& file) -> std::shared_ptr<Asset> { return T::Load(file); };
    return std::static_pointer_cast<T>(Load(path, typeid(T), T::kExtensions, make, Keep::Always));
  }

  /// `Load`, but the asset stays loaded only while something holds it, as a long piece of music that one scene plays.
  /// Until then every request gets the same one.
  template <class T>
  static std::shared_ptr<T> LoadWhileHeld(std::string_view path) {
    const auto make = [](const AssetFile& file) -> std::shared_ptr<Asset> { return T::Load(file); };
    return std::static_pointer_cast<T>(Load(path, typeid(T), T::kExtensions, make, Keep::WhileHeld));
  }

  /// Loads a template that is large and used once, such as a scene. Neither it nor the templates that it is the first
  /// to include stay loaded.
  static std::shared_ptr<Template> LoadOnce(std::string_view path);

  /// The first request for an address ends in a later frame, and later ones are done at once. Templates are built
  /// meanwhile; `Load` then answers the asset.
  static Operation Request(std::string_view path);

  /// `Request`, then `Load`.
  template <class T>
  static void LoadAsync(std::string_view path, Delegate<void(std::shared_ptr<T>)> done) {
    Request(path).Then([path = std::string(path), done] { done(Load<T>(path)); });
  }

  /// The templates that stay loaded, in the order of their addresses; for leak hunts.
  static std::vector<std::shared_ptr<Template>> LoadedTemplates();

  static bool Exists(std::string_view path);
  /// Whether any asset lies below that folder. A bundle is a folder.
  static bool FolderExists(std::string_view folder);
  /// The sorted addresses that start with `prefix`; with an `extension`, only those that have such a file.
  static std::vector<std::string> List(std::string_view prefix, std::string_view extension = {});

 private:
  enum class Keep { Always, WhileHeld };

  static std::shared_ptr<Asset> Load(std::string_view path, const std::type_info& type,
                                     std::span<const std::string_view> extensions,
                                     std::shared_ptr<Asset> (*make)(const AssetFile&), Keep keep);
};

/// An asset as a field of a component: its address, or nothing for none.
template <std::derived_from<Asset> T>
void ParseField(std::string_view text, std::shared_ptr<T>& value) {
  value = text.empty() ? nullptr : Assets::Load<std::remove_const_t<T>>(text);
  if (!value && !text.empty()) throw std::invalid_argument("there is no asset \"" + std::string(text) + "\"");
}

}  // namespace kestrow
