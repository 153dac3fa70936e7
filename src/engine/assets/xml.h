#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/fields.h"

namespace kestrow {

struct XmlElement {
  using Attribute = std::pair<std::string, std::string>;

  std::string name;
  std::vector<Attribute> attributes;
  std::vector<XmlElement> children;
  std::string text;
  /// "file:line", for messages.
  std::string where;

  /// Null when the attribute is absent.
  const std::string* Find(std::string_view attribute) const;
  std::string Text(std::string_view attribute, std::string_view fallback = {}) const;
  /// Throws when the attribute is there but malformed.
  template <class T>
  T Get(std::string_view attribute, T fallback = {}) const {
    if (const std::string* value = Find(attribute)) ParseField(*value, fallback);
    return fallback;
  }

  void Set(std::string_view attribute, std::string value);
  void Erase(std::string_view attribute);
};

/// Answers the root element. Throws for a malformed document.
XmlElement ParseXml(const AssetFile& file);

/// Fills described fields from an element's attributes and children. What is unknown or malformed logs an error.
/// References are resolved from `origin`.
void ReadFields(const XmlElement& element, const Fields& fields, Ref<Node> origin = nullptr);

/// An XML file as it stands, for data that is not a tree of nodes.
struct XmlAsset : Asset {
  static constexpr std::string_view kExtensions[] = {".xml"};
  static std::shared_ptr<XmlAsset> Load(const AssetFile& file);

  XmlElement root;
};

}  // namespace kestrow
