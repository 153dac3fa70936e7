// Aids that a developer puts into a scene by hand. None of them changes the game's state.

#include "base/text/format.h"
#include "core/config/client_config.h"
#include "core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/device/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace kestrow {
namespace {

/// In a build with the test tools, keeps its node across scenes and activates `target`, a log viewer.
class ReporterConfig : public Component {
  void Describe(Fields& f) override { f("target", mTarget); }

  void OnCreate() override {
    if (!ClientConfig::IsEnableTestTool || !mTarget) return;
    Scenes::KeepAcrossLoads(GetNode());
    mTarget->SetActive(true);
  }

  Ref<Node> mTarget;
};

/// Shows, in the text of its node, the frame rate averaged over `updateInterval` seconds of the device's clock.
class FPSLabel : public Component {
  void Describe(Fields& f) override { f("updateInterval", mUpdateInterval); }

  void OnStart() override {
    mSince = Time::WallClock();
    Show(kRateAtFirst);
  }

  void OnFrame() override {
    ++mFrames;
    const double seconds = Time::WallClock() - mSince;
    if (seconds < static_cast<double>(mUpdateInterval)) return;
    Show(static_cast<float>(std::exchange(mFrames, 0) / seconds));
    mSince += seconds;
  }

  void Show(float rate) { GetComponent<Text>()->SetText("<color=#00ff00>FPS:" + FormatF2(rate) + "</color>"); }

  static constexpr float kRateAtFirst = 15;
  float mUpdateInterval = 1;
  double mSince = 0;
  int mFrames = 0;
};

class MouseLock : public Component {
  void OnFrame() override { Input::SetCursorShown(false); }
};

/// Logs the bones that the legs below its node follow.
class TESTbone : public Component {
  void OnStart() override {
    for (const Ref<SkinnedRenderer>& mesh : GetNode()->GetComponentsInChildren<SkinnedRenderer>()) {
      if (mesh->GetNode()->Name() != "role_b_07_leg") continue;
      for (const Ref<Node>& bone : mesh->bones) Log::Info("{}", bone->Name());
    }
  }
};

}  // namespace

KESTROW_COMPONENT(ReporterConfig);
KESTROW_COMPONENT(FPSLabel);
KESTROW_COMPONENT(MouseLock);
KESTROW_COMPONENT(TESTbone);

}  // namespace kestrow
