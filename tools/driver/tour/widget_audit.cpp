#include "driver/tour/widget_audit.h"

#include <algorithm>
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
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/draw/font.h"
#include "engine/ui/draw/text_layout.h"
#include "engine/ui/text.h"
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

/// The three ways in which a widget may leave the room that it was given.
enum class Overhang { Parent, Cut, Over };

/// The widgets that leave their room on purpose, each in one way only, named by the end of their path.
struct OnPurpose {
  std::string_view path;
  Overhang way;
};
const OnPurpose kOverhangOnPurpose[] = {
    // The stage chests stand on the chapter's progress bar, which is thinner than they are.
    {"TsChestPanel/ChestMarker", Overhang::Parent},
    // The count of grenades sits on the corner of its round button, in the battle and in its lesson.
    {"Boom/num", Overhang::Parent},
    // A talent's level hangs below its round button.
    {"Points//Text", Overhang::Parent},
    // The revive button pulses past its row.
    {"ReviveCanvasGroup/ReviveBtn", Overhang::Parent},
    // The close button of a pack of the shop stands on its card's corner.
    {"ShopGoldView/CloseButton", Overhang::Parent},
    {"ShopDiamondView/CloseButton", Overhang::Parent},
    // The patrol's reward button, lit while a reward waits, bobs over its plain self.
    {"//CanRewardButton", Overhang::Parent},
    {"//CanRewardButton", Overhang::Over},
};

bool IsOnPurpose(const Node& node, Overhang way) {
  const std::string path = node.Path();
  return std::ranges::any_of(kOverhangOnPurpose, [&](const OnPurpose& row) {
    return row.way == way && path.ends_with("/" + std::string(row.path));
  });
}

/// What a widget shows of itself: a control, its rectangle, which is both its look and where it takes a touch; a
/// text, its lines, since the words may stand anywhere in a box that is larger. Pictures are left out: glows, rims,
/// shadows and rays reach past their holders by nature.
bool IsControl(const Node& node) {
  return node.GetComponent<Pressable>() || node.GetComponent<Slider>() || node.GetComponent<InputField>();
}

/// A control that a finger can use; a bar that only shows an amount is not one, and may carry its own figures.
bool TakesTouch(const Node& node) {
  if (node.GetComponent<Pressable>()) return true;
  const Ref<Slider> slider = node.GetComponent<Slider>();
  const Ref<InputField> field = node.GetComponent<InputField>();
  return (slider && slider->IsInteractable()) || (field && field->IsInteractable());
}

/// A node whose rectangle is a point or a line holds no room, only a place: the room is its parent's.
const Node* Holder(const Node& node) {
  for (const Node* above = node.Parent().Get(); above; above = above->Parent().Get()) {
    const Ref<UiRect> rect = above->GetComponent<UiRect>();
    if (!rect) return nullptr;
    if (!rect->LocalBounds().IsEmpty()) return above;
  }
  return nullptr;
}

/// True also for the node itself.
bool IsWithin(const Node& node, const Node& ancestor) {
  for (const Node* above = &node; above; above = above->Parent().Get()) {
    if (above == &ancestor) return true;
  }
  return false;
}

/// The control that a widget is part of, if any.
const Node* ControlAbove(const Node& node) {
  for (const Node* above = node.Parent().Get(); above; above = above->Parent().Get()) {
    if (IsControl(*above)) return above;
  }
  return nullptr;
}

/// A button without a look of its own that covers its holder makes the whole card a button: what else stands on the
/// card is its label, or a control of its own that lies above it.
bool IsCardTap(const Node& node) {
  if (!node.GetComponent<Pressable>() || node.GetComponent<Graphic>()) return false;
  const Node* holder = Holder(node);
  if (!holder) return false;
  const Rect card = holder->GetComponent<UiRect>()->ScreenBounds();
  const Rect tap = node.GetComponent<UiRect>()->ScreenBounds();
  return glm::all(glm::lessThanEqual(glm::abs(card.min - tap.min), Vec2(kSlack))) &&
         glm::all(glm::lessThanEqual(glm::abs(card.max - tap.max), Vec2(kSlack)));
}

/// What widgets may cross: a window, or a panel inside one that takes the touches that land on it and so covers what
/// lies below.
const Node* SheetOf(const Node& node) {
  for (const Node* above = node.Parent().Get(); above; above = above->Parent().Get()) {
    const Ref<Graphic> look = above->GetComponent<Graphic>();
    if (above->GetComponent<UIBehavior>() || (look && look->CatchesTouch())) return above;
  }
  return nullptr;
}

/// A line of a text less the leading above and below its letters, which a text may let stick out of its box.
Rect Ink(const Rect& line) {
  constexpr float kLeading = (kTextLineHeight - 1) / 2 / kTextLineHeight;
  const float leading = line.Size().y * kLeading;
  return {line.min + Vec2(0, leading), line.max - Vec2(0, leading)};
}

