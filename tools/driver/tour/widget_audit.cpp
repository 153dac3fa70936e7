#include "driver/tour/widget_audit.h"

#include <regex>
#include <set>

#include "base/text/text.h"
#include "core/language/language_util.h"
#include "core/windows/ui_behavior.h"
#include "data/save/client_data_manager.h"
#include "engine/scene/device/application.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/draw/font.h"
#include "engine/ui/draw/text_layout.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace kestrow {
namespace {

/// Pixels by which a widget may stick out.
constexpr float kSlack = 1;

/// The locked looks that stand in for a button while it can't be used, and the portrait in the top bar, which the game
/// leaves without a use.
const std::set<std::string> kIdleOnPurpose{"BuyGoldGray",       "CantArriveBtn",      "CantGetAllAdjunctRoot",
                                           "IsDecomposeButton", "ResetDisableButton", "RolInfoButton"};

/// A button behind a whole window reaches past the screen on purpose.
bool IsBackdrop(const Node& control) {
  const Rect bounds = control.GetComponent<UiRect>()->ScreenBounds();
  return bounds.Contains(Vec2(kSlack)) && bounds.Contains(Vec2(Screen::Size()) - kSlack);
}

class Audit {
 public:
  void CheckViews(const Node& node) {
    for (const Ref<View>& view : node.GetComponents<View>()) {
      for (const std::string& path : view->MissingWidgets()) Report(node, "lacks the widget " + path);
    }
  }

  void CheckText(Text& text) {
    const Node& node = *text.GetNode();
    std::u32string letters;
    for (const Letter& letter : text.Letters()) {
      letters += letter.code;
      if (letter.code != '\n' && !Service<Font>().HasGlyph(letter.code)) {
        Report(node, fmt::format("has no glyph for U+{:04X}", static_cast<unsigned>(letter.code)));
      }
    }
    const std::string shown = ToUtf8(letters);
    if (IsRaw(text, shown)) Report(node, fmt::format("shows the raw text \"{}\"", shown));
    if (text.Overflows()) Report(node, fmt::format("is too small for \"{}\"", shown));
    CheckLastLines(text);
  }

  /// A paragraph of Chinese that wraps ends on a line of two characters at least, as Chinese typesetting has it.
  void CheckLastLines(Text& text) {
    const std::vector<TextLine> lines = text.Lines();
    const std::vector<Letter>& letters = text.Letters();
    // A line feed stands between two paragraphs, and no letter between two lines of one.
    const auto wrapsInto = [&](size_t i) {
      return i > 0 && i < lines.size() && lines[i].firstLetter == lines[i - 1].firstLetter + lines[i - 1].letterCount;
    };
    for (size_t i = 1; i < lines.size(); ++i) {
      if (!wrapsInto(i) || wrapsInto(i + 1)) continue;
      std::u32string shown;
      for (const Letter& letter : std::span(letters).subspan(lines[i].firstLetter, lines[i].letterCount)) {
        if (letter.code != ' ') shown += letter.code;
      }
      if (shown.size() == 1 && IsChinese(shown[0])) {
        Report(*text.GetNode(), fmt::format("leaves \"{}\" alone on its last line", ToUtf8(shown)));
      }
    }
  }

  /// What is clipped or scrolled may lie anywhere.
  void CheckOnScreen(const Node& node, const Rect& area) {
    const Ref<Node> parent = node.Parent();
    if (parent->GetComponentInParent<Mask>() || parent->GetComponentInParent<ScrollArea>()) return;
    const Rect screen{Vec2(-kSlack), Vec2(Screen::Size()) + kSlack};
    for (const Vec2& corner : {area.min, area.max}) {
      if (!screen.Contains(Canvas::WorldToScreen(node.TransformPoint(Vec3(corner, 0))))) {
        return Report(node, "leaves the screen");
      }
    }
  }

  /// A button that can be pressed and that nobody listens to.
  void CheckLive(const Node& node) {
    if (kIdleOnPurpose.contains(node.Name())) return;
    for (const Ref<Button>& button : node.GetComponents<Button>()) {
      if (button->IsInteractable() && button->OnClick.Count() == 0) Report(node, "does nothing when pressed");
    }
  }

  /// Notes a line of a text as it lands on the screen, less what a mask or a scrolled list hides of it.
  void NoteLine(const Node& node, const Text& text, const Rect& area) {
    Rect onScreen = ScreenRect(node, area);
    for (const Node* above = node.Parent().Get(); above; above = above->Parent().Get()) {
      const Ref<UiRect> rect = above->GetComponent<UiRect>();
      if (rect && (above->GetComponent<Mask>() || above->GetComponent<ScrollArea>())) {
        onScreen = onScreen.Intersection(rect->ScreenBounds());
      }
    }
    if (onScreen.IsEmpty() || text.GetText().empty()) return;
    mLines.push_back({&node, node.GetComponentInParent<UIBehavior>().Get(), onScreen});
  }

