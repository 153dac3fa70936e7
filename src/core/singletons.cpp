/*
 * Makes the root node that a scene manager lives on, kept across scene loads; null while the app
 * quits.
 */
#include "core/singletons.h"

#include "core/type_name.h"
#include "engine/scene/device/application.h"
#include "engine/scene/scenes.h"

namespace kestrow {

Ref<Node> CreateManagerNode(const std::type_info& type) {
  if (Application::IsQuitting()) return nullptr;
  const Ref<Node> node = Node::Create(TypeName(type));
  Scenes::KeepAcrossLoads(node);
  return node;
}

}  // namespace kestrow
