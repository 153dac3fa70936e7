/*
 * Builds a template from XML. `LoadTree` wraps the parsed root in a nameless element, expands the
 * shorthands and lets `TreeBuilder` walk the result, which creates nodes, clones included
 * templates and sets the fields of components. Plain values are set during the walk, while
 * references are queued and set after it. An element or attribute that fails in the walk is logged
 * with its place and the walk goes on, but a root that does not come to one node fails the whole
 * load.
 */
#include "engine/assets/tree_loader.h"

#include <functional>
#include <stdexcept>

#include "engine/assets/xml.h"
#include "engine/assets/xml_shorthands.h"
#include "engine/io/console.h"

namespace kestrow {
namespace {

template <class T>
T Parsed(std::string_view text) {
  T value{};
  ParseField(text, value);
  return value;
}

/// Moves the node to a layer, with those below it that shared its old one.
void Relayer(Node& node, int layer) {
  // Saved first, because the walk overwrites layers as it goes.
  const int previous = node.Layer();
  node.Walk([&](Node& below) {
    if (below.Layer() == previous) below.SetLayer(layer);
  });
}

// False means that the name is not one of the node's own; `Fill` then offers it to the components.
bool SetNodeAttribute(Node& node, std::string_view name, const std::string& text) {
  if (name == "name") {
    node.SetName(text);
  } else if (name == "position") {
    node.SetLocalPosition(Parsed<Vec3>(text));
  } else if (name == "rotation") {
    node.SetLocalRotation(Parsed<Quat>(text));
  } else if (name == "scale") {
    node.SetLocalScale(Parsed<Vec3>(text));
  } else if (name == "layer") {
    Relayer(node, Layers::Index(text));
  } else if (name == "tag") {
    node.SetTag(text);
  } else if (name == "active") {
    node.SetActive(Parsed<bool>(text));
  } else {
    return false;
  }
  return true;
}

Ref<Component> FindComponent(const Node& node, Component::Factory type) {
  for (const Ref<Component>& component : node.GetComponents()) {
    if (component->GetFactory() == type) return component;
  }
  return nullptr;
}

// `BuildChildren` has to finish before `ResolveReferences`, which runs the queue in the order in
// which it was filled.
class TreeBuilder {
 public:
  void BuildChildren(const XmlElement& element, Ref<Node> node) {
    for (const XmlElement& child : element.children)
      Reporting(child.where, "<" + child.name + ">", [&] { Build(child, node); });
  }

  /// References are set last, when every node that they may name stands.
  void ResolveReferences() const {
    for (const auto& resolve : mReferences) resolve();
  }

 private:
  template <class Work>
  static void Reporting(const std::string& where, std::string_view subject, Work work) {
    try {
      work();
    } catch (const std::exception& error) {
      Console::Error(where + ": " + std::string(subject) + ": " + error.what());
    }
  }

  void Build(const XmlElement& element, Ref<Node> parent) {
    if (IsComponentElement(element)) {
      BuildComponent(element, parent);
    } else if (element.name == "node" || element.name == "scene") {
      Fill(element, Node::Create("", parent));
    } else if (element.name == "include") {
      const auto source = Assets::Load<Template>(element.Text("path"));
      if (!source) throw std::invalid_argument("there is no template \"" + element.Text("path") + "\"");
      const Ref<Node> copy = source->Instantiate(parent);
      // Comes before `Fill`, so that a "layer" attribute on the include still wins.
      if (copy->Layer() == Layers::kDefault) Relayer(*copy, parent->Layer());
      Fill(element, copy);
    } else if (element.name == "edit") {
      Fill(element, ResolveNode(parent, element.Text("path")));
    } else {
      throw std::invalid_argument("no such element");
    }
  }

  void Fill(const XmlElement& element, Ref<Node> node) {
    std::vector<const XmlElement::Attribute*> others;
    for (const auto& attribute : element.attributes) {
      if (attribute.first == "path" && (element.name == "include" || element.name == "edit")) continue;
      Reporting(element.where, attribute.first, [&] {
        if (!SetNodeAttribute(*node, attribute.first, attribute.second)) others.push_back(&attribute);
      });
    }
    // Child elements may add the components that the remaining attributes are meant for, so those
    // attributes wait until the children are built.
    BuildChildren(element, node);
    for (const auto* attribute : others) {
      Reporting(element.where, attribute->first,
                [&] { HandToComponent(element, node, attribute->first, attribute->second); });
    }
  }

