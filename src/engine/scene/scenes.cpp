/*
 * Opens, closes and searches scenes, tying each root to its scene by a number. `Load` posts the
 * work and returns at once; the posted `Open` copies the scene's template, turns the children of
 * the copy into roots and then awakens them. The table here maps numbers to names, while the world
 * holds the roots and the number of the active scene. The searches walk the active nodes, root by
 * root.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/io/console.h"
#include "engine/scene/engine.h"
#include "engine/scene/world.h"

namespace kestrow {
namespace {

// Numbers start at 1 and are not reused, which leaves 0 free. A scene opened twice has two
// entries, and `IdOf` gives the older one.
struct OpenScenes {
  std::map<int, std::string> names;
  int lastId = 0;

  /// 0 when the scene is not open.
  int IdOf(std::string_view name) const {
    const auto found = std::ranges::find_if(names, [name](const auto& entry) { return entry.second == name; });
    return found == names.end() ? 0 : found->first;
  }
};

std::string PathOf(std::string_view name) { return "Scenes/" + std::string(name); }

template <class Test>
std::vector<Ref<Node>> FindActive(Test test) {
  std::vector<Ref<Node>> matches;
  const auto visit = [&](Node& node) {
    if (node.IsActiveInTree() && test(node)) matches.push_back(&node);
  };
  for (const auto& root : Service<World>().roots) {
    // The list of roots may hold empty places.
    if (root) root->Walk(visit, Search::ActiveOnly);
  }
  return matches;
}

}  // namespace

bool Scenes::Exists(std::string_view name) { return Assets::Exists(PathOf(name)); }

Operation Scenes::Load(std::string_view name, SceneLoad mode) {
  const Operation operation;
  // The name is copied because the view may be gone by the time this runs.
  Engine::Post([name = std::string(name), mode, operation] {
    Contain([&] { Open(name, mode); });
    // Finishes after an unknown scene too, so whoever waits learns that the attempt is over, not
    // that it worked.
    operation.Finish();
  });
  return operation;
}

void Scenes::Open(const std::string& name, SceneLoad mode) {
  // Loaded before anything is destroyed, so that a missing scene leaves the open ones alone.
  const auto source = Assets::LoadOnce(PathOf(name));
  if (!source) return Console::Error("There is no scene \"" + name + "\"");

  OpenScenes& open = Service<OpenScenes>();
  const int id = ++open.lastId;
  if (mode == SceneLoad::Single) {
    for (const Ref<Node>& root : Roots()) {
      // Works on a snapshot: destroying one root may take another with it or move it under a
      // parent, so each is checked again.
      if (root && !root->mParent && root->mScene != World::kPersistentScene) root->DestroyNow();
    }
    open.names.clear();
    Service<World>().activeScene = id;
  }
  open.names[id] = name;

  // Every root stands before the first hook runs, so that they can find each other.
  const std::unique_ptr<Node> holder = source->Root()->Copy(false);
  // A separate list, since `Detach` takes the children away from the holder.
  const std::vector<Ref<Node>> roots = holder->Children();
  for (const Ref<Node>& root : roots) {
    // Sets the scene explicitly, because after an additive load the active scene is still another
    // one.
    Node::Attach(root->Detach(), nullptr).mScene = id;
    root->MarkActive();
  }
  for (const Ref<Node>& root : roots) {
    // The hooks of an earlier root may have destroyed this one.
    if (root) root->Awaken();
  }
}

void Scenes::Unload(std::string_view name) {
  const int id = Service<OpenScenes>().IdOf(name);
  if (id == 0) return;
  for (const Ref<Node>& root : Roots()) {
    if (root && !root->mParent && root->mScene == id) root->DestroyNow();
  }
  Service<OpenScenes>().names.erase(id);
}

bool Scenes::IsLoaded(std::string_view name) { return Service<OpenScenes>().IdOf(name) != 0; }

void Scenes::SetActive(std::string_view name) {
  if (const int id = Service<OpenScenes>().IdOf(name)) Service<World>().activeScene = id;
}

void Scenes::KeepAcrossLoads(Ref<Node> root) { root->mScene = World::kPersistentScene; }

std::vector<Ref<Node>> Scenes::Roots() { return Service<World>().Roots(); }

Ref<Node> Scenes::Find(std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  const size_t slash = path.find('/');
  // For "/Hud/Bar/Fill" this tries each active node named "Hud" and looks for "Bar/Fill" below it.
  // A "Hud" without an active match does not end the search.
  for (const Ref<Node>& first : FindActive([&](const Node& node) { return node.Name() == path.substr(0, slash); })) {
    const Ref<Node> found = slash == path.npos ? first : first->Find(path.substr(slash + 1));
    if (found && found->IsActiveInTree()) return found;
  }
  return nullptr;
}

Ref<Node> Scenes::FindWithTag(std::string_view tag) {
  const auto all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Node>> Scenes::FindAllWithTag(std::string_view tag) {
  return FindActive([tag](const Node& node) { return node.Tag() == tag; });
}

}  // namespace kestrow
