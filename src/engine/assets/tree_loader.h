#pragma once

#include <memory>

#include "engine/assets/template.h"

namespace kestrow {

/// Builds a template from the one XML form of layouts, templates and scenes:
///
///   <node name="Crate" position="0 1 0" rotation="0 90 0" scale="2" layer="Bunker" tag="" active="true">
///     <BoxCollider size="1 1 1" enabled="true"/>     a component and its fields; also <component type="BoxCollider">
///     <BoxCollider add="true"/>                      without `add`, the node's earlier one of that type is edited
///     <include path="Models/crate" name="Body">      a copy of another template; takes all that a node takes
///       <edit path="Lid" active="false"/>            the same for a descendant, by name or path
///     </include>
///   </node>
///
/// The root is a `node`, an `include`, a `scene` (a node by another name) or a shorthand (xml_shorthands.h); unnamed,
/// it takes the file's name. Nodes inherit their parent's layer. An attribute that a node does not know goes to its
/// first component with such a field, or to the one it names (`Image.color`). Every fault logs an error with its file
/// and line, and the rest is built.
std::shared_ptr<Template> LoadTree(const AssetFile& file);

}  // namespace kestrow
