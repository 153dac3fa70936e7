#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace kestrow {

enum class SceneLoad { Single, Additive };

/// The open scenes. The scene "Name" is the template "Scenes/Name", and that template's children become its roots.
class Scenes {
 public:
  static bool Exists(std::string_view name);

  /// Ends in a later frame. A single load destroys the other scenes and makes this one active. An unknown scene logs an
  /// error and changes nothing.
  static Operation Load(std::string_view name, SceneLoad mode = SceneLoad::Single);
  static void Unload(std::string_view name);
  static bool IsLoaded(std::string_view name);

  /// The active scene takes the new roots.
  static void SetActive(std::string_view name);

  /// Lets a root outlive every scene. A node with a parent goes with its root all the same.
  static void KeepAcrossLoads(Ref<Node> root);

  static std::vector<Ref<Node>> Roots();

  /// The first active node of that name, or whose path ends in "a/b/c".
  static Ref<Node> Find(std::string_view path);
  static Ref<Node> FindWithTag(std::string_view tag);
  static std::vector<Ref<Node>> FindAllWithTag(std::string_view tag);

  /// The components of that type on active nodes.
  template <class T>
  static std::vector<Ref<T>> FindAllOfType() {
    std::vector<Ref<T>> all;
    for (const Ref<Node>& root : Roots()) {
      if (!root->IsActive()) continue;
      for (const Ref<T>& match : root->GetComponentsInChildren<T>()) all.push_back(match);
    }
    return all;
  }
  template <class T>
  static Ref<T> FindOfType() {
    const auto all = FindAllOfType<T>();
    return all.empty() ? nullptr : all.front();
  }

 private:
  static void Open(const std::string& name, SceneLoad mode);
};

}  // namespace kestrow
