#pragma once

#include <map>
#include <vector>

#include "data/data_interface.h"

namespace kestrow {

/// The advice that the get-stronger guide offers, by tab.
enum class GetStrongType { GetStrong = 1, GetEquip, GetGold, GetDiamond, GetMaterial, GetLevelUp };
/// The advice ids that the game refers to.
enum class GetStrongItemType {
  EquipLevelUp = 1,
  EquipTransform,
  TalentLevelUp,
  ShopSupplyEquip,
  ShopSupplyMaterial,
  ChapterBattle,
  LuckDraw,
  LayUp,
  ShopGold,
  FreeDiamond,
  Task,
  ComposeEquip,
  DecomposeEquip
};
/// Where an advice leads.
enum class JumpView { Equip = 1, Talent, Shop, Chapter, LuckDraw, LayUp, FreeDiamond, Task };

/// The get-stronger guide: its advice by tab, the advice whose finger leads the player now, and the hall button's red
/// point, which lasts until the button is pressed. A finger keeps its advice across one change of view when the
/// control that leads on says so before the touch ends it.
class PlayerGetStrongProxy : public DataInterface {
 public:
  void Init() override;

  const std::vector<int>& GetStrongIdListByType(GetStrongType type);
  /// Makes the advice the one that leads, and goes to its place.
  void ShowGuideByStrongId(int id, int index);
  void JumpToView(JumpView jump);

  bool CheckIsShowGuideByGetStrongId(GetStrongItemType id) const { return mCurShowGetStrongId == static_cast<int>(id); }
  int CurShowGetStrongId() const { return mCurShowGetStrongId; }
  /// Ends the guidance, unless a control has asked to go on; hides the finger either way.
  void CloseGetStrongGuide();
  void SetGetStrongGuideContinue();
  void ClearGetStrongGuideContinue();
  bool GetIgnoreTouchClose() const { return !mIsRealCloseGuide; }

  bool IsShowRedPonit() const { return mIsShowRedPonit; }
  void SetClickRedPoint() { mIsShowRedPonit = false; }

 private:
  void LogState(std::string_view operation) const;

  std::map<GetStrongType, std::vector<int>> mGetStrongDic;
  int mCurShowGetStrongId = -1;
  bool mIsRealCloseGuide = true;
  bool mIsShowRedPonit = true;
  GetStrongType mGetCurStrongType = GetStrongType::GetStrong;
};

}  // namespace kestrow
