/*
 * Turns an XML asset into a tree of elements that own their strings, then fills described fields
 * from such a tree. The pugixml document lives only while ParseXml runs; the converter copies
 * everything out of it, with the line each element stands on. A malformed document throws, whereas
 * a bad field is logged and the others are still read.
 */
#include "engine/assets/xml.h"

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/io/console.h"

namespace kestrow {
namespace {

class Converter {
 public:
  explicit Converter(const AssetFile& file) : mFile(file) {}

  /// Offsets must not decrease from call to call.
  int LineAt(ptrdiff_t offset) {
    // A negative offset becomes huge as a size_t and is clamped to the end, so it yields the last
    // line. Counting resumes at mCounted, which keeps the whole conversion to one pass over the
    // bytes.
    const size_t end = std::clamp<size_t>(offset, mCounted, mFile.bytes.size());
    mLine += static_cast<int>(std::count(mFile.bytes.data() + mCounted, mFile.bytes.data() + end, '\n'));
    mCounted = end;
    return mLine;
  }

  XmlElement Convert(pugi::xml_node source) {
    XmlElement element;
    element.name = source.name();
    element.text = source.child_value();
    // The line is taken before the children are converted: parents precede children in the file,
    // so offsets keep growing as LineAt needs.
    element.where = mFile.path + mFile.extension + ":" + std::to_string(LineAt(source.offset_debug()));
    for (const pugi::xml_attribute attribute : source.attributes()) {
      element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : source.children()) {
      if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
    }
    return element;
  }

 private:
  const AssetFile& mFile;
  size_t mCounted = 0;
  int mLine = 1;
};

}  // namespace

const std::string* XmlElement::Find(std::string_view attribute) const {
  // The first of duplicate attributes wins. The pointer answered holds until `attributes` is
  // changed.
  const auto found = std::ranges::find(attributes, attribute, &Attribute::first);
  return found == attributes.end() ? nullptr : &found->second;
}

std::string XmlElement::Text(std::string_view attribute, std::string_view fallback) const {
  const std::string* value = Find(attribute);
  return value ? *value : std::string(fallback);
}

void XmlElement::Set(std::string_view attribute, std::string value) {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::first);
  if (found == attributes.end()) {
    attributes.emplace_back(attribute, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

void XmlElement::Erase(std::string_view attribute) {
  std::erase_if(attributes, [attribute](const Attribute& entry) { return entry.first == attribute; });
}

XmlElement ParseXml(const AssetFile& file) {
  pugi::xml_document document;
  Converter converter(file);
  // load_buffer parses a copy, so the newlines in `file.bytes` are intact for LineAt.
  const pugi::xml_parse_result result = document.load_buffer(file.bytes.data(), file.bytes.size());
  if (!result) {
    throw std::runtime_error("line " + std::to_string(converter.LineAt(result.offset)) + ": " + result.description());
  }
  return converter.Convert(document.document_element());
}

void ReadFields(const XmlElement& element, const Fields& fields, Ref<Node> origin) {
  for (const auto& [name, text] : element.attributes) {
    // The try surrounds a single attribute, so one malformed value costs only that field.
    try {
      const Fields::Field* field = fields.Find(name);
      if (!field) throw std::invalid_argument("<" + element.name + "> has no such field");
      field->type->parse(field->value, text, origin);
    } catch (const std::exception& error) {
      Console::Error(element.where + ": " + name + ": " + error.what());
    }
  }
  for (const XmlElement& child : element.children) {
    const Fields::Field* field = fields.Find(child.name);
    // Only a field whose type can be opened takes a child element; its nested fields are filled by
    // the same rules.
    if (field && field->type->open) {
      ReadFields(child, field->type->open(field->value), origin);
    } else {
      Console::Error(child.where + ": <" + element.name + "> takes no <" + child.name + ">");
    }
  }
}

std::shared_ptr<XmlAsset> XmlAsset::Load(const AssetFile& file) {
  auto asset = std::make_shared<XmlAsset>();
  asset->root = ParseXml(file);
  return asset;
}

}  // namespace kestrow
