/*
 * Rewrites a tree of elements until no shorthand is left in it. Expand takes one element at a
 * time, fills in the theme's constants, tests its conditions and either keeps it or replaces it,
 * and each replacement goes through Expand again, so shorthands may build on others. Definitions
 * and constants come from one shared Theme. Parameters are filled in when a definition is
 * instantiated, before the constants of the resulting elements.
 */
#include "engine/assets/xml_shorthands.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include "engine/io/console.h"
#include "engine/scene/engine.h"

namespace kestrow {
namespace {

// Stops a definition that uses itself. Ordinary nesting counts towards it as well as replacements.
constexpr int kMaxDepth = 200;

using Values = std::map<std::string, std::string, std::less<>>;
using Elements = std::vector<XmlElement>;

/// Replaces the known `$name` and `${name}`. Unknown ones stay, for an outer or inner scope to fill.
std::string Substitute(std::string_view text, const Values& values) {
  std::string result;
  // A value put in is not scanned again, so a `$` inside it can't cause a loop. Each round removes
  // at least the `$` itself.
  for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar);
    const bool braced = text.starts_with("${");
    const size_t start = braced ? 2 : 1;
    // Underscores belong to the name: with style "primary", `${style}_face` gives "primary_face",
    // but `$style_face` looks for "style_face".
    size_t end = start;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    const auto value = values.find(text.substr(start, end - start));
    // Counts the closing brace in, and stays within the text when it ends before one.
    const size_t length = std::min(end + braced, text.size());
    result += value == values.end() ? text.substr(0, length) : value->second;
    text.remove_prefix(length);
  }
  return result += text;
}

struct Theme {
  Theme() {
    for (const std::string& path : Assets::List("", ".xml")) {
      // Without a slash rfind answers npos, and adding 1 wraps to 0, so the whole path is tested.
      if (!path.substr(path.rfind('/') + 1).starts_with("theme")) continue;
      const auto document = Assets::Load<XmlAsset>(path);
      if (!document) continue;
      for (const XmlElement& entry : document->root.children) {
        const std::string name = entry.Text("name");
        // A constant may use those read before it, as its value is substituted on entry. The first
        // of a name is kept; a repeated name or another kind of element is logged.
        const bool isNew = entry.name == "constant"
                               ? constants.emplace(name, Substitute(entry.Text("value"), constants)).second
                               : entry.name == "define" && defines.emplace(name, entry).second;
        if (!isNew) Console::Error(entry.where + ": not a new <define> or <constant>: " + name);
      }
    }
  }

  std::map<std::string, XmlElement> defines;
  Values constants;
};

/// Whether an empty value means something there, as a condition or as the argument of a shorthand.
bool TakesEmptyValue(const XmlElement& element, const std::string& attribute) {
  if (attribute == "if" || attribute == "unless") return true;
  const auto& defines = Service<Theme>().defines;
  const auto define = defines.find(element.name);
  // An empty argument must survive, because Arguments would take a missing one as a wish for the
  // default.
  return attribute != "name" && define != defines.end() && define->second.Find(attribute);
}

void SubstituteTree(XmlElement& element, const Values& values) {
  std::vector<XmlElement::Attribute> kept;
  for (auto& [name, text] : element.attributes) {
    std::string value = Substitute(text, values);
    // Drops an attribute only when substitution emptied it; one written as empty stays.
    if (!value.empty() || text.empty() || TakesEmptyValue(element, name)) kept.emplace_back(name, std::move(value));
  }
  element.attributes = std::move(kept);
  for (XmlElement& child : element.children) SubstituteTree(child, values);
}

Values Arguments(const XmlElement& define, const XmlElement& use) {
  Values values(define.attributes.begin(), define.attributes.end());
  // Here `name` is the shorthand's own name. Clearing it makes `$name` the name given by the use,
  // or empty.
  values["name"] = "";
  for (auto& [name, value] : values) value = use.Text(name, value);
  for (const XmlElement& rule : define.children) {
    if (rule.name != "when" || rule.attributes.empty()) continue;
    // Rules run in order, so one can match on what an earlier one set. Only the rule's first
    // attribute is a condition.
    if (values[rule.attributes[0].first] != rule.attributes[0].second) continue;
    for (size_t i = 1; i < rule.attributes.size(); ++i) {
      const auto& [name, value] = rule.attributes[i];
      values[name] = use.Text(name, value);
    }
  }
  // Defaults may refer to other parameters. Reading from a snapshot keeps the result independent
  // of the map's order, and resolves one level of reference. What the use gave is left alone, for
  // its own scope to fill.
  const Values plain = values;
  for (auto& [name, value] : values) {
    if (!use.Find(name)) value = Substitute(value, plain);
  }
  return values;
}

