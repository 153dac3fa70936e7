#pragma once

#include "base/decimal.h"
#include "core/windows/ui_behavior.h"
#include "engine/anim/tween.h"
#include "engine/ui/widgets.h"

namespace kestrow {

/// A counter to which icons fly when an amount is gained; the number follows when the last of them lands.
class BattleFlyBaseView : public UIComponent {
 public:
  /// With `isAutoAlpha` it is seen only for a moment after each gain.
  void Init(const Decimal& value, bool isAutoAlpha);
  /// A loss counts at once.
  void Add(const Decimal& amount, int iconCount);

  Widget<Text> m_Text{this, "Text"};
  Widget<CanvasGroup> m_CanvasGroup{this, ""};
  Widget<Image> m_GoldIcon{this, "Icon"};

 private:
  enum class State { FadingIn, Shown, Hidden };

  virtual std::string GetIconPath() const = 0;
  virtual std::string_view GetSoundName() const = 0;

  void Count(const Decimal& amount);
  void Reveal();
  void WaitHide();
  Tween FadeTo(float alpha);

  Decimal mValue;
  Tween mScaleTween;
  Tween mAlphaTween;
  State mState = State::Hidden;
  bool mIsAutoAlhpa = false;
};

class BattleGoldView : public BattleFlyBaseView {
  std::string GetIconPath() const override;
  std::string_view GetSoundName() const override;
};

class BattleDiamondView : public BattleFlyBaseView {
  std::string GetIconPath() const override;
  std::string_view GetSoundName() const override;
};

class BattleActivityPointView : public BattleFlyBaseView {
 public:
  /// Both its own icon and those that fly to it.
  void SetIconPath(const std::string& path);

 private:
  std::string GetIconPath() const override { return mPath; }
  std::string_view GetSoundName() const override { return {}; }

  std::string mPath;
};

}  // namespace kestrow
