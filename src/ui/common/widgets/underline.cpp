#include "engine/scene/node.h"
#include "engine/ui/controls/pointer_target.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/text.h"

namespace kestrow {
namespace {

/// Draws a bar under each line of its node's text, and dims the bars while the text is pressed. The bars are the node's
/// only children, and are built anew when the number of letters changes.
class Underline : public PointerTarget {
  static constexpr float kPressedOpacity = 0.7f;

  void OnPointerDown(const Pointer&) override { Tint(kPressedOpacity); }
  void OnPointerUp(const Pointer&) override { Tint(1); }

  void OnFrame() override {
    const Ref<Text> text = GetComponent<Text>();
    const size_t letterCount = text->Letters().size();
    if (std::exchange(mLetterCount, letterCount) != letterCount) BuildBars(*text);
  }

  void BuildBars(Text& text) {
    for (const Ref<Node>& child : GetNode()->Children()) child->DestroyNow();
    const float thickness = std::max(1.0f, std::floor(text.FontSize() / 10));
    const Vec2 middle = GetComponent<UiRect>()->LocalBounds().Center();
    for (const TextLine& line : text.Lines()) {
      const Ref<Node> bar = Node::Create(fmt::format("underline{}", GetNode()->ChildCount()), GetNode());
      const Ref<UiRect> rect = bar->AddComponent<UiRect>();
      rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
      rect->SetSize({line.area.Size().x, thickness});
      rect->SetAnchoredPosition(Vec2(line.area.Center().x, line.baseline - 2 * thickness) - middle);
      bar->AddComponent<Image>();
    }
    Tint(1);
  }

  void Tint(float opacity) {
    const Color color = GetComponent<Text>()->GetColor();
    for (const Ref<Image>& bar : GetNode()->GetComponentsInChildren<Image>()) {
      bar->SetColor(color.WithAlpha(color.a * opacity));
    }
  }

  size_t mLetterCount = 0;
};

}  // namespace

KESTROW_COMPONENT(Underline);

}  // namespace kestrow
