#include "core/events/event_manager.h"
#include "core/language/language_util.h"
#include "core/windows/ui_tools.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kestrow {
namespace {

/// Fills the text on its node from the language key `key`, or else the image from the path that the key stands for.
/// After a change of language it does so again when it is next enabled.
class UILocation : public Component {
  void Describe(Fields& f) override { f("key", mKey); }

  void OnCreate() override {
    Events().Register(EventName::EVENT_CHANGE_LANGUAGE, {this, &UILocation::OnChange});
    SetText();
  }

  void OnEnable() override {
    if (mIsRefresh) SetText();
  }

  void OnDestroy() override { Events().Unregister(EventName::EVENT_CHANGE_LANGUAGE, {this, &UILocation::OnChange}); }

  void OnChange() { mIsRefresh = true; }

  void SetText() {
    mIsRefresh = false;
    const std::string text = LanguageUtil::GetLayoutText(mKey);
    if (const Ref<Text> label = GetComponent<Text>()) return label->SetText(text);
    UITools::FillIcon(text, GetComponent<Image>());
  }

  std::string mKey;
  bool mIsRefresh = false;
};

}  // namespace

KESTROW_COMPONENT(UILocation);

}  // namespace kestrow
