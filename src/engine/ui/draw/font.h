#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kestrow {

/// A glyph's opacities, top row first. (`left`, `top`) is its top left corner seen from the pen, y up.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage;
};

/// The interface's typeface: the packaged "Fonts/Main", and "Fonts/Fallback" for the characters that it lacks. Each is
/// opened when it is first needed. Reach it as `Service<Font>()`.
class Font {
 public:
  Font();
  ~Font();

  bool HasGlyph(char32_t code);

  /// How far the character moves the pen, in ems.
  float Advance(char32_t code);

  /// Draws a character `size` pixels to the em, grown by `outline` pixels on every side.
  GlyphBitmap Rasterize(char32_t code, float size, float outline);

 private:
  struct Faces;
  struct Glyph {
    int face = 0;
    unsigned index = 0;
    float advance = 0;
  };

  const Glyph& Find(char32_t code);

  std::unique_ptr<Faces> mFaces;
  std::unordered_map<char32_t, Glyph> mGlyphs;
};

}  // namespace kestrow
