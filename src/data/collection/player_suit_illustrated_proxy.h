#pragma once

#include <vector>

#include "data/data_interface.h"

namespace kestrow {

/// Answers the suit codex: a suit's pieces and bonus lines, and how many of its pieces the player has ever owned.
/// Nothing is stored.
class PlayerSuitIllustratedProxy : public DataInterface {
 public:
  void Init() override {}
  void Uninit() override {}

  static int GetSuitsNum();
  /// The suit's pieces: its weapon skins, then its outfits, then its faces.
  static std::vector<int> mTotalEquipSuitId(int suitId);
  static std::vector<int> TotalEntry(int suitId);
  /// The pieces of the suit ever owned; a piece since lost still counts.
  static int GetSuitNum(int suitId);
  static bool IsReward(int equipId);
};

}  // namespace kestrow
