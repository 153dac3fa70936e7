#pragma once

#include <string>

#include "base/math.h"

namespace kestrow {

class WeaponProperty;

/// What a figure wears: equipment ids, and a row of the body-skin table. 0 is none.
struct CharactorBodyPartIds {
  int HelmetId = 0;
  int ArmorId = 0;
  int BodySkinId = 0;
  int EmojiId = 0;
  int BottomCloth = 0;
};

/// The addresses of a figure's body parts; an empty one leaves the base part.
struct PlayerModel {
  std::string Helmet;
  std::string Armor;
  std::string FaceMask;
  std::string Clothes;
  std::string Pants;
  std::string Emoji;
  std::string Glove;
  std::string Shoes;
};

/// The hall's figure, which shows its weapons and its drone too.
struct UIPlayerModel : PlayerModel {
  std::string Weapon01;
  std::string Weapon02;
  Vec3 Weapon02Pos{0.f};
  Quat Weapon02Rot = kNoRotation;
  std::string UAV;
};

/// Reads equipment rows into the records that the battle and the hall work with.
struct PropertyHelper {
  /// Copies the tuning of a weapon's row; a skin replaces the model and its poses. Without the row nothing changes.
  static void LoadWeaponStaticProperty(int itemId, int skinId, WeaponProperty& property);

  /// Parts without a row keep what `model` held.
  static void LoadPalyerModels(const CharactorBodyPartIds& ids, PlayerModel& model);
};

}  // namespace kestrow