bool Clips(const Node& node) { return node.GetComponent<Mask>() || node.GetComponent<ScrollArea>(); }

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

  /// Notes what a control or a text shows, `area` in the widget's own space, for the checks of its room.
  void NoteShape(const Node& node, const Rect& area) {
    const Rect whole = ScreenRect(node, area);
    Rect seen = whole;
    for (const Node* above = node.Parent().Get(); above; above = above->Parent().Get()) {
      if (Clips(*above)) seen = seen.Intersection(above->GetComponent<UiRect>()->ScreenBounds());
    }
    if (seen.IsEmpty()) return;
    mShapes.push_back({&node, SheetOf(node), whole, seen, IsControl(node), TakesTouch(node) && !IsCardTap(node)});
  }

  /// A widget that sticks out of the box of the widget that holds it. A list or a mask is held to the next check.
  void CheckInParent() {
    for (const Shape& shape : mShapes) {
      const Node* holder = Holder(*shape.node);
      if (!holder || Clips(*holder) || IsOnPurpose(*shape.node, Overhang::Parent)) continue;
      if (const Ref<ScrollArea> list = holder->Parent() ? holder->Parent()->GetComponent<ScrollArea>() : nullptr;
          list && list->Content().Get() == holder) {
        continue;
      }
      const Rect room = holder->GetComponent<UiRect>()->ScreenBounds();
      if (const std::string side = SidesPast(shape.whole, room, {true, true}); !side.empty()) {
        ReportOnce(*shape.node, "sticks out of " + holder->Path() + " at its " + side);
      }
    }
  }

  /// A widget that a list or a mask cuts across the way that it moves: a list that scrolls up and down may cut at its
  /// top and bottom only.
  void CheckCut() {
    for (const Shape& shape : mShapes) {
      if (IsOnPurpose(*shape.node, Overhang::Cut)) continue;
      for (const Node* above = shape.node->Parent().Get(); above; above = above->Parent().Get()) {
        if (!Clips(*above)) continue;
        const Ref<ScrollArea> list = above->GetComponent<ScrollArea>();
        const glm::bvec2 held = list ? glm::bvec2(!list->IsHorizontal(), list->IsHorizontal()) : glm::bvec2(true);
        const std::string side = SidesPast(shape.whole, above->GetComponent<UiRect>()->ScreenBounds(), held);
        if (!side.empty()) ReportOnce(*shape.node, "is cut by " + above->Path() + " at its " + side);
      }
    }
  }

  /// A control over another control, or over a text that is not its own label, on one sheet.
  void CheckOver() {
    for (const Shape& control : mShapes) {
      if (!control.takesTouch || IsOnPurpose(*control.node, Overhang::Over)) continue;
      for (const Shape& other : mShapes) {
        if (&other == &control || other.sheet != control.sheet || IsWithin(*other.node, *control.node)) continue;
        // Of two controls, the one drawn later lies over the other.
        const bool isAbove = other.takesTouch && &other > &control;
        if (other.isControl && (isAbove || IsWithin(*control.node, *other.node) || IsCardTap(*other.node))) continue;
        // The label of another control is left to the check of the two controls.
        const Node* owner = other.isControl ? nullptr : ControlAbove(*other.node);
        if (owner && !IsWithin(*control.node, *owner)) continue;
        const Vec2 shared = control.seen.Intersection(other.seen).Size();
        if (shared.x > kSlack && shared.y > kSlack) ReportOnce(*control.node, "lies over " + other.node->Path());
      }
    }
  }

  std::vector<std::string> faults;

 private:
  struct Shape {
    const Node* node;
    const Node* sheet;
    /// On the screen, and what the lists and masks above it leave of it.
    Rect whole, seen;
    bool isControl, takesTouch;
  };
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

  /// The sides of `room` that `area` passes by more than the slack, on the axes that are held.
  static std::string SidesPast(const Rect& area, const Rect& room, glm::bvec2 held) {
    std::vector<std::string> sides;
    if (held.x && area.min.x < room.min.x - kSlack) sides.emplace_back("left");
    if (held.x && area.max.x > room.max.x + kSlack) sides.emplace_back("right");
    if (held.y && area.max.y > room.max.y + kSlack) sides.emplace_back("top");
    if (held.y && area.min.y < room.min.y - kSlack) sides.emplace_back("bottom");
    return Join(sides, " and ");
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
  /// The lines of one text share their faults of room.
  void ReportOnce(const Node& node, const std::string& fault) {
    if (mSaid.insert({&node, fault}).second) Report(node, fault);
  }

  std::vector<Shape> mShapes;
  std::set<std::pair<const Node*, std::string>> mSaid;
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
        if (!text->GetText().empty()) audit.NoteShape(*node, Ink(line.area));
      }
    } else if (node->GetComponent<Pressable>() && !IsBackdrop(*node)) {
      audit.CheckLive(*node);
      audit.CheckOnScreen(*node, node->GetComponent<UiRect>()->LocalBounds());
    }
    if (IsControl(*node) && !IsBackdrop(*node)) audit.NoteShape(*node, node->GetComponent<UiRect>()->LocalBounds());
  }
  audit.CheckApart();
  audit.CheckInParent();
  audit.CheckCut();
  audit.CheckOver();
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
