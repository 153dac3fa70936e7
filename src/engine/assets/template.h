#pragma once

#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/node.h"

namespace kestrow {

/// A tree of nodes that is never run, only searched and cloned: a window layout, an actor, an effect, a model or a
/// scene. It loads from the XML form of tree_loader.h, or from glTF.
class Template : public Asset {
 public:
  static constexpr std::string_view kExtensions[] = {".xml", ".glb"};
  static std::shared_ptr<Template> Load(const AssetFile& file);

  /// An empty template. Nodes created or cloned below its root belong to it.
  explicit Template(std::string rootName);
  ~Template() override;
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  Ref<Node> Root() const { return mRoot; }
  const std::string& Name() const { return mRoot->Name(); }

  Ref<Node> Instantiate(Ref<Node> parent = nullptr) const { return mRoot->Clone(parent); }
  Ref<Node> Instantiate(Vec3 position, const Quat& rotation, Ref<Node> parent = nullptr) const {
    return mRoot->Clone(position, rotation, parent);
  }

  /// Makes the root's only child the root.
  void Unwrap();

 private:
  Ref<Node> mRoot;
};

}  // namespace kestrow
