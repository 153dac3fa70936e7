/*
 * String views over literals, which last as long as the program, so a view can be kept without
 * copying its text. `SoundManager` takes such views to play, stop and query a sound, and its voice
 * map compares transparently, so a lookup by view needs no temporary string.
 */
#pragma once

#include <string_view>

namespace kestrow {

/// The paths of the interface's and the hall's sounds, for `SoundManager::Play`.
struct SoundName {
  // The text is what has to match the configuration: renaming a constant affects only code, while
  // a changed path that the configuration lacks makes `Play` return null.
  static constexpr std::string_view Button = "sounds/UI/Button";
  static constexpr std::string_view ButtonNA = "sounds/UI/ButtonNA";
  static constexpr std::string_view WindowClose = "sounds/UI/WindowClose";
  static constexpr std::string_view PickupEquipment = "sounds/UI/PickupEquipment";
  static constexpr std::string_view PickupMaterial = "sounds/UI/PickupMaterial";
  static constexpr std::string_view PickupMoney = "sounds/UI/PickupMoney";
  static constexpr std::string_view PickupGem = "sounds/UI/PickupGem";
  // Differs from the path of `DeComposeEquip` only in its ending, 02 here and 01 there.
  static constexpr std::string_view PickStuff = "sounds/UI/SFX_DisassembleEquip--02";
  static constexpr std::string_view BossWarning = "sounds/UI/BossWarning";
  static constexpr std::string_view SlotMachine = "sounds/UI/SlotMachine";
  static constexpr std::string_view SlotMachineStop = "sounds/UI/SlotMachineStop";
  // The four `SupplyBox` paths say Chest instead, so searching the assets for the constant's name
  // finds nothing.
  static constexpr std::string_view SupplyBoxFall = "sounds/UI/ChestFall";
  static constexpr std::string_view SupplyBoxOpen = "sounds/UI/ChestOpen";
  static constexpr std::string_view SupplyBoxShowItem = "sounds/UI/ChestItem";
  static constexpr std::string_view SupplyBoxShowEquip = "sounds/UI/ChestEquip";
  static constexpr std::string_view EquipUpgrade = "sounds/UI/EquipUpgrade";
  static constexpr std::string_view EquipModify = "sounds/UI/EquipModify";
  static constexpr std::string_view NewEquipment = "sounds/UI/NewEquipment";
  static constexpr std::string_view DeComposeEquip = "sounds/UI/SFX_DisassembleEquip--01";
  static constexpr std::string_view LevelUp = "sounds/UI/SFX_LevelUp";
  static constexpr std::string_view ChapterUnlock = "sounds/UI/ChapterUnlock";
  static constexpr std::string_view LuckDraw = "sounds/UI/LuckyDraw";
  static constexpr std::string_view ActivitySettlement = "sounds/UI/ResultEvent";
  static constexpr std::string_view ActivityCountdown = "sounds/UI/CountDownBeep";
  static constexpr std::string_view Settlement = "sounds/UI/Result";
  // The one path outside `sounds/UI/`.
  static constexpr std::string_view HallBGM = "sounds/BGM/Lobby/BGM0";
};

}  // namespace kestrow
