// Holds every window to its box, its fonts and the screen, in every language and on screens of three shapes.

#include <gmock/gmock.h>

#include "base/text/text.h"
#include "core/windows/panel_manager.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/text_rows.h"
#include "driver/tour/widget_audit.h"
#include "driver/tour/window_tour.h"
#include "engine/assets/template.h"
#include "engine/assets/xml.h"
#include "engine/assets/xml_shorthands.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/draw/font.h"
#include "engine/ui/widgets.h"
#include "support/game/driven_test.h"

namespace kestrow {
namespace {

using Language = LanguageUtil::LanguageType;
using testing::HasSubstr;
using testing::IsEmpty;

class WindowCheckTest : public DrivenTest,
                        public testing::WithParamInterface<std::tuple<Language, std::pair<int, int>>> {
 protected:
  WindowCheckTest() {
    const auto [language, size] = GetParam();
    mOptions.language = language;
    mOptions.size = Vec2i(size.first, size.second);
  }

  /// A fault that stays on the screen is named once.
  void Report(const std::string& place, const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) {
      if (mReported.insert(fault).second) ADD_FAILURE() << place << ": " << fault;
    }
  }

  std::set<std::string> mReported;
};

TEST_P(WindowCheckTest, EveryWindowIsWholeAndLegible) {
  PrepareWindowTour(mOptions);
  Launch();
  const auto look = [&](const std::string& sight) { Report(sight, AuditScreen(*Scenes::FindWithTag("GuiCamera"))); };
  EXPECT_THAT(TourWindows(Drive(), look), IsEmpty()) << "the tour has no stop for these";

  // The tour sees each window in one state; the layouts hold the others.
  const Ref<Node> backstage = Node::Create("Backstage", PanelManager::Instance().Layer(ViewLayer::Popup));
  backstage->SetActive(false);
  for (const std::string& path : Assets::List("Builds", ".xml")) {
    if (!DescribesNode(Assets::Load<XmlAsset>(path)->root)) continue;
    Report(path, AuditLayout(*Assets::Load<Template>(path)->Root()->Clone(backstage)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    , WindowCheckTest,
    testing::Combine(testing::Values(Language::Chinese, Language::TraditionalChinese, Language::English),
                     testing::Values(std::pair{640, 1200}, std::pair{1080, 2340}, std::pair{750, 1334})),
    [](const auto& test) {
      const auto size = std::get<1>(test.param);
      return fmt::format("{}{}x{}", EnumName(std::get<0>(test.param)), size.first, size.second);
    });

using LegibilityTest = DrivenTest;

TEST_F(LegibilityTest, TheFontsHaveEveryCharacterOfTheLanguageTable) {
  LaunchAndSignIn();
  for (const auto& [key, row] : Tables().CfgLanguage.Dic) {
    for (const char32_t code : ToUtf32(row.Chinese + row.Chinese2 + row.English)) {
      EXPECT_TRUE(code == '\n' || Service<Font>().HasGlyph(code)) << key << " has U+" << std::hex << unsigned{code};
    }
  }
}

TEST_F(LegibilityTest, TheAuditNamesEachKindOfFault) {
  LaunchAndSignIn();
  const Ref<Node> dialog = Assets::Load<Template>("Builds/message/Messageduankai")
                               ->Root()
                               ->Clone(PanelManager::Instance().Layer(ViewLayer::Popup));
  const Ref<Text> title = dialog->FindDescendant("Title")->GetComponent<Text>();
  ASSERT_THAT(AuditScreen(*dialog), testing::ElementsAre(HasSubstr("AbortButton does nothing when pressed"),
                                                         HasSubstr("ContinueButton does nothing when pressed")));
  dialog->FindDescendant("ContinueButton")->GetComponent<Button>()->OnClick.Add([] {});
  dialog->FindDescendant("AbortButton")->GetComponent<Button>()->SetInteractable(false);
  ASSERT_THAT(AuditScreen(*dialog), IsEmpty()) << "a grey button may do nothing";

  for (const auto& [text, fault] :
       {std::pair{"NoSuchKey", "raw text"}, {"Stage {0}", "raw text"}, {"\U0010FFFD", "no glyph"}}) {
    title->SetText(text);
    EXPECT_THAT(AuditScreen(*dialog), testing::ElementsAre(HasSubstr(fault))) << text;
  }
  // A title that still does not fit at its smallest also leaves its bar, and runs under the close button.
  title->SetText("A title that is far too long for the bar at the top of a dialog");
  EXPECT_THAT(AuditScreen(*dialog),
              testing::ElementsAre(HasSubstr("too small"), HasSubstr("Title sticks out of"),
                                   HasSubstr("CloseButton lies over " + title->GetNode()->Path())));
  // Two counts side by side read as one number unless a space stands between them.
  title->SetText("21");
  const Ref<Node> second = title->GetNode()->Clone(title->GetNode()->Parent());
  second->GetComponent<Text>()->SetText("24");
  const Ref<UiRect> place = second->GetComponent<UiRect>();
  const Vec2 at = place->AnchoredPosition();
  const float width = *title->PreferredWidth();
  for (const auto& [apart, fault] : {std::pair{0.5f, "lies over"}, {1.05f, "runs into"}, {2.f, ""}}) {
    place->SetAnchoredPosition(at + Vec2(width * apart, 0));
    const std::vector<std::string> faults = AuditScreen(*dialog);
    if (*fault) {
      EXPECT_THAT(faults, testing::ElementsAre(HasSubstr(fault))) << apart;
    } else {
      EXPECT_THAT(faults, IsEmpty()) << apart;
    }
  }
  second->DestroyNow();
  title->SetText("");

  // A paragraph of Chinese that wraps just before its last character, which the layout can't join to a number, also
  // when another paragraph follows it.
  const Ref<Text> message = dialog->FindDescendant("ConentText")->GetComponent<Text>();
  std::string words = "10倍";
  for (message->SetText(words); message->Lines().size() < 2; message->SetText(words)) words = "字" + words;
  for (const char* next : {"", "\n一"}) {
    message->SetText(words + next);
    EXPECT_THAT(AuditScreen(*dialog), testing::ElementsAre(HasSubstr("leaves \"倍\" alone"))) << words + next;
  }
  message->SetText("");
  dialog->FindDescendant("CloseButton")->GetComponent<UiRect>()->SetAnchoredPosition({100, 0});
  dialog->FindDescendant("AbortButton")->DestroyNow();
  EXPECT_THAT(AuditScreen(*dialog),
              testing::ElementsAre(HasSubstr("lacks the widget AbortButton"),
                                   HasSubstr("CloseButton leaves the screen"), HasSubstr("CloseButton sticks out of")));
}

// Each control keeps to its room: its holder's box, the sides of a list that scrolls the other way, and the place of
// the controls and texts beside it.
TEST_F(LegibilityTest, TheAuditHoldsEachControlToItsRoom) {
  LaunchAndSignIn();
  const Ref<Node> dialog = Assets::Load<Template>("Builds/message/Messageduankai")
                               ->Root()
                               ->Clone(PanelManager::Instance().Layer(ViewLayer::Popup));
  for (const char* name : {"AbortButton", "ContinueButton"}) {
    dialog->FindDescendant(name)->GetComponent<Button>()->OnClick.Add([] {});
  }
  dialog->FindDescendant("ConentText")->GetComponent<Text>()->SetText("The battle is still on.");
  ASSERT_THAT(AuditScreen(*dialog), IsEmpty()) << "a button lies over its own label";

  const Ref<Node> resume = dialog->FindDescendant("ContinueButton");
  const Ref<Node> row = resume->Parent();
  const Vec3 home = resume->LocalPosition();
  const Vec2 size = resume->GetComponent<UiRect>()->Size();
  const Vec3 textHome = dialog->FindDescendant("ConentText")->LocalPosition();
  // The text's middle on the top edge of the row: over both buttons, and above their labels.
  const Vec3 onRow = row->LocalPosition() + Vec3(0, row->GetComponent<UiRect>()->Size().y / 2, 0);
  // A control moved by shares of its size, or the text moved onto the row, and what the audit says of it.
  struct Case {
    Vec2 move;
    bool textOnRow;
    std::vector<std::string> faults;
  };
  const auto check = [&](const Case& test, const std::string& what) {
    resume->SetLocalPosition(home + Vec3(test.move * size, 0));
    const Ref<Node> text = dialog->FindDescendant("ConentText");
    text->SetLocalPosition(test.textOnRow ? onRow : textHome);
    std::vector<testing::Matcher<const std::string&>> expected;
    for (const std::string& fault : test.faults) expected.push_back(HasSubstr(fault));
    EXPECT_THAT(AuditScreen(*dialog), testing::ElementsAreArray(expected))
        << what << " " << test.move.x << ", " << test.move.y;
  };
  for (const Case& test : std::initializer_list<Case>{
           {{0.1f, 0}, false, {"ContinueButton sticks out of " + row->Path() + " at its right"}},
           {{0, -0.2f}, false, {"ContinueButton sticks out of " + row->Path() + " at its bottom"}},
           {{-0.6f, 0}, false, {"ContinueButton lies over " + dialog->FindDescendant("AbortButton")->Path()}},
           {{0, 0},
            true,
            {"AbortButton lies over " + dialog->FindDescendant("ConentText")->Path(),
             "ContinueButton lies over " + dialog->FindDescendant("ConentText")->Path()}},
       }) {
    check(test, "free");
  }

  // A mask cuts on every side; a list that scrolls up and down only at its left and right.
  const Ref<Mask> mask = row->AddComponent<Mask>();
  for (const Case& test : std::initializer_list<Case>{
           {{0.1f, 0}, false, {"ContinueButton is cut by " + row->Path() + " at its right"}},
           {{0, -0.2f}, false, {"ContinueButton is cut by " + row->Path() + " at its bottom"}},
       }) {
    check(test, "masked");
  }
  mask->DestroyNow();
  row->AddComponent<ScrollArea>();
  for (const Case& test : std::initializer_list<Case>{
           {{0.1f, 0}, false, {"ContinueButton is cut by " + row->Path() + " at its right"}},
           {{0, -0.2f}, false, {}},
       }) {
    check(test, "in a list");
  }
}

}  // namespace
}  // namespace kestrow