  void HandToComponent(const XmlElement& element, Ref<Node> node, std::string_view name, const std::string& text) {
    std::vector<Ref<Component>> candidates = node->GetComponents();
    // "Type.size" looks at the component of that type alone and leaves "size" as the field.
    // Without a dot, the first component that has the field takes it.
    if (const size_t dot = name.find('.'); dot != name.npos) {
      candidates = {FindComponent(*node, Component::FindType(name.substr(0, dot)))};
      name.remove_prefix(dot + 1);
    }
    for (const Ref<Component>& component : candidates) {
      if (!component) continue;
      const Fields fields = Fields::Of(*component);
      if (const Fields::Field* field = fields.Find(name)) return SetField(element, *field, text, node);
    }
    throw std::invalid_argument("no component of this node has such a field");
  }

  void BuildComponent(const XmlElement& element, Ref<Node> node) {
    const bool isGeneric = element.name == "component";
    const std::string typeName = isGeneric ? element.Text("type") : element.name;
    const Component::Factory type = Component::FindType(typeName);
    if (!type) throw std::invalid_argument("there is no component \"" + typeName + "\"");
    // Changes the component that the node already has, unless "add" asks for another one. An
    // include or an edit can thus alter the components of a cloned template.
    Ref<Component> component = element.Get("add", false) ? nullptr : FindComponent(*node, type);
    if (!component) component = node->AddComponent(type);
    component->SetEnabled(element.Get("enabled", component->IsEnabled()));

    const Fields fields = Fields::Of(*component);
    if (!element.children.empty()) {
      // Structs may hold references, and a list of them moves as it grows: they are read whole, last.
      XmlElement structs = element;
      // The loop below sets the attributes; the queued work is for the children alone.
      structs.attributes.clear();
      mReferences.push_back([structs, fields, node] { ReadFields(structs, fields, node); });
    }
    for (const auto& [name, text] : element.attributes) {
      // "type" is skipped in the generic form only, so a component written by its own name can
      // still have a field called "type".
      if (name == "add" || name == "enabled" || (isGeneric && name == "type")) continue;
      Reporting(element.where, name, [&] {
        const Fields::Field* field = fields.Find(name);
        if (!field) throw std::invalid_argument(typeName + " has no such field");
        SetField(element, *field, text, node);
      });
    }
  }

  void SetField(const XmlElement& element, Fields::Field field, const std::string& text, Ref<Node> node) {
    if (!field.type->isReference) return field.type->parse(field.value, text, node);
    // The caller's `Reporting` has ended by the time this runs, so the closure brings its own. It
    // holds the field by value, as the caller's `Fields` is gone by then too.
    mReferences.push_back([where = element.where, field, text, node] {
      Reporting(where, field.name, [&] { field.type->parse(field.value, text, node); });
    });
  }

  std::vector<std::function<void()>> mReferences;
};

}  // namespace

std::shared_ptr<Template> LoadTree(const AssetFile& file) {
  XmlElement document;
  // The outer element lets the root be expanded and built like any other child.
  document.children.push_back(ParseXml(file));
  if (!document.children[0].Find("name")) document.children[0].Set("name", file.path.substr(file.path.rfind('/') + 1));
  ExpandShorthands(document);

  auto result = std::make_shared<Template>("");
  TreeBuilder builder;
  builder.BuildChildren(document, result->Root());
  // `Reporting` has swallowed a failure of the root element itself, which may show here as a
  // missing child.
  if (result->Root()->ChildCount() != 1) throw std::runtime_error("the root element must stand for one node");
  result->Unwrap();
  // Runs after `Unwrap`, so that references are looked up in the tree as it will stay.
  builder.ResolveReferences();
  return result;
}

}  // namespace kestrow
