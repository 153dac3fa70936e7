#pragma once

#include <string>

#include "data/equipment/equip_types.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/common/items/equip_icon_size_fitter.h"

namespace kestrow {

/// The widgets of a `<cell>` that show any item or piece: its icon, its quality frame and the fragment mark. A view
/// holds one as it holds a `Widget`; `path` names the cell, and "" is the view's own node.
class ItemPicture {
 public:
  explicit ItemPicture(View* view, const std::string& path = "");

  /// An id of 0 shows nothing.
  void Show(int itemId) const;
  Ref<Node> IconNode() const { return mIcon.GetNode(); }

 private:
  Widget<Image> mIcon;
  Widget<Image> mQuality;
  Widget<Node> mFragment;
};

/// The widgets of an `<equiphead>`, which introduces a piece: its picture, name, quality, slot and kind.
class EquipHead {
 public:
  explicit EquipHead(View* view, const std::string& path = "Head");

  void Show(int equipId) const;

 private:
  Widget<EquipIconSizeFitter> mIcon;
  Widget<Image> mQualityImage;
  Widget<Text> mNameText;
  Widget<Text> mQualityText;
  Widget<Text> mEquipTypeText;
  Widget<Text> mSubTypeText;
};

// In the player's language: a quality, a piece's slot ("Primary") and its kind ("Assault rifle").
std::string QualityName(EquipQuality quality);
std::string EquipTypeName(int equipId);
std::string EquipSubTypeName(int equipId);

}  // namespace kestrow
