#include "engine/ui/draw/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <utility>

#include "engine/io/console.h"
#include "engine/scene/engine.h"

namespace kestrow {
namespace {

struct FaceSource {
  std::string_view path;
  int indexInFile;
};

// The fallback is a collection, whose third face draws the characters as Chinese does.
constexpr std::array kSources{FaceSource{"Fonts/Main.ttf", 0}, FaceSource{"Fonts/Fallback.ttc", 2}};
constexpr float kMissingAdvance = 0.5f;

FT_F26Dot6 ToFixed(float pixels) { return std::lround(pixels * 64); }

/// Reads the font's file where the face asks, into the face's own buffers: a file that is mapped whole stays resident
/// wherever a glyph was looked up, which for the fallback came to megabytes.
unsigned long ReadFile(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
  const int file = static_cast<int>(stream->descriptor.value);
  // A count of nought asks only whether the offset lies within the file.
  if (count == 0) return offset > stream->size ? 1 : 0;
  const ssize_t read = pread(file, buffer, count, static_cast<off_t>(offset));
  return read < 0 ? 0 : static_cast<unsigned long>(read);
}

void CloseFile(FT_Stream stream) { close(static_cast<int>(stream->descriptor.value)); }

}  // namespace

struct Font::Faces {
  Faces() {
    if (FT_Init_FreeType(&library) || FT_Stroker_New(library, &stroker)) throw std::runtime_error("FreeType failed");
  }
  ~Faces() {
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  /// Null when the face can't be opened.
  FT_Face Open(size_t index) {
    if (std::exchange(tried[index], true)) return faces[index];
    const FaceSource& source = kSources[index];
    // Read in place: the fallback is 20 MB, of which a little is ever needed.
    const std::string path = Engine::Config().contentFolder + "/" + std::string(source.path);
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    FT_StreamRec& stream = streams[index];
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &stream;
    if (file >= 0 && fstat(file, &status) == 0) {
      stream.size = static_cast<unsigned long>(status.st_size);
      stream.descriptor.value = file;
      stream.read = ReadFile;
      stream.close = CloseFile;
      // On failure the face has closed the stream, and with it the file.
      if (FT_Open_Face(library, &arguments, source.indexInFile, &faces[index])) faces[index] = nullptr;
    } else if (file >= 0) {
      close(file);
    }
    if (!faces[index]) Console::Error("The font " + std::string(source.path) + " can't be opened");
    return faces[index];
  }

  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  std::array<FT_Face, kSources.size()> faces{};
  /// Each face reads its file through one of these, which outlive it.
  std::array<FT_StreamRec, kSources.size()> streams{};
  std::array<bool, kSources.size()> tried{};
};

Font::Font() : mFaces(std::make_unique<Faces>()) {}
Font::~Font() = default;

bool Font::HasGlyph(char32_t code) { return code == '\n' || Find(code).index != 0; }

float Font::Advance(char32_t code) { return code == '\n' ? 0 : Find(code).advance; }

const Font::Glyph& Font::Find(char32_t code) {
  const auto [entry, isNew] = mGlyphs.try_emplace(code, Glyph{0, 0, kMissingAdvance});
  for (size_t i = 0; isNew && i < kSources.size(); ++i) {
    const FT_Face face = mFaces->Open(i);
    const FT_UInt index = face ? FT_Get_Char_Index(face, code) : 0;
    FT_Fixed advance = 0;
    if (index == 0 || FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance)) continue;
    entry->second = {static_cast<int>(i), index, static_cast<float>(advance) / face->units_per_EM};
    break;
  }
  return entry->second;
}

GlyphBitmap Font::Rasterize(char32_t code, float size, float outline) {
  const Glyph& found = Find(code);
  const FT_Face face = mFaces->Open(found.face);
  FT_Glyph glyph = nullptr;
  if (!face || FT_Set_Char_Size(face, 0, ToFixed(size), 72, 72) ||
      FT_Load_Glyph(face, found.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &glyph))
    return {};
  if (outline > 0) {
    FT_Stroker_Set(mFaces->stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, mFaces->stroker, /*inside=*/false, /*destroy=*/true);
  }

  GlyphBitmap result;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = drawn->bitmap;
    result = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), drawn->left, drawn->top, {}};
    for (int y = 0; y < result.height; ++y) {
      const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
      result.coverage.insert(result.coverage.end(), row, row + result.width);
    }
  }
  FT_Done_Glyph(glyph);
  return result;
}

}  // namespace kestrow
