#include "engine/render/canvas_damage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace kestrow {
namespace {

struct Square {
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
    batch.AddQuads(corners, {square.texture, std::nullopt, false});
  }
  return batch;
}

uint64_t PlainStamp(const Texture& texture) { return texture.Stamp(); }

TEST(CanvasDamageTest, OnlyWhatCameWentOrChangedIsPaintedAgain) {
  const Texture icon(2, 2);
  const CanvasBatch before = Interface({{0}, {20, &icon}, {40}, {60}});
  struct Case {
    const char* what;
    CanvasBatch after;
    bool everything;
    Rect changed;
  };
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
    CanvasDamage damage;
    EXPECT_TRUE(damage.Compare(before.Pieces(), PlainStamp).everything);
    const CanvasDamage::Result result = damage.Compare(test.after.Pieces(), PlainStamp);
    EXPECT_EQ(result.everything, test.everything) << test.what;
    EXPECT_EQ(result.changed, test.changed) << test.what;
  }
}

TEST(CanvasDamageTest, ChangesFarApartArePaintedAsBoxesApartAndNearOnesAsOne) {
  std::initializer_list<Square> before{{0}, {12}, {100}, {300}};
  std::initializer_list<Square> after{{0, nullptr, 9}, {12, nullptr, 9}, {100, nullptr, 9}, {300, nullptr, 9}};
  CanvasDamage damage;
  damage.Compare(Interface(before).Pieces(), PlainStamp);
  const CanvasDamage::Result result = damage.Compare(Interface(after).Pieces(), PlainStamp);
  EXPECT_EQ(result.changed, (Rect{{0, 0}, {310, 10}}));
  EXPECT_THAT(result.boxes,
              testing::ElementsAre(Rect{{0, 0}, {22, 10}}, Rect{{100, 0}, {110, 10}}, Rect{{300, 0}, {310, 10}}));

  // However many there are, a few boxes hold them all.
  CanvasBatch many, shaded;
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
  damage.Compare(many.Pieces(), PlainStamp);
  const CanvasDamage::Result spread = damage.Compare(shaded.Pieces(), PlainStamp);
  EXPECT_LE(spread.boxes.size(), 8u);
  float covered = 0;
  for (const Rect& box : spread.boxes) covered += AreaOf(box);
  EXPECT_GE(covered, 40 * 100.0f);
  for (int i = 0; i < 40; ++i) {
    const Rect square{{40.0f * i, 0}, {40.0f * i + 10, 10}};
    EXPECT_TRUE(std::ranges::any_of(spread.boxes, [&](const Rect& box) { return box.Intersection(square) == square; }));
  }
}

TEST(CanvasDamageTest, APictureThatChangesMarksWhereItShows) {
  Texture icon(2, 2);
  const CanvasBatch batch = Interface({{0}, {20, &icon}});
  CanvasDamage damage;
  damage.Compare(batch.Pieces(), PlainStamp);
  EXPECT_TRUE(damage.Compare(batch.Pieces(), PlainStamp).changed.IsEmpty());

  const Color32 red{255, 0, 0, 255};
  icon.Write(0, 0, 1, {&red, 1});
  EXPECT_EQ(damage.Compare(batch.Pieces(), PlainStamp).changed, (Rect{{20, 0}, {30, 10}}));

  // One that a camera draws into changes without a word, so it is new in every frame.
  uint64_t frame = 0;
  const auto drawnEachFrame = [&](const Texture&) { return ++frame; };
  damage.Compare(batch.Pieces(), drawnEachFrame);
  EXPECT_EQ(damage.Compare(batch.Pieces(), drawnEachFrame).changed, (Rect{{20, 0}, {30, 10}}));
}

}  // namespace
}  // namespace kestrow
