#pragma once

#include <string>

#include "battle/progression/skills/skill_deck.h"
#include "core/windows/loop_item_view.h"
#include "engine/ui/widgets.h"

namespace kestrow {

/// The widgets that present one run skill. A view holds it as it holds a `Widget`, and its layout has those that it
/// wants: "IcomImage", the frame "BgColorImage", the name "TitleText", "QualityText" and "DesText".
class SkillFace {
 public:
  explicit SkillFace(View* view);

  void Show(int skillId) const;
  /// The name, the frame and the quality alone.
  void ShowHeading(int skillId) const;

  /// Gives a text the quality's colour, and an outline that it can be read against.
  static void Tint(Text& text, SkillQuality quality);
  static void NameQuality(Text& text, SkillQuality quality);

  Widget<Image> IcomImage;
  Widget<Image> BgColorImage;
  Widget<Text> TitleText;
  Widget<Text> QualityText;
  Widget<Text> DesText;
};

/// A list's cell that shows the skill whose id is its row's data.
class SkillSelectImage : public LoopItemView {
 public:
  void UpdateData(int index) override;

 protected:
  SkillFace mFace{this};
};

/// Such a cell, which describes its skill for as long as it is held. A layout makes one with `<skill-icon/>`.
class SkillIconItem : public SkillSelectImage {
 public:
  void OnCreate() override;

 private:
  Widget<PointerArea> mTouchArea{this, ""};
};

}  // namespace kestrow
