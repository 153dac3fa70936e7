#pragma once

#include <vector>

#include "core/windows/ui_window.h"
#include "engine/ui/widgets.h"

namespace kestrow {

struct GetStrongBhvr;
struct GetStrongGuideBhvr;
enum class GetStrongType;

/// The get-stronger guide: advice in six tabs, each with a button that goes to where it is carried out.
class GetStrongWin : public Window<GetStrongBhvr> {
 public:
  std::string UIPath() const override { return "Builds/bianqiang/bianqiang"; }

 private:
  void OnSetBehavior() override;
  void OnShow() override;

  void ShowItemByType(GetStrongType type);
};

/// The finger that points at the control an advice leads to. A touch ends the guidance, unless the control it
/// lands on leads on to the next view.
class GetStrongGuideWin : public Window<GetStrongGuideBhvr> {
 public:
  std::string UIPath() const override { return "Builds/bianqiang/GetStrongGuide"; }

  void ShowByFingerPos(Vec3 position);

 private:
  void OnShow() override;

  Vec3 mPos{0};
};

}  // namespace kestrow