  /// Two texts of one window on one row with less than a space between them read as one, and two that cross are
  /// read as neither.
  void CheckApart() {
    for (size_t i = 0; i < mLines.size(); ++i) {
      for (size_t j = i + 1; j < mLines.size(); ++j) {
        const ShownLine &a = mLines[i], &b = mLines[j];
        if (a.node == b.node || a.window != b.window) continue;
        const float height = std::min(a.area.Size().y, b.area.Size().y);
        const float rise = std::min(a.area.max.y, b.area.max.y) - std::max(a.area.min.y, b.area.min.y);
        const float gap = std::max(a.area.min.x, b.area.min.x) - std::min(a.area.max.x, b.area.max.x);
        if (rise < height * kSameRow || gap >= height * kSpace) continue;
        const std::string fault = gap < 0 ? "lies over " : "runs into ";
        if (mPairs.insert({a.node, b.node}).second) Report(*a.node, fault + b.node->Path());
      }
    }
  }

  std::vector<std::string> faults;

 private:
  struct ShownLine {
    const Node* node;
    const UIBehavior* window;
    Rect area;
  };
  /// Shares of the lower line's height: how much two lines share to stand on one row, and the least room between
  /// them, about a space.
  static constexpr float kSameRow = 0.5f, kSpace = 0.2f;

  static Rect ScreenRect(const Node& node, const Rect& area) {
    const Vec2 a = Canvas::WorldToScreen(node.TransformPoint(Vec3(area.min, 0)));
    const Vec2 b = Canvas::WorldToScreen(node.TransformPoint(Vec3(area.max, 0)));
    return {glm::min(a, b), glm::max(a, b)};
  }

  /// A key that has no row, one that was never looked up, or a placeholder or a tag that was left as it was.
  static bool IsRaw(const Text& text, const std::string& shown) {
    // A new player's name, such as "Player02328", looks like code but is his own.
    if (ClientDataManager::Instance().SimpleData && shown == PlayerRecord().CharName) return false;
    static const std::regex kCodeLike(R"([a-z]{2}[A-Z][a-z]|[A-Za-z]_\w|[A-Z][a-z]{3,}\d|\{\d|</?color)");
    using enum LanguageUtil::LanguageType;
    const bool isKey = !text.Key().empty() && text.Key().find('|') == std::string::npos;
    if (isKey) return LanguageUtil::GetLanguage(text.Key(), Chinese) == text.Key();
    const bool isChinese = LanguageUtil::CurSystemLanguageType() != English;
    return std::regex_search(shown, kCodeLike) ||
           (isChinese && !IsNumber(shown) && LanguageUtil::GetLanguage(shown) != shown);
  }

  /// Error codes are keys too.
  static bool IsNumber(const std::string& text) { return text.find_first_not_of("0123456789") == std::string::npos; }

  void Report(const Node& node, const std::string& fault) { faults.push_back(node.Path() + " " + fault); }

  std::vector<ShownLine> mLines;
  std::set<std::pair<const Node*, const Node*>> mPairs;
};

}  // namespace

std::vector<std::string> AuditScreen(Node& root) {
  Audit audit;
  std::vector<Ref<Node>> nodes;
  root.Walk([&](Node& node) { nodes.push_back(&node); }, Search::ActiveOnly);
  for (const Ref<Node>& node : nodes) {
    audit.CheckViews(*node);
    if (!UiSystem::IsVisible(*node)) continue;
    if (const Ref<Text> text = node->GetComponent<Text>()) {
      audit.CheckText(*text);
      for (const TextLine& line : text->Lines()) {
        audit.CheckOnScreen(*node, line.area);
        audit.NoteLine(*node, *text, line.area);
      }
    } else if (node->GetComponent<Pressable>() && !IsBackdrop(*node)) {
      audit.CheckLive(*node);
      audit.CheckOnScreen(*node, node->GetComponent<UiRect>()->LocalBounds());
    }
  }
  audit.CheckApart();
  return audit.faults;
}

std::vector<std::string> AuditLayout(Node& root) {
  Audit audit;
  for (const Ref<UiRect>& widget : root.GetComponentsInChildren<UiRect>(Search::InactiveToo)) {
    audit.CheckViews(*widget->GetNode());
    if (const Ref<Text> text = widget->GetComponent<Text>(); text && !text->Key().empty()) audit.CheckText(*text);
  }
  return audit.faults;
}

}  // namespace kestrow
