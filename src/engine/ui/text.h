#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "engine/ui/draw/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/ui_units.h"

namespace kestrow {

/// Turns the `key` of a text into words; reached as `Seam<Translator>`. Without one, a key shows as itself.
class Translator {
 public:
  virtual ~Translator() = default;
  virtual std::string Translate(std::string_view key) const = 0;
};

/// The height of a line, in ems: the letters' em and the leading shared above and below them.
inline constexpr float kTextLineHeight = 1.24f;

/// One line as it is shown, in the widget's own space.
struct TextLine {
  Rect area;
  float baseline = 0;
  size_t firstLetter = 0;
  size_t letterCount = 0;
};

/// Words in a rectangle: wrapped, and shrunk where they would not fit, as far as the layout's `minFont` or else to
/// about two thirds of their size. They may hold `<color=#rrggbb>` and `<a href=key>`; switch the markup off for text
/// that comes from outside the game.
class Text : public Graphic {
 public:
  /// A link was tapped; the argument is its key.
  Signal<const std::string&> OnLink;

  const std::string& GetText() const;
  void SetText(std::string text);
  /// The language key that the layout gave it, until `SetText`.
  const std::string& Key() const { return mKey; }

  void SetMarkup(bool enabled);
  float FontSize() const { return mFontSize; }
  /// The point of the rectangle that the text keeps to, in shares of it.
  Vec2 Alignment() const { return mAlign.min; }
  void SetOutlineColor(const Color& color) { mOutlineColor = color; }

  std::vector<TextLine> Lines();
  /// The characters shown, without the markup.
  const std::vector<Letter>& Letters();
  /// The slim box before that letter, or after the last one, where a caret would stand.
  Rect CaretAt(size_t letter);
  /// The key of the link at a local point, or null.
  const std::string* LinkAt(Vec2 point);
  /// Whether the text leaves its rectangle even at its smallest.
  bool Overflows();

  std::optional<float> PreferredWidth() override;
  std::optional<float> PreferredHeight(float width) override;
  void Paint(Painter& painter) override;
  bool CatchesTouch() const override { return Graphic::CatchesTouch() || !mMarked.links.empty(); }
  void Describe(Fields& f) override;
  void OnCreate() override;

 private:
  /// The text broken for one box.
  struct Flow {
    Vec2 box{kAuto};
    float fontSize = 0;
    std::vector<LetterRun> runs;
    bool fits = true;
  };

  void Changed();
  const Flow& FlowIn(Vec2 box, Flow& cache);
  const Flow& ShownFlow();
  TextLine LineOf(const Flow& flow, size_t index) const;
  void PaintLetters(const Painter& painter, const Flow& flow, bool isOutline);

  mutable std::string mText;
  std::string mKey;
  float mFontSize = 24;
  float mMinFontSize = kAuto;
  Anchors mAlign;
  bool mWraps = true;
  bool mHasMarkup = true;
  float mOutline = 0;
  Color mOutlineColor = kBlack;

  mutable bool mIsTranslated = false;
  bool mIsParsed = false;
  MarkedText mMarked;
  float mUnwrappedWidth = 0;
  Flow mMeasured;
  Flow mShown;
};

}  // namespace kestrow
