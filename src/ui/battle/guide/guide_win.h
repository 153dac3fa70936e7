#pragma once

#include <optional>

#include "core/windows/ui_window.h"
#include "data/guide/guide_overlay.h"

namespace kestrow {

class GuideBhvr;

/// The overlay that shows every tutorial step: a hand, a tip and a talk bubble and, for a forced step, a dark
/// background above which only the targets can be touched. It opens and closes without animation, so one step may
/// follow another inside the same call. Raises `EVENT_GUIDE_SHOW` and `EVENT_GUIDE_HIDE`.
///
/// A forced step whose target does not become usable is completed as if the player had done it.
class GuideWin : public Window<GuideBhvr>, public GuideOverlay {
 public:
  std::string UIPath() const override { return "Builds/guide/guide"; }
  void Init() override;

  void ShowGuide(GuideType type, int step, const std::vector<Ref<Node>>& targets, const GuideOptions& options) override;
  void RestoreTarget(const std::vector<GuideTarget>& targets) override;

 private:
  struct Step {
    GuideType type;
    int number;
    std::vector<Ref<Node>> targets;
    GuideOptions options;
    bool isSetUp = false;
  };

  void OnShow() override;
  void OnCloseAniComplete() override;
  void Open();
  void SetUp();

  /// What is on the screen, or will be once the layout is there.
  std::optional<Step> mStep;
  bool mIsClosing = false;
};

}  // namespace kestrow
