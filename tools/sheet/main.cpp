/*
 * Runs the window tour and lays its sights out as one PNG, in the order in which they were met.
 * DrawSheet's callback draws, reads back and shrinks each sight whose name fits, and Tiled puts
 * the small pictures into a grid once the tour is over. Failures travel as exceptions to main,
 * which prints them and returns 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "driver/driver.h"
#include "driver/tour/window_tour.h"
#include "engine/io/file_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace kestrow {
namespace {

constexpr int kGap = 6;

struct SheetOptions {
  // `only` is a prefix of the sight's name; left empty, it lets every sight through.
  std::string file;
  std::string only;
  int columns = 10;
  int shrink = 2;
};

/// Each pixel is the mean of a square of `factor` by `factor`.
std::shared_ptr<Texture> Shrunk(const Texture& picture, int factor) {
  // The division drops a remainder: at a factor of 2, a picture 1081 wide gives 540 columns, and
  // its last column is not read.
  const auto small = std::make_shared<Texture>(picture.Width() / factor, picture.Height() / factor);
  std::vector<Color32> pixels;
  for (int y = 0; y < small->Height(); ++y) {
    for (int x = 0; x < small->Width(); ++x) {
      // Summed as ints, because four channels of 200 make 800, more than a byte holds.
      glm::ivec3 sum(0);
      for (int i = 0; i < factor * factor; ++i) {
        // One counter walks the square row by row: with a factor of 3, i = 5 reads the offset (2,
        // 1).
        const Color32 pixel = picture.At(x * factor + i % factor, y * factor + i / factor);
        sum += glm::ivec3(pixel.r, pixel.g, pixel.b);
      }
      const glm::u8vec3 mean(sum / (factor * factor));
      pixels.push_back({mean.r, mean.g, mean.b, UINT8_MAX});
    }
  }
  small->Write(0, 0, small->Width(), pixels);
  return small;
}

// Needs at least one tile, and takes the first one's size for all.
std::string Tiled(const std::vector<std::shared_ptr<Texture>>& tiles, int mostColumns) {
  const int count = static_cast<int>(tiles.size());
  const int columns = std::min(count, mostColumns);
  const Vec2i pitch = Vec2i(tiles.front()->Width(), tiles.front()->Height()) + kGap;
  // Rows round up: 23 tiles in 10 columns take 3. The last column and row need no gap after them.
  Texture sheet(columns * pitch.x - kGap, (count + columns - 1) / columns * pitch.y - kGap);
  for (int i = 0; const auto& tile : tiles) {
    sheet.Write(i % columns * pitch.x, i / columns * pitch.y, tile->Width(), tile->Pixels());
    ++i;
  }
  return sheet.EncodePng();
}

void DrawSheet(DriverOptions options, const SheetOptions& sheet) {
  PrepareWindowTour(options);
  Driver driver(options);
  std::vector<std::shared_ptr<Texture>> tiles;
  TourWindows(driver, [&](const std::string& sight) {
    if (!sight.starts_with(sheet.only)) return;
    driver.Draw();
    tiles.push_back(Shrunk(*driver.GetRenderer().ReadPixels(), sheet.shrink));
    // The number is the tile's place in the sheet, counted from 1 along the rows.
    std::cout << tiles.size() << ' ' << sight << '\n';
  });
  // Must come before Tiled, which reads the first tile and divides by the column count.
  if (tiles.empty()) throw DriveError("no sight's name starts with " + sheet.only);
  if (!FileSystem().WriteWhole(sheet.file, Tiled(tiles, sheet.columns))) throw DriveError("can't write " + sheet.file);
}

}  // namespace
}  // namespace kestrow

int main(int argc, char** argv) {
  using namespace kestrow;
  DriverOptions options;
  SheetOptions sheet;
  const auto addOptions = [&](CLI::App& app) {
    app.add_option("--only", sheet.only, "Only the sights whose names start so, such as battle/");
    app.add_option("--columns", sheet.columns, "Pictures in a row")->check(CLI::PositiveNumber);
    app.add_option("--shrink", sheet.shrink, "How many times smaller each picture is")->check(CLI::Range(1, 8));
    app.add_option("FILE", sheet.file, "The PNG to write")->required();
  };
  if (const auto status = ParseOptions(argc, argv, "Draws every window into one picture", options, addOptions)) {
    return *status;
  }
  try {
    DrawSheet(options, sheet);
  } catch (const std::exception& error) {
    std::cerr << "kestrow-sheet: " << error.what() << '\n';
    return 1;
  }
}
