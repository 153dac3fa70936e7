/*
 * Builds a material from an XML element, with Describe as the single table that ties attribute
 * names to members.
 */
#include "engine/render/material.h"

#include "engine/assets/xml.h"
#include "engine/render/texture.h"

namespace kestrow {

std::shared_ptr<Material> Material::Load(const AssetFile& file) {
  const XmlElement root = ParseXml(file);
  // Another root element gives null, which callers must expect.
  if (root.name != "material") return nullptr;
  auto material = std::make_shared<Material>();
  ReadFields(root, Fields::Of(*material));
  return material;
}

// A member left out here is not filled by Load.
void Material::Describe(Fields& f) {
  f("name", name);
  f("shading", shading);
  f("blend", blend);
  f("color", color);
  f("texture", texture);
  f("uvOffset", uvOffset);
  f("grey", grey);
  f("rim", rim);
  f("doubleSided", doubleSided);
  f("fogged", fogged);
}

}  // namespace kestrow
