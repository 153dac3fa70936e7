#include <fmt/core.h>

#include "core/language/language_util.h"
#include "core/time/timer_manager.h"
#include "core/util/string_util.h"
#include "core/windows/ui_window.h"
#include "engine/anim/tween.h"
#include "engine/ui/text.h"

namespace kestrow {

struct AbilityChangeTipBhvr : UIBehavior {
  Widget<Text> AbilityText{this, "AbilityText"};
  Widget<Text> AddText{this, "AddText"};
  Widget<Text> CutText{this, "CutText"};
};

/// Opens by itself on `EVENT_ABILITY_CHANGE` (int before, int after), counts from the one combat power to the other
/// and closes again. A further change starts it over.
class AbilityChangeTipWin : public Window<AbilityChangeTipBhvr> {
  static constexpr float kCountDelay = 0.5f;
  static constexpr float kCountTime = 1;
  static constexpr float kShowTime = 2;

  std::string UIPath() const override { return "Builds/equipDetail/AbilityChange"; }

  EventTable StandingEvents() override {
    return {{EventName::EVENT_ABILITY_CHANGE, {this, &AbilityChangeTipWin::OnAbilityChange}}};
  }

  void OnAbilityChange(int before, int after) {
    if (before == after) return;
    mBefore = before;
    mAfter = after;
    Show([this](UIWindow&) { RefreshView(); });
  }

  void RefreshView() {
    mTween.Kill();
    ShowPower(mBefore);
    ShowDifference(mAfter - mBefore);
    mTween = Tween::Value(mUIRes(), mBefore, mAfter, kCountTime, [this](int power) { ShowPower(power); })
                 .Delay(kCountDelay)
                 .OnComplete([this] { ShowDifference(0); });
    mTimer.Cancel();
    mTimer = TimerManager::Instance().Register(kShowTime, {this, &UIWindow::Hide}, {.owner = Behavior()});
  }

  /// Closed early, by another window or a change of scene, the count would go on writing into a view that is gone.
  void OnHide() override {
    Window::OnHide();
    mTween.Kill();
    mTimer.Cancel();
  }

  void ShowPower(int power) {
    mUIRes()->AbilityText->SetText(LanguageUtil::GetLanguage("PlayerAbility") +
                                   StringUtil::FormatNumberToString(power));
  }

  void ShowDifference(int difference) {
    mUIRes()->AddText->SetText(difference > 0 ? fmt::format("+{}", difference) : "");
    mUIRes()->CutText->SetText(difference < 0 ? std::to_string(difference) : "");
  }

  int mBefore = 0;
  int mAfter = 0;
  Tween mTween;
  Timer mTimer;
};

KESTROW_COMPONENT(AbilityChangeTipBhvr);
KESTROW_WINDOW(AbilityChangeTipWin, AbilityChangeTip);

}  // namespace kestrow
