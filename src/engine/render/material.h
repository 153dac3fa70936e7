#pragma once

#include <memory>
#include <string>

#include "base/enum_names.h"
#include "base/math.h"
#include "engine/assets/assets.h"

namespace kestrow {

class Fields;
class Texture;

enum class Shading {
  Lit,    ///< Vertex colours under the sun and the sky.
  Unlit,  ///< Vertex colours as they are.
  Flat,   ///< The material's colour alone, as for a hit flash.
};
KESTROW_ENUM_NAMES(Shading, Lit, Unlit, Flat)

enum class Blend { Opaque, Alpha, Additive };
KESTROW_ENUM_NAMES(Blend, Opaque, Alpha, Additive)

/// How a part of a mesh is drawn. Renderers share materials; a change shows on all of them in the next frame.
struct Material : Asset {
  /// A file holds one `<material>` element, with the fields as its attributes.
  static constexpr std::string_view kExtensions[] = {".xml"};
  static std::shared_ptr<Material> Load(const AssetFile& file);

  void Describe(Fields& f);

  std::string name;
  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  /// Multiplies the vertex colours, in sRGB. An alpha below 1 fades even an opaque material.
  Color color;
  std::shared_ptr<const Texture> texture;
  /// Scrolls the texture.
  Vec2 uvOffset{0.0f};
  /// From 0, in colour, to 1, grey.
  float grey = 0.0f;
  /// How strongly the faces that turn away from the eye glow.
  float rim = 0.0f;
  bool doubleSided = false;
  /// Off for what belongs to the sky, such as clouds.
  bool fogged = true;

  bool IsTranslucent() const { return blend != Blend::Opaque || color.a < 1.0f; }
};

}  // namespace kestrow
