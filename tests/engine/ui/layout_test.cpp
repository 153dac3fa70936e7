/*
 * Checks where layout puts widgets and how text is broken into lines. The widget tests build
 * markup, change the screen, the tree or a component, and compare edges in whole pixels, often
 * without running a frame, since reading the bounds brings the layout up to date. The line tests
 * need no engine: they give each letter a width of one, so that a line's width is its number of
 * letters.
 */
#include "base/text/text.h"
#include "engine/scene/device/application.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/widget_fixture.h"

namespace kestrow {
namespace {

using Box = std::array<int, 4>;

TEST_F(WidgetTest, AnchorsFollowTheScreen) {
  Build(R"(<box name="Corner" anchor="top-left" at="10 -20" size="100 50"/>
           <box name="Foot" anchor="fill-bottom" height="80" margin="30 0"/>)");
  EXPECT_EQ(Edges("Corner"), (Box{10, 1130, 110, 1180}));
  Screen::Resize({1280, 3000}, 0);  // Taller than the design: the width is matched.
  RunFrames();
  // 1280 / 640 doubles every length: the left edge goes from 10 to 20, and the top lies 40 below
  // 3000.
  EXPECT_EQ(Edges("Corner"), (Box{20, 2860, 220, 2960}));
  Screen::Resize({1000, 1200}, 0);
  RunFrames();
  // The height matches the design again, so the scale is 1 and only the stretched width follows
  // the screen, less 30 on each side.
  EXPECT_EQ(Edges("Foot"), (Box{30, 0, 970, 80}));
}

TEST_F(WidgetTest, AGroupFitsItsChildrenAndFreezesWhenSwitchedOff) {
  Build(R"(<column name="Column" anchor="top-left" width="220" padding="10" gap="5">
             <box name="A" height="40"/>
             <row height="30" gap="0"><box size="50"/><box name="Rest" grow="1"/></row>
           </column>)");
  // Padding 10, A 40, gap 5, row 30 and padding 10 make 95, measured down from 1200.
  EXPECT_EQ(Edges("Column"), (Box{0, 1105, 220, 1200}));
  EXPECT_EQ(Edges("Rest"), (Box{60, 1115, 210, 1145}));

  Get<LayoutGroup>("Column").SetEnabled(false);
  Get("A").GetNode()->SetActive(false);
  // With the group off, A's going moves nothing; the space is closed only when the group is on
  // again.
  EXPECT_EQ(Edges("Rest"), (Box{60, 1115, 210, 1145}));
  Get<LayoutGroup>("Column").SetEnabled(true);
  // Without A its gap goes too: 10 + 30 + 10 = 50.
  EXPECT_EQ(Edges("Column"), (Box{0, 1150, 220, 1200}));
  EXPECT_EQ(Edges("Rest"), (Box{60, 1160, 210, 1190}));
}

TEST_F(WidgetTest, ALiftedWidgetKeepsItsPlaceSizeAndListenersAndGoesBack) {
  Build(R"(<box name="Home" anchor="top" size="300 100"><tap name="Target" anchor="fill" margin="10"/></box>
           <image blocks="true"/><box name="Overlay"/>)");
  int clicks = 0;
  Get<Button>("Target").OnClick.Add([&] { ++clicks; });
  const Box before = Edges("Target");
  Tap("Target");
  // The image comes after Home and takes the touch. The overlay comes after the image, so the same
  // widget can be tapped once it is there.
  EXPECT_EQ(clicks, 0);

  Get("Target").GetNode()->SetParent(Get("Overlay").GetNode());
  Tap("Target");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Edges("Target"), before);

