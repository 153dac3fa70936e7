/*
 * Checks which parts of the screen are repainted when one canvas batch follows another. Each test
 * gives a CanvasDamage a first batch as the baseline and then a second, and looks at the result:
 * whether everything must be repainted, the one rectangle round all changes, and the smaller boxes
 * that make it up. The object remembers the batch it was last given, so the order of the calls
 * matters. Textures are compared by a stamp that the caller's function supplies, which is how a
 * change of picture shows while the vertices stay the same.
 */
#include "engine/render/canvas_damage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/texture.h"

#include <numeric>

namespace kestrow {
namespace {

struct Square {
  // The other edges follow from this one: the square spans left to left + 10 and 0 to 10 in
  // height.
  float left;
  const Texture* texture = nullptr;
  uint8_t shade = 255;
};

/// Squares of side 10 along the bottom of the screen, in the order given.
CanvasBatch Interface(std::initializer_list<Square> squares) {
  CanvasBatch batch;
  for (const Square& square : squares) {
    const Color32 color{square.shade, square.shade, square.shade, 255};
    const float left = square.left, right = square.left + 10;
    const CanvasVertex corners[] = {
        {{left, 0}, {}, color}, {{left, 10}, {}, color}, {{right, 10}, {}, color}, {{right, 0}, {}, color}};
    // One call for each square makes each a piece of its own, so that they can be matched one by
    // one between batches.
    batch.AddQuads(corners, {square.texture, std::nullopt, false});
  }
  return batch;
}

// The stamp stays the same until the texture is written to, so an untouched picture counts as
// unchanged.
uint64_t PlainStamp(const Texture& texture) { return texture.Stamp(); }

TEST(CanvasDamageTest, OnlyWhatCameWentOrChangedIsPaintedAgain) {
  const Texture icon(2, 2);
  // The squares lie 10 apart, so a changed rectangle shows clearly which of them it belongs to.
  const CanvasBatch before = Interface({{0}, {20, &icon}, {40}, {60}});
  struct Case {
    const char* what;
    CanvasBatch after;
    bool everything;
    Rect changed;
  };
  // A change marks both the old place and the new. The move from 40 to 45 covers 40 to 50 and 45
  // to 55, together 40 to 55. Leaving out the first square shifts the rest in the list without
  // marking them. A swap of two squares cannot be told as a local change and repaints everything.
  const Case cases[] = {
      {"nothing", Interface({{0}, {20, &icon}, {40}, {60}}), false, {}},
      {"a shade", Interface({{0}, {20, &icon}, {40, nullptr, 9}, {60}}), false, {{40, 0}, {50, 10}}},
      {"a move", Interface({{0}, {20, &icon}, {45}, {60}}), false, {{40, 0}, {55, 10}}},
      {"one more", Interface({{0}, {20, &icon}, {40}, {60}, {80}}), false, {{80, 0}, {90, 10}}},
      {"one less", Interface({{20, &icon}, {40}, {60}}), false, {{0, 0}, {10, 10}}},
      {"the same twice", Interface({{0}, {20, &icon}, {40}, {60}, {60}}), false, {{60, 0}, {70, 10}}},
      {"an order", Interface({{0}, {20, &icon}, {60}, {40}}), true, {{0, 0}, {70, 10}}},
  };
  for (const Case& test : cases) {
    // A fresh object for each case, because it would otherwise compare with the batch of the case
    // before.
    CanvasDamage damage;
    // With nothing to compare to, the first batch must be painted whole.
    EXPECT_TRUE(damage.Compare(before, PlainStamp).everything);
    const CanvasDamage::Result result = damage.Compare(test.after, PlainStamp);
    EXPECT_EQ(result.everything, test.everything) << test.what;
    EXPECT_EQ(result.changed, test.changed) << test.what;
  }
}

TEST(CanvasDamageTest, ChangesFarApartArePaintedAsBoxesApartAndNearOnesAsOne) {
  // The first two squares are 2 apart and are joined into one box from 0 to 22. The gaps of 78 and
  // 190 after them are kept out of the boxes.
  std::initializer_list<Square> before{{0}, {12}, {100}, {300}};
  std::initializer_list<Square> after{{0, nullptr, 9}, {12, nullptr, 9}, {100, nullptr, 9}, {300, nullptr, 9}};
  CanvasDamage damage;
  damage.Compare(Interface(before), PlainStamp);
  const CanvasDamage::Result result = damage.Compare(Interface(after), PlainStamp);
  EXPECT_EQ(result.changed, (Rect{{0, 0}, {310, 10}}));
  EXPECT_THAT(result.boxes,
              testing::ElementsAre(Rect{{0, 0}, {22, 10}}, Rect{{100, 0}, {110, 10}}, Rect{{300, 0}, {310, 10}}));

  // However many there are, a few boxes hold them all.
  CanvasBatch many, shaded;
  // Forty squares of side 10 at steps of 40 leave gaps of 30, far more separate changes than the
  // boxes allowed below.
  for (int i = 0; i < 40; ++i) {
    const float left = 40.0f * i;
    const CanvasVertex corners[] = {
        {{left, 0}, {}, {}}, {{left, 10}, {}, {}}, {{left + 10, 10}, {}, {}}, {{left + 10, 0}, {}, {}}};
    many.AddQuads(corners, {});
    const CanvasVertex dark[] = {{{left, 0}, {}, {9, 9, 9, 255}},
                                 {{left, 10}, {}, {9, 9, 9, 255}},
                                 {{left + 10, 10}, {}, {9, 9, 9, 255}},
                                 {{left + 10, 0}, {}, {9, 9, 9, 255}}};
    shaded.AddQuads(dark, {});
  }
  // The object still holds the batch from above, so this call only sets the new baseline and its
  // result is dropped.
  damage.Compare(many, PlainStamp);
  const CanvasDamage::Result spread = damage.Compare(shaded, PlainStamp);
  EXPECT_LE(spread.boxes.size(), 8u);
  float covered = 0;
  for (const Rect& box : spread.boxes) covered += AreaOf(box);
  // Each square has an area of 100, so boxes that hold all forty cannot cover less than 4000.
  EXPECT_GE(covered, 40 * 100.0f);
  for (int i = 0; i < 40; ++i) {
    const Rect square{{40.0f * i, 0}, {40.0f * i + 10, 10}};
    // The intersection equals the square only if a single box holds the whole of it; one split
    // between two boxes would fail.
    EXPECT_TRUE(std::ranges::any_of(spread.boxes, [&](const Rect& box) { return box.Intersection(square) == square; }));
  }
}

/// A frame 100 wide and 200 high round a clear middle, its sides 10 thick, as four quadrilaterals in one piece.
void AddFrame(CanvasBatch& batch, uint8_t shade) {
  // The upper and lower sides take the full width and the other two run from 10 to 190, so the
  // corners are not covered twice. The four areas add up to 5600 of the 20000 in the surrounding
  // box.
  const Color32 color{shade, shade, shade, 255};
  std::vector<CanvasVertex> corners;
  for (const Rect& side :
       {Rect{{0, 0}, {100, 10}}, Rect{{0, 190}, {100, 200}}, Rect{{0, 10}, {10, 190}}, Rect{{90, 10}, {100, 190}}}) {
    corners.insert(corners.end(), {{side.min, {}, color},
                                   {{side.min.x, side.max.y}, {}, color},
                                   {side.max, {}, color},
                                   {{side.max.x, side.min.y}, {}, color}});
  }
  // All sixteen corners go in at once, which makes one piece of four quadrilaterals and not four
  // pieces.
  batch.AddQuads(corners, {});
}

TEST(CanvasDamageTest, AFrameThatChangesMarksOnlyItsSides) {
  CanvasBatch before, after;
  AddFrame(before, 255);
  AddFrame(after, 9);
  // A square that changes over the frame's left side: its box and the side's meet, and overlap nowhere.
  const CanvasVertex square[] = {{{5, 50}, {}, {}}, {{5, 70}, {}, {}}, {{25, 70}, {}, {}}, {{25, 50}, {}, {}}};
  before.AddQuads(square, {});
  // Moved by 2, the square's old and new places together span 50 to 72, which is the last
  // rectangle wanted below.
  const CanvasVertex moved[] = {{{5, 52}, {}, {}}, {{5, 72}, {}, {}}, {{25, 72}, {}, {}}, {{25, 52}, {}, {}}};
  after.AddQuads(moved, {});

  CanvasDamage damage;
  damage.Compare(before, PlainStamp);
  const CanvasDamage::Result result = damage.Compare(after, PlainStamp);
  EXPECT_FALSE(result.everything);
  // The single rectangle still spans the whole frame; only the boxes leave out the middle.
  EXPECT_EQ(result.changed, (Rect{{0, 0}, {100, 200}}));
  float covered = 0;
  for (size_t i = 0; i < result.boxes.size(); ++i) {
    covered += AreaOf(result.boxes[i]);
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(result.boxes[i].Overlaps(result.boxes[j])) << i << " and " << j;
  }
  // The sides and both places of the square, and not the middle.
  EXPECT_LT(covered, 0.5f * 100 * 200);
  EXPECT_TRUE(std::ranges::none_of(result.boxes, [](const Rect& box) { return box.Contains({50, 100}); }));
  const Rect wanted[] = {
      {{0, 0}, {100, 10}}, {{0, 190}, {100, 200}}, {{0, 10}, {10, 190}}, {{90, 10}, {100, 190}}, {{5, 50}, {25, 72}}};
  for (const Rect& want : wanted) {
    // Adding up the intersections measures coverage only because the boxes were found not to
    // overlap, or shared ground would count twice. The coordinates are small whole numbers, so the
    // sums are exact and can be compared for equality.
    const float inside =
        std::accumulate(result.boxes.begin(), result.boxes.end(), 0.0f,
                        [&](float sum, const Rect& box) { return sum + AreaOf(box.Intersection(want)); });
    EXPECT_EQ(inside, AreaOf(want)) << want.min.x << "," << want.min.y;
  }

  // A piece that fills most of its box is one box, as before.
  CanvasBatch plain;
  plain.AddQuads(square, {});
  EXPECT_THAT(plain.PartsOf(plain.Pieces().front()), testing::ElementsAre(Rect{{5, 50}, {25, 70}}));
  // The frame was added first, so the front piece is the frame, and it gives one part for each
  // side.
  EXPECT_EQ(after.PartsOf(after.Pieces().front()).size(), 4u);
}

TEST(CanvasDamageTest, APictureThatChangesMarksWhereItShows) {
  Texture icon(2, 2);
  const CanvasBatch batch = Interface({{0}, {20, &icon}});
  CanvasDamage damage;
  damage.Compare(batch, PlainStamp);
  // The same batch twice with an unwritten texture: neither vertices nor stamps differ.
  EXPECT_TRUE(damage.Compare(batch, PlainStamp).changed.IsEmpty());

  const Color32 red{255, 0, 0, 255};
  // One texel is written and the batch is left as it was, so only the stamp can tell. The whole
  // square that shows the picture is marked, and the untextured one beside it is not.
  icon.Write(0, 0, 1, {&red, 1});
  EXPECT_EQ(damage.Compare(batch, PlainStamp).changed, (Rect{{20, 0}, {30, 10}}));

  // One that a camera draws into changes without a word, so it is new in every frame.
  uint64_t frame = 0;
  const auto drawnEachFrame = [&](const Texture&) { return ++frame; };
  // Sets the baseline under the new stamps, so that the next call differs from it by the counter
  // alone.
  damage.Compare(batch, drawnEachFrame);
  EXPECT_EQ(damage.Compare(batch, drawnEachFrame).changed, (Rect{{20, 0}, {30, 10}}));
}

}  // namespace
}  // namespace kestrow
