/*
 * Finds assets by path, ignoring case and extension, and caches them by type. The catalogue lists
 * the content folder once, on first use, and files that differ only in extension share an entry.
 * Load works on that entry: it returns what is cached, or else reads the first fitting file and
 * stores the result. Templates can also be loaded without being kept, or requested ahead through a
 * posted task.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "base/text/text.h"
#include "engine/assets/template.h"
#include "engine/assets/xml.h"
#include "engine/assets/xml_shorthands.h"
#include "engine/io/console.h"
#include "engine/io/file_system.h"
#include "engine/scene/engine.h"

namespace kestrow {
namespace {

struct Entry {
  std::string path;
  std::vector<std::string> extensions;
  // A type with an empty pointer is either loading now or has failed, and isn't tried again while
  // that place remains.
  std::map<std::type_index, std::shared_ptr<Asset>> loaded;
  /// What is loaded only while it is held.
  std::map<std::type_index, std::weak_ptr<Asset>> held;
  bool wasRequested = false;

  bool Has(std::string_view extension) const { return std::ranges::find(extensions, extension) != extensions.end(); }
};

struct Catalogue {
  Catalogue() {
    for (const std::string& file : Files().List(Engine::Config().contentFolder)) {
      const size_t dot = file.rfind('.');
      if (dot == file.npos) continue;
      // "Models/crate.glb" and "Models/crate.xml" both land under "models/crate", with two
      // extensions.
      Entry& entry = entries[ToLower(file.substr(0, dot))];
      entry.path = file.substr(0, dot);
      entry.extensions.push_back(file.substr(dot));
    }
  }

  // Filled in the constructor alone, so pointers to entries stay valid, even in posted tasks.
  std::map<std::string, Entry> entries;
  /// The key of the last look-up, kept so that looking up an asset, as every spawn does, allocates nothing.
  std::string key;
};

Entry* FindEntry(std::string_view path) {
  Catalogue& catalogue = Service<Catalogue>();
  catalogue.key.assign(path);
  for (char& letter : catalogue.key) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter + ('a' - 'A'));
  }
  const auto found = catalogue.entries.find(catalogue.key);
  return found == catalogue.entries.end() ? nullptr : &found->second;
}

bool IsTemplate(const Entry& entry) {
  if (entry.Has(".glb")) return true;
  const auto document = Assets::Load<XmlAsset>(entry.path);
  return document && DescribesNode(document->root);
}

}  // namespace

std::shared_ptr<TextAsset> TextAsset::Load(const AssetFile& file) {
  auto asset = std::make_shared<TextAsset>();
  asset->text = file.bytes;
  return asset;
}

std::shared_ptr<Asset> Assets::Load(std::string_view path, const std::type_info& type,
                                    std::span<const std::string_view> extensions,
                                    std::shared_ptr<Asset> (*make)(const AssetFile&), Keep keep) {
  Entry* entry = FindEntry(path);
  if (!entry) return nullptr;
  if (keep == Keep::WhileHeld) {
    // An asset that is kept serves this caller too. So does an empty place, which ends include
    // chains here as well.
    if (const auto kept = entry->loaded.find(type); kept != entry->loaded.end()) return kept->second;
    std::weak_ptr<Asset>& held = entry->held[type];
    if (auto asset = held.lock()) return asset;
    // Loads by the usual path, then takes the place away again so that just the weak pointer
    // remains. A failure is forgotten with it, so the next call tries again.
    auto asset = Load(path, type, extensions, make, Keep::Always);
    entry->loaded.erase(type);
    held = asset;
    return asset;
  }
  // The place stays empty while the asset loads, which ends a chain of includes that comes back to it.
  const auto [place, isNew] = entry->loaded.try_emplace(type);
  // One that is held already is kept from now on, rather than loaded twice.
  if (const auto held = entry->held.find(type); isNew && held != entry->held.end()) {
    if ((place->second = held->second.lock())) return place->second;
  }
  // The order of `extensions` decides, not that of the files: a ClipSet with both .glb and .xml
  // takes the .glb.
  const auto extension =
      std::ranges::find_if(extensions, [entry](std::string_view wanted) { return entry->Has(wanted); });
  // A place that was there already is returned as it is, loaded or empty.
  if (!isNew || extension == extensions.end()) return place->second;

  const std::string file = entry->path + std::string(*extension);
  try {
    FileContent content = Files().Read(Engine::Config().contentFolder + "/" + file);
    if (!content) throw std::runtime_error("can't be read");
    place->second = make({entry->path, std::string(*extension), std::move(content.bytes)});
    if (place->second) place->second->mAssetPath = entry->path;
  } catch (const std::exception& error) {
    // The place stays empty, so later loads that keep their asset return null without reading the
    // file again.
    Console::Error(file + ": " + error.what());
  }
  return place->second;
}

std::shared_ptr<Template> Assets::LoadOnce(std::string_view path) {
  // Noted before loading, because the template may bring in others. Those are dropped afterwards
  // too, while templates that were cached before stay.
  std::vector<Entry*> unloaded;
  for (auto& [key, entry] : Service<Catalogue>().entries) {
    if (!entry.loaded.contains(typeid(Template))) unloaded.push_back(&entry);
  }
  const std::shared_ptr<Template> source = Load<Template>(path);
  for (Entry* entry : unloaded) entry->loaded.erase(typeid(Template));
  return source;
}

Operation Assets::Request(std::string_view path) {
  Entry* entry = FindEntry(path);
  if (entry && entry->wasRequested) return Operation::Finished();
  const Operation operation;
  Engine::Post([entry, operation] {
    if (entry) {
      if (IsTemplate(*entry)) Load<Template>(entry->path);
      // Set once the work is done, so a request made before then posts its own task and finishes
      // after that one has run.
      entry->wasRequested = true;
    }
    operation.Finish();
  });
  return operation;
}

std::vector<std::shared_ptr<Template>> Assets::LoadedTemplates() {
  std::vector<std::shared_ptr<Template>> loaded;
  for (const auto& [path, entry] : Service<Catalogue>().entries) {
    const auto found = entry.loaded.find(typeid(Template));
    // Skips templates that failed or are still loading.
    if (found != entry.loaded.end() && found->second)
      loaded.push_back(std::static_pointer_cast<Template>(found->second));
  }
  return loaded;
}

bool Assets::Exists(std::string_view path) { return FindEntry(path) != nullptr; }

// The slash keeps "Models" from matching "ModelsOld/crate".
bool Assets::FolderExists(std::string_view folder) { return !List(std::string(folder) + "/").empty(); }

std::vector<std::string> Assets::List(std::string_view prefix, std::string_view extension) {
  const auto& entries = Service<Catalogue>().entries;
  const std::string key = ToLower(prefix);
  std::vector<std::string> paths;
  // Keys are sorted, so those with the prefix stand together and the walk stops at the first
  // without it. An empty prefix lists everything.
  for (auto entry = entries.lower_bound(key); entry != entries.end() && entry->first.starts_with(key); ++entry) {
    if (extension.empty() || entry->second.Has(extension)) paths.push_back(entry->second.path);
  }
  return paths;
}

}  // namespace kestrow