  Get("Target").GetNode()->SetParent(Get("Home").GetNode());
  Get("Home").SetWidth(400);
  // The anchors still work after the round trip: Home now spans 120 to 520, and the margin of 10
  // is taken off each side.
  EXPECT_EQ(Edges("Target"), (Box{130, 1110, 510, 1190}));
}

TEST_F(WidgetTest, ANodeMovedByCodeStaysThereThroughLayoutPasses) {
  Build(R"(<box name="Marker" anchor="bottom-left" size="20"/>)");
  Get("Marker").GetNode()->SetLocalPosition({100, 0, 0});
  UiSystem::InvalidateLayout();
  // The local position counts from the centre of the parent, so x is 320 + 100 = 420 with 10 to
  // either side. The bottom-left anchor no longer applies.
  EXPECT_EQ(Edges("Marker"), (Box{410, 590, 430, 610}));
}

/// The lines of a text whose every letter is one em wide.
std::vector<std::string> LinesOf(const char* text, float width) {
  MarkedText marked = ParseText(text, true);
  std::u32string codes;
  for (Letter& letter : marked.letters) {
    letter.advance = 1;
    codes += letter.code;
  }
  std::vector<std::string> lines;
  // Runs are half-open ranges of letter indices. They fit `codes` as well, because it gets one
  // code for each letter.
  for (const LetterRun& run : BreakLines(marked.letters, width))
    lines.push_back(ToUtf8(codes.substr(run.first, run.last - run.first)));
  return lines;
}

TEST(TextLayout, BreaksLinesByTheRulesOfBothScripts) {
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"one two three", {"one ", "two ", "three"}},
      {"a\n\nb", {"a", "", "b"}},
      {"abcdefgh", {"abcde", "fgh"}},
      {"一二三四五。六", {"一二三四", "五。六"}},
      {"<color=#ff0000>ab</color><color='red'>c</color>", {"abc"}},
      {"<3 <b>", {"<3 ", "<b>"}},
  };
  // Five letters fit on a line. A space stays at the end of its line, a word that is too long is
  // cut, and a closing mark takes the character before it down. Tags that aren't known stay as
  // text.
  for (const auto& [text, expected] : cases) EXPECT_EQ(LinesOf(text, 5), expected) << text;
}

TEST(TextLayout, AWrappedParagraphOfChineseEndsOnTwoCharactersAtLeast) {
  const struct {
    const char* text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"一二三四五六", 5, {"一二三四", "五六"}},
      {"一二三四五六七八九十一", 5, {"一二三四五", "六七八九", "十一"}},
      {"一二三四五六\n一二\n一二三四五六", 5, {"一二三四", "五六", "一二", "一二三四", "五六"}},
      // No line starts with a closing mark, so the mark goes down with the character before it.
      {"一二三四，五", 5, {"一二三", "四，五"}},
      {"一“二三”四", 5, {"一“二", "三”四"}},
      // What doesn't wrap, isn't Chinese or would not fit stays as it was.
      {"一二\n三", 5, {"一二", "三"}},
      {"一二三四5六", 5, {"一二三四5", "六"}},
      {"abcd e", 5, {"abcd ", "e"}},
      {"一二三", 1, {"一", "二", "三"}},
  };
  // Six characters would fill a line of five and leave one alone, so one more goes down: 4 and 2.
  // With eleven, only the line before the last gives one up: 5, 4 and 2.
  for (const auto& [text, width, expected] : cases) EXPECT_EQ(LinesOf(text, width), expected) << text;
}

TEST_F(WidgetTest, TextShrinksBeforeItOverflowsAndItsLinksAnswerTaps) {
  Build(R"(<text name="Label" size="100 30" wrap="false"/><text name="Terms" at="0 200" width="400" align="left"/>)");
  Text& label = Get<Text>("Label");
  label.SetText("Workbench");
  EXPECT_FALSE(label.Overflows());
  // The text fits because it was shrunk; the longer one below still overflows at the smallest
  // size.
  EXPECT_LE(label.Lines().at(0).area.Size().x, 100);
  label.SetText("A workbench for three");
  EXPECT_TRUE(label.Overflows());

  Text& terms = Get<Text>("Terms");
  terms.SetText("<a href=user>用户协议</a> and more words");
  std::vector<std::string> keys;
  terms.OnLink.Add([&](const std::string& key) { keys.push_back(key); });
  // The text starts at x = 120, so this tap falls 30 into it, on the link, while the next falls
  // 180 into it, on the plain words.
  Tap(Vec2(150, 800));
  Tap(Vec2(300, 800));
  EXPECT_EQ(keys, std::vector<std::string>{"user"});
  terms.SetMarkup(false);
  // Without markup the tag itself is text, so the letters begin with its bracket.
  EXPECT_EQ(terms.Letters().front().code, U'<');
}

}  // namespace
}  // namespace kestrow
