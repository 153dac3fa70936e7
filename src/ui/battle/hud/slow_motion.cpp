#include "battle/session/game.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/time.h"
#include "ui/battle/hud/panels/hud_panel.h"

namespace kestrow {
namespace {

constexpr float kSlowestScale = 0.2f;
constexpr float kLowestPitch = 0.5f;
constexpr char kWeapPitch[] = "WeapPitch";

/// So many real seconds, and how deep the slow motion is at its start and at its end.
struct Stretch {
  float seconds;
  float from;
  float to;
};
constexpr Stretch kStretches[] = {{0.5f, 0, 1}, {1, 1, 1}, {0.1f, 1, 0}};

/// Slows the battle and its sounds down for a moment on `EVENT_MISSION_SLOW`. It moves on fixed steps, so a pause holds
/// it, and it leaves nothing slowed when the screen closes.
class SlowMotion : public HudPanel {
  EventTable Handlers() override { return {{EventName::EVENT_MISSION_SLOW, {this, &SlowMotion::onMissionSlow}}}; }

  void onMissionSlow() { Enter(kStretches); }

  void Enter(const Stretch* stretch) {
    mStretch = stretch;
    mStretchStart = Time::RealNow();
  }

  bool IsRunning() const { return mStretch != std::end(kStretches); }

  void OnFixedStep() override {
    // A pause holds only from the next frame, and must not be undone in this one.
    if (!IsRunning() || Game::IsPaused()) return;
    const float share = (Time::RealNow() - mStretchStart) / mStretch->seconds;
    Apply(Lerp(mStretch->from, mStretch->to, share));
    if (share > 1) Enter(mStretch + 1);
  }

  void OnDisable() override {
    HudPanel::OnDisable();
    if (IsRunning()) Apply(0);
    mStretch = std::end(kStretches);
  }

  static void Apply(float depth) {
    Time::SetScale(Lerp(1.0f, kSlowestScale, depth));
    SoundManager::Instance().SetMixerParam(kWeapPitch, Lerp(1.0f, kLowestPitch, depth));
  }

  const Stretch* mStretch = std::end(kStretches);
  float mStretchStart = 0;
};

}  // namespace

KESTROW_COMPONENT(SlowMotion);

}  // namespace kestrow
