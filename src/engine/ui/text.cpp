#include "engine/ui/text.h"

#include "base/seam.h"
#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "engine/ui/draw/atlas.h"
#include "engine/ui/draw/font.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace kestrow {

KESTROW_COMPONENT(Text);

namespace {

// In ems.
constexpr float kAscent = 0.97f;

constexpr float kDefaultShrink = 0.65f;
constexpr float kUnbounded = 1e6f;
constexpr float kSlack = 0.01f;
constexpr float kOutlineDrop = 0.4f;  // Of the outline's width: it doubles as a shadow.
constexpr float kCaretWidth = 2;

float Widest(const std::vector<LetterRun>& runs) {
  float width = 0;
  for (const LetterRun& run : runs) width = std::max(width, run.width);
  return width;
}

}  // namespace

void Text::Describe(Fields& f) {
  Graphic::Describe(f);
  f("text", mText);
  f("key", mKey);
  f("font", mFontSize);
  f("minFont", mMinFontSize);
  f("align", mAlign);
  f("wrap", mWraps);
  f("markup", mHasMarkup);
  f("outline", mOutline);
  f("outlineColor", mOutlineColor);
}

void Text::OnCreate() {
  Graphic::OnCreate();
  Letters();
}

const std::string& Text::GetText() const {
  if (!mKey.empty() && !std::exchange(mIsTranslated, true)) {
    const Translator* translator = Seam<Translator>::Find();
    mText = translator ? translator->Translate(mKey) : mKey;
  }
  return mText;
}

void Text::SetText(std::string text) {
  const bool isSame = GetText() == text;
  mKey.clear();
  if (isSame) return;
  mText = std::move(text);
  Changed();
}

void Text::SetMarkup(bool enabled) {
  if (std::exchange(mHasMarkup, enabled) != enabled) Changed();
}

void Text::Changed() {
  mIsParsed = false;
  Letters();
  if (GetRect().Fits()) UiSystem::InvalidateLayout();
}

const std::vector<Letter>& Text::Letters() {
  if (!std::exchange(mIsParsed, true)) {
    mMarked = ParseText(GetText(), mHasMarkup);
    for (Letter& letter : mMarked.letters) letter.advance = Service<Font>().Advance(letter.code);
    mUnwrappedWidth = Widest(BreakLines(mMarked.letters, kUnbounded));
    mMeasured = mShown = {};
  }
  return mMarked.letters;
}

const Text::Flow& Text::FlowIn(Vec2 box, Flow& cache) {
  const std::vector<Letter>& letters = Letters();
  if (cache.box == box) return cache;
  const float smallest = std::max(1.0f, mMinFontSize < 0 ? std::ceil(mFontSize * kDefaultShrink) : mMinFontSize);
  for (float size = mFontSize;; size = std::max(smallest, size - 1)) {
    cache = {box, size, BreakLines(letters, mWraps ? box.x / size : kUnbounded)};
    // The leading above the first line and below the last may stick out.
    const float height = (static_cast<float>(cache.runs.size()) - 1) * kTextLineHeight + 1;
    cache.fits = letters.empty() || (Widest(cache.runs) * size <= box.x + kSlack && height * size <= box.y + kSlack);
    const bool splitsWord = std::ranges::any_of(cache.runs, &LetterRun::splitsWord);
    if ((cache.fits && !splitsWord) || size <= smallest) return cache;
  }
}

const Text::Flow& Text::ShownFlow() {
  const Rect area = GetRect().Area();
  return FlowIn(area.max - area.min, mShown);
}

std::optional<float> Text::PreferredWidth() {
  Letters();
  return std::ceil(mUnwrappedWidth * mFontSize);
}

std::optional<float> Text::PreferredHeight(float width) {
  const Flow& flow = FlowIn({width, kUnbounded}, mMeasured);
  return std::ceil(std::max(mFontSize, static_cast<float>(flow.runs.size()) * flow.fontSize) * kTextLineHeight);
}