/// Moves the guests into the `<children>` places below `host`, and leaves those that found none.
void Seat(XmlElement& host, Elements& guests) {
  Elements seated;
  for (XmlElement& child : host.children) {
    if (child.name != "children") {
      // Places are visited in document order, so the first one for a slot takes all its guests and
      // a later one finds none.
      Seat(child, guests);
      seated.push_back(std::move(child));
      continue;
    }
    Elements others;
    for (XmlElement& guest : guests) {
      // A missing slot reads as empty on both sides, so plain guests go to the plain place.
      // Components and edits stay behind for Instantiate to append.
      const bool belongs =
          guest.Text("slot") == child.Text("slot") && !IsComponentElement(guest) && guest.name != "edit";
      if (belongs) guest.Erase("slot");
      (belongs ? seated : others).push_back(std::move(guest));
    }
    guests = std::move(others);
  }
  host.children = std::move(seated);
}

bool Holds(const std::string& condition) { return !condition.empty() && condition != "false"; }

bool IsWanted(const XmlElement& element) { return Holds(element.Text("if", "true")) && !Holds(element.Text("unless")); }

Elements Instantiate(const XmlElement& define, XmlElement use) {
  const Values values = Arguments(define, use);
  XmlElement body = define;
  std::erase_if(body.children, [](const XmlElement& child) { return child.name == "when"; });
  SubstituteTree(body, values);
  // Done before the first child is picked, so that of several alternatives with conditions the
  // first one left receives the use's attributes.
  std::erase_if(body.children, [](const XmlElement& child) { return !IsWanted(child); });
  Seat(body, use.children);
  if (body.children.empty()) return {};

  XmlElement& first = body.children.front();
  // Errors in the outer element then point to the use, not to the theme.
  first.where = use.where;
  for (auto& [name, value] : use.attributes) {
    // Parameters have already been spent in the body; the rest override the definition's own
    // attributes. The name is passed on although it is a parameter.
    if (name == "name" || !values.contains(name)) first.Set(name, std::move(value));
  }
  // They go last, so a component given by the use comes after the definition's own of that type
  // and can edit it.
  std::ranges::move(use.children, std::back_inserter(first.children));
  return std::move(body.children);
}

Elements Repeat(const XmlElement& repeat) {
  const std::string list = repeat.Text("each");
  std::vector<std::string> items;
  for (const std::string_view item : SplitFieldList(list, true)) items.emplace_back(item);
  // Numbers follow the items of `each` if both are given: count 3 from 1 adds "1", "2" and "3".
  for (int i = 0; i < repeat.Get("count", 0); ++i) items.push_back(std::to_string(repeat.Get("from", 0) + i));
  Elements copies;
  for (const std::string& item : items) {
    for (const XmlElement& child : repeat.children) {
      // An outer repeat also fills the body of an inner one, so nested repeats need different `as`
      // names.
      SubstituteTree(copies.emplace_back(child), {{repeat.Text("as", "i"), item}});
    }
  }
  return copies;
}

void Expand(XmlElement element, Elements& out, int depth) {
  const Theme& theme = Service<Theme>();
  for (auto& [name, value] : element.attributes) value = Substitute(value, theme.constants);
  // Conditions are tested after the constants are in, and before the children are touched, so an
  // unwanted element costs nothing below it.
  if (!IsWanted(element)) return;
  element.Erase("if");
  element.Erase("unless");
  if (depth > kMaxDepth) return Console::Error(element.where + ": <" + element.name + "> never stops expanding");

  Elements replacement;
  if (element.name == "repeat") {
    replacement = Repeat(element);
  } else if (element.name == "group") {
    replacement = std::move(element.children);
  } else if (const auto define = theme.defines.find(element.name); define != theme.defines.end()) {
    replacement = Instantiate(define->second, std::move(element));
  } else {
    // The children are moved out first, since their expansions are appended to the same vector.
    for (XmlElement& child : std::exchange(element.children, {})) Expand(std::move(child), element.children, depth + 1);
    return out.push_back(std::move(element));
  }
  for (XmlElement& item : replacement) Expand(std::move(item), out, depth + 1);
}

}  // namespace

void ExpandShorthands(XmlElement& parent) {
  for (XmlElement& child : std::exchange(parent.children, {})) Expand(std::move(child), parent.children, 0);
}

bool DescribesNode(const XmlElement& root) {
  return root.name == "node" || root.name == "scene" || root.name == "include" ||
         Service<Theme>().defines.contains(root.name);
}

}  // namespace kestrow
