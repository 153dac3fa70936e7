/*
 * Runs the loading screen from two events. The start event shows the window, empties the bar and
 * fills it over a fixed time, independent of real progress. The finish event either hides the
 * window at once or hurries the bar to its end and hides it after that.
 */
#include "ui/common/windows/loading_win.h"

#include "base/random.h"
#include "core/language/language_util.h"
#include "core/time/coroutine_util.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/text_rows.h"
#include "engine/scene/engine.h"
#include "engine/ui/widgets.h"

namespace kestrow {
namespace {

constexpr float kFillTime = 2;
constexpr float kHurryTime = 0.1f;
constexpr float kNearlyFull = 0.99f;

std::string RandomHint() {
  const auto& rows = Tables().CfgLoadingText.Dic;
  if (rows.empty()) return {};
  // The drawn number counts steps from the first row and is not a key, so the keys may have gaps.
  const auto row = std::next(rows.begin(), SharedRandom().Range(0, static_cast<int>(rows.size())));
  return LanguageUtil::GetLanguage(row->second.loadingText);
}

}  // namespace

struct LoadingBhvr : UIBehavior {
  Widget<Slider> LoadingSlider{this, "LoadingSlider"};
  Widget<Text> LoadingText{this, "LoadingText"};
};

KESTROW_COMPONENT(LoadingBhvr);
KESTROW_WINDOW(LoadingWin, Loading);

EventTable LoadingWin::ListenEvents() {
  return {{EventName::EVENT_LOADING_START, {this, &LoadingWin::OnLoadingStart}},
          {EventName::EVENT_LOADING_FINISH, {this, &LoadingWin::OnLoadingFinish}}};
}

void LoadingWin::OnShow() {
  Window::OnShow();
  mUIRes()->LoadingText->SetText(RandomHint());
}

void LoadingWin::Hide() {
  Events().Trigger(EventName::EVENT_UI_LOADING_FINISH);
  OnlyHide();
}

void LoadingWin::OnLoadingStart() {
  Show([this](UIWindow&) {
    mUIRes()->LoadingSlider->SetValue(0);
    FillBar(kFillTime);
    Events().Trigger(EventName::EVENT_UI_LOADING_START);
  });
}

void LoadingWin::OnLoadingFinish() {
  // The view is checked first, because the slider is reached through it. A bar at 0.99 or more
  // counts as full; one at 0.5 still gets a tenth of a second for its second half.
  if (!IsBindUI() || mUIRes()->LoadingSlider->Value() >= kNearlyFull) return Hide();
  FillBar(kHurryTime);
  CoroutineUtil::StartDelayExec(kHurryTime, {this, &LoadingWin::Hide});
}

void LoadingWin::FillBar(float seconds) {
  const Ref<Slider> bar = mUIRes()->LoadingSlider.Get();
  // The old tween has to go first, or two would write to the same slider. The new one starts from
  // the current value, so the bar does not jump.
  mBarMove.Kill();
  mBarMove = Tween::Value(bar, bar->Value(), 1, seconds, [bar](float value) { bar->SetValue(value); });
}

}  // namespace kestrow
