/*
 * Builds single widgets from markup on the fixture's canvas, works them with a finger, typed text
 * or direct calls, and checks what their handlers and contents report. Points are in screen units,
 * with y up and the canvas centre at (320, 600), where a widget without an anchor sits.
 */
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/widget_fixture.h"

namespace kestrow {
namespace {

TEST_F(WidgetTest, AClickNeedsAUsableButtonUnderBothEndsOfTheTouch) {
  Build(R"(<tap name="Behind"/><box name="Group"><CanvasGroup/><button name="Front"/></box>)");
  std::string clicks;
  Get<Button>("Front").OnClick.Add([&] { clicks += 'F'; });
  Get<Button>("Behind").OnClick.Add([&] { clicks += 'B'; });
  Tap("Front");
  // Pressed on the button but released far below it, so no click is counted.
  Drag({320, 600}, {320, 100});
  Get<CanvasGroup>("Group").SetInteractable(false);
  // A button that can't be used still takes the touch, so neither handler runs. Only when the
  // group no longer blocks touches does the tap reach Behind.
  Tap("Front");
  Get<CanvasGroup>("Group").SetBlocksRaycasts(false);
  Tap("Front");
  EXPECT_EQ(clicks, "FB");
}

TEST_F(WidgetTest, AGroupKeepsOneToggleOnAndCodeFiresItsHandlers) {
  Build(R"(<tabs width="400"><tab name="A" on="true"/><tab name="B"/></tabs>)");
  std::string log;
  for (const std::string name : {"A", "B"})
    Get<Toggle>(name).OnValueChanged.Add([&log, name](bool on) { log += name + (on ? "+" : "-"); });
  Get<Toggle>("B").SetOn(true);
  // Setting a toggle that is already on fires its handler again, but a tap on it in the group does
  // nothing. Hence B+ stands twice in the log.
  Get<Toggle>("B").SetOn(true);
  Tap("B");
  Tap("A");
  EXPECT_EQ(log, "A-B+B+B-A+");
}

TEST_F(WidgetTest, AListMakesOnlyTheCellsInSightAndADragIsNoClick) {
  Build(
      R"(<list name="List" view="RecyclingList" size="200 300" lanes="2" gap="0" padding="0"><tap size="100"/></list>)");
  auto& list = Get<RecyclingList>("List");
  std::set<int> cells;
  std::vector<int> tapped;
  list.OnServeCell.Add([&](Node& cell, int index) {
    cells.insert(cell.Id());
    // Cells are reused for other indices, so the handler of the earlier index has to go first.
    cell.GetComponent<Button>()->OnClick.Clear();
    cell.GetComponent<Button>()->OnClick.Add([&tapped, index] { tapped.push_back(index); });
  });
  list.SetCount(1001);
  list.Refill();
  Drag({370, 480}, {370, 730});
  Tap(Vec2(370, 740));
  // After a scroll of 250, a point 10 below the top edge lies at 260 in the content: row 2, right
  // lane, so 2 * 2 + 1 = 5. The drag itself adds no entry.
  EXPECT_EQ(tapped, std::vector<int>{5});

  list.ScrollToCell(1000, 50000);
  RunSeconds(1.1f);
  // Cell 1000 is alone in the last row, in the left lane, just above the lower edge at 450.
  Tap(Vec2(270, 460));
  EXPECT_EQ(tapped.back(), 1000);
  EXPECT_LE(cells.size(), 10u);

  list.SetCount(3);
  list.Refresh();
  EXPECT_EQ(list.Content()->ChildCount(), 3);
  EXPECT_EQ(list.Content()->Child(0), list.CellAt(0));
}

TEST_F(WidgetTest, CellsOfAutoHeightAreMeasuredOneByOne) {
  Build(R"(<list name="List" view="RecyclingList" size="200 300" gap="0" padding="0">
             <column><box name="Inner" height="10"/></column>
           </list>)");
  auto& list = Get<RecyclingList>("List");
  list.OnServeCell.Add(
      [](Node& cell, int index) { cell.Child(0)->GetComponent<UiRect>()->SetHeight(20.f + index * 20); });
  list.SetCount(30);
  list.Refill();
  // The heights 20, 40, 60, 80 and 100 add up to exactly the 300 of the view.
  ASSERT_EQ(list.Content()->ChildCount(), 5);
  EXPECT_NEAR(list.CellAt(4)->GetComponent<UiRect>()->ScreenBounds().max.y, 750 - 200, 0.01);
}

TEST_F(WidgetTest, AnInputFieldEditsComposesAndKeepsItsLimit) {
  Build(R"(<input name="Field" width="400" maxLength="4"/>)");
  using enum TextEvent::Kind;
  Tap("Field");
  for (const TextEvent& event : {TextEvent{Insert, "ab"}, {Left, ""}, {Compose, "ni"}, {Backspace, ""}})
    Input::Type(event);
  RunFrames(2);
  // The Backspace during composition leaves both the composed "ni" and the text before it alone.
  EXPECT_EQ(Get<Text>("Text").GetText(), "anib");
  Input::Type({Insert, "你好吗"});
  RunFrames(2);
  // The insert replaces the composition. The limit counts characters, not bytes, so two of the
  // three fit between a and b.
  EXPECT_EQ(Get<InputField>("Field").GetText(), "a你好b");
  Tap(Vec2(5, 5));
  EXPECT_FALSE(Input::IsTextEntry());
}

TEST_F(WidgetTest, ADropdownOpensAboveLaterWidgets) {
  Build(R"(<dropdown name="Choice"/><image anchor="fill-bottom" height="560" blocks="true"/>)");
  auto& dropdown = Get<Dropdown>("Choice");
  dropdown.SetOptions({"one", "two"});
  Tap("Choice");
  // The image comes later in the tree and blocks touches, so where they overlap the option gets
  // the tap only if the open list lies above it.
  Tap("Option1");
  EXPECT_EQ(dropdown.Value(), 1);
  EXPECT_EQ(Get<Text>("Caption").GetText(), "two");
  EXPECT_FALSE(mRoot->FindDescendant("Option1"));
}

}  // namespace
}  // namespace kestrow
