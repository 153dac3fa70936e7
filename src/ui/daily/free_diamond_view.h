#pragma once

#include "core/time/timer.h"
#include "core/windows/ui_behavior.h"
#include "engine/ui/widgets.h"

namespace kestrow {

enum class E_TalentAuxiliarySkillType;

/// The shop's panel of free diamonds: the next view's amount, and the video button, its cooldown or the day's limit.
/// It listens and counts down only while it is enabled.
class FreeDiamondView : public UIComponent {
 public:
  int MaxDiamondNum() const { return mMaxDiamondNum; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RemoveAllListen() override;

  void RefreshFreeDiamondNum(E_TalentAuxiliarySkillType kind);
  void ShowMessage();
  void Updates();
  void GetRewards();
  void ReportOffer();
  void DispalyDiamondCount();
  void ShowLimit();
  void OnClickLookViewButton();

  Widget<Text> DiamondCount{this, "DiamondCount"};
  Widget<Node> DoubleTitle{this, "DoubleTitle"};
  Widget<Button> GetButton{this, "GetButton"};
  Widget<Text> GetButtonText{this, "GetButtonText"};
  Widget<Node> CantGetButton{this, "CantGetButton"};
  Widget<Text> CantButtonText{this, "CantButtonText"};
  Widget<Node> LimitButton{this, "LimitButton"};

  int mMaxDiamondNum = 0;
  Timer mTextTimer;
  Timer mCutDownTimer;
};

}  // namespace kestrow
