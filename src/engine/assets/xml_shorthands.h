#pragma once

#include "engine/assets/xml.h"

namespace kestrow {

/// Replaces the shorthands below `parent` by what they stand for. Faults log an error and drop the element.
///
/// Shorthands are defined in every XML file whose name starts with "theme", under any root element:
///
///   <define name="button" style="primary" label="" tint="">   the attributes are its parameters, with their defaults
///     <when style="danger" tint="#f44"/>                      if the first matches, the others are new defaults
///     <node>                                                  takes the use's other attributes, components and edits
///       <Image color="$tint" sprite="Ui/${style}_face"/>      an attribute that is just an empty parameter is left
///       out,
///                                                             unless it is the argument of another shorthand
///       <text if="$label" label="$label"/>                    `if` and `unless` test for neither empty nor "false"
///       <children/>                                           the use's child nodes; without it, they go last
///       <node><children slot="foot"/></node>                  those that say slot="foot"
///     </node>
///   </define>
///
/// Anywhere: `<repeat count="3" from="1" as="i">` or `<repeat each="a b c" as="i">` repeats its children with `$i`
/// set, `<group if="...">` stands for its children, and `<constant name="ink" value="#0b1020"/>` in a theme makes
/// `$ink`.
void ExpandShorthands(XmlElement& parent);

/// Whether a document with this root is a tree of nodes.
bool DescribesNode(const XmlElement& root);

inline bool IsComponentElement(const XmlElement& element) {
  return element.name == "component" || (element.name[0] >= 'A' && element.name[0] <= 'Z');
}

}  // namespace kestrow