TextLine Text::LineOf(const Flow& flow, size_t index) const {
  const Rect area = GetRect().Area();
  const LetterRun run = index < flow.runs.size() ? flow.runs[index] : LetterRun{};
  const float lineHeight = flow.fontSize * kTextLineHeight;
  const Vec2 size(run.width * flow.fontSize, lineHeight * static_cast<float>(std::max<size_t>(flow.runs.size(), 1)));
  const Vec2 corner = area.min + (area.max - area.min - size) * Alignment();
  const float top = corner.y + size.y - lineHeight * static_cast<float>(index);
  return {{{corner.x, top - lineHeight}, {corner.x + size.x, top}},
          top - kAscent * flow.fontSize,
          run.first,
          run.last - run.first};
}

std::vector<TextLine> Text::Lines() {
  UiSystem::UpdateLayout();
  const Flow& flow = ShownFlow();
  std::vector<TextLine> lines;
  for (size_t i = 0; i < flow.runs.size(); ++i) lines.push_back(LineOf(flow, i));
  return lines;
}

Rect Text::CaretAt(size_t letter) {
  UiSystem::UpdateLayout();
  const Flow& flow = ShownFlow();
  size_t index = 0;
  while (index + 1 < flow.runs.size() && flow.runs[index + 1].first <= letter) ++index;
  const TextLine line = LineOf(flow, index);
  float x = line.area.min.x;
  for (size_t i = line.firstLetter; i < std::min(letter, mMarked.letters.size()); ++i)
    x += mMarked.letters[i].advance * flow.fontSize;
  return {{x, line.area.min.y}, {x + kCaretWidth, line.area.max.y}};
}

const std::string* Text::LinkAt(Vec2 point) {
  for (const TextLine& line : Lines()) {
    if (point.y < line.area.min.y || point.y > line.area.max.y) continue;
    float x = line.area.min.x;
    for (const Letter& letter : std::span(mMarked.letters).subspan(line.firstLetter, line.letterCount)) {
      const float next = x + letter.advance * mShown.fontSize;
      if (letter.link >= 0 && point.x >= x && point.x <= next) return &mMarked.links[letter.link];
      x = next;
    }
  }
  return nullptr;
}

bool Text::Overflows() {
  UiSystem::UpdateLayout();
  return !ShownFlow().fits;
}

void Text::Paint(Painter& painter) {
  const Flow& flow = ShownFlow();
  if (flow.runs.empty() || GetColor().a <= 0 || !painter.Shows(GetRect().Area())) return;
  if (mOutline > 0) PaintLetters(painter, flow, true);
  PaintLetters(painter, flow, false);
}

void Text::PaintLetters(const Painter& painter, const Flow& flow, bool isOutline) {
  Atlas& atlas = Service<Atlas>();
  const float scale = painter.CanvasScale();
  const float outline = isOutline ? mOutline * flow.fontSize / mFontSize : 0;
  const float drop = std::round(outline * kOutlineDrop * scale) / scale;
  const Color base = isOutline ? mOutlineColor.WithAlpha(mOutlineColor.a * GetColor().a) : GetColor();

  std::vector<CanvasVertex> corners;
  corners.reserve(mMarked.letters.size() * 4);
  const Texture* page = nullptr;
  for (size_t i = 0; i < flow.runs.size(); ++i) {
    const TextLine line = LineOf(flow, i);
    Vec2 pen(line.area.min.x, line.baseline);
    for (const Letter& letter : std::span(mMarked.letters).subspan(line.firstLetter, line.letterCount)) {
      const Atlas::Glyph& glyph = atlas.GlyphOf(letter.code, flow.fontSize * scale, outline * scale);
      const Vec2 corner = painter.Snap(pen) + glyph.offset / scale - Vec2(0, drop);
      pen.x += letter.advance * flow.fontSize;
      if (!glyph.region.texture) continue;
      if (glyph.region.texture != page) {
        painter.AddQuads(corners, std::exchange(page, glyph.region.texture));
        corners.clear();
      }
      const Color color = letter.color && !isOutline ? letter.color->WithAlpha(letter.color->a * base.a) : base;
      const Rect uv{glyph.region.At(Vec2(0)), glyph.region.At(Vec2(1))};
      std::ranges::copy(painter.Quad({corner, corner + glyph.size / scale}, uv, color), std::back_inserter(corners));
    }
  }
  painter.AddQuads(corners, page);
}

}  // namespace kestrow
