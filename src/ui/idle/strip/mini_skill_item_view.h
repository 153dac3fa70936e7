#pragma once

#include "core/windows/ui_behavior.h"
#include "engine/ui/view.h"

namespace kestrow {

class Button;
class Image;
class Text;

/// A slot of the idle skill bar: the skill's icon and level, or a lock while it is not learned, and its cool-down
/// running down the face. A tap casts a manual skill, unless the automatic mode casts it.
class MiniSkillItemView : public View {
 public:
  void InitSkill(int skillId, int level, bool isAuto, float cdRatio);
  void SetSkillAuto(bool isAuto);
  void OnCDBegin();
  void OnCDComplete();
  void UpdateLevelUp();
  /// The level-up highlight, for a second.
  void Highlight();
  int SkillId() const { return mSkillId; }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void FillBase();
  void OnClickPlaySkill();

  Widget<Text> m_Level{this, "Level"};
  Widget<Image> m_SkillIcon{this, "Face/SkillIcon"};
  Widget<Image> m_CDImage{this, "Face/CDImage"};
  Widget<Button> m_ClickButton{this, "Face/ClickButton"};
  Widget<Node> mLock{this, "Face/Lock"};
  Widget<Node> LvlUpEffect{this, "Face/LvlUpEffect"};
  int mSkillId = 0;
  int mLevel = 0;
  bool mIsAuto = false;
  /// The cool-down shown: its fill runs from `mCdFrom` to 0 until `mCdEnd` on the game clock.
  double mCdEnd = 0;
  float mCdFrom = 0;
  float mCdLength = 0;
};

}  // namespace kestrow
