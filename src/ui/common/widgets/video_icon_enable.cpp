#include "core/config/app_const.h"
#include "engine/scene/fields.h"

namespace kestrow {
namespace {

/// Shows the `icon` of a video button, unless the configuration hides such icons.
class VideoIconEnable : public Component {
  void Describe(Fields& f) override { f("icon", mIcon); }
  void OnEnable() override { mIcon->SetActive(!AppConst::VideoHideIcon); }

  Ref<Node> mIcon;
};

}  // namespace

KESTROW_COMPONENT(VideoIconEnable);

}  // namespace kestrow
