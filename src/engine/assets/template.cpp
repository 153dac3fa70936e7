/*
 * Gives a template its root node, takes that tree down at the end, and picks the loader by the
 * file's extension.
 */
#include "engine/assets/template.h"

#include "engine/assets/gltf_loader.h"
#include "engine/assets/tree_loader.h"

namespace kestrow {

std::shared_ptr<Template> Template::Load(const AssetFile& file) {
  return file.extension == ".glb" ? LoadGltf(file) : LoadTree(file);
}

Template::Template(std::string rootName) {
  std::unique_ptr<Node> root(new Node(std::move(rootName)));
  root->mIsTemplate = true;
  mRoot = &Node::Attach(std::move(root), nullptr);
}

Template::~Template() {
  if (mRoot) mRoot->DestroyNow();
}

void Template::Unwrap() {
  const Ref<Node> wrapper = mRoot;
  // The child is detached first, so that it outlives the wrapper.
  mRoot = &Node::Attach(wrapper->Child(0)->Detach(), nullptr);
  wrapper->DestroyNow();
}

}  // namespace kestrow
