#pragma once

#include "engine/ui/widget_part.h"

namespace kestrow {

/// What pictures and texts share. Touches pass through one unless it `blocks`.
class Graphic : public WidgetPart {
 public:
  const Color& GetColor() const { return mColor; }
  void SetColor(const Color& color) { mColor = color; }
  void SetAlpha(float alpha) { mColor.a = alpha; }

  bool CatchesTouch() const override { return mBlocks; }
  void Describe(Fields& f) override;

 private:
  Color mColor;
  bool mBlocks = false;
};

}  // namespace kestrow
