// Components that layouts put on buttons and toggles, so that common reactions need no code in the windows.

#include "engine/scene/fields.h"
#include "engine/ui/widgets.h"

namespace kestrow {
namespace {

/// Shows `onNode` while its toggle is on and `offNode` while it is off. Each activation sets the toggle to `startsOn`.
class ToggleActiveObject : public Component {
  void Describe(Fields& f) override {
    f("startsOn", mIsEnableOn);
    f("onNode", mActive);
    f("offNode", mInactive);
  }

  void OnCreate() override { GetComponent<Toggle>()->OnValueChanged.Add(this, &ToggleActiveObject::Follow); }

  void OnEnable() override {
    GetComponent<Toggle>()->SetOn(mIsEnableOn);
    Follow(mIsEnableOn);
  }

  void Follow(bool isOn) {
    if (mActive) mActive->SetActive(isOn);
    if (mInactive) mInactive->SetActive(!isOn);
  }

  bool mIsEnableOn = false;
  Ref<Node> mActive;
  Ref<Node> mInactive;
};

/// When its toggle turns on, sends `message` to each of its `receivers`.
class ToggleValueActive : public Component {
  void Describe(Fields& f) override {
    f("receivers", mReceivers);
    f("message", mMessage);
  }

  void OnCreate() override {
    GetComponent<Toggle>()->OnValueChanged.Add(this, [this](bool isOn) {
      for (const Ref<Node>& receiver : mReceivers) {
        if (isOn && receiver) receiver->SendMessage(mMessage);
      }
    });
  }

  std::vector<Ref<Node>> mReceivers;
  std::string mMessage;
};

/// Makes a click on its button a click on `target`, as a backdrop does for a close button.
class BindButtonClick : public Component {
  void Describe(Fields& f) override { f("target", mTargetButton); }

  void OnEnable() override {
    GetComponent<Button>()->OnClick.Add(this, [this] {
      if (mTargetButton) mTargetButton->Click();
    });
  }

  void OnDisable() override { GetComponent<Button>()->OnClick.Clear(); }

  Ref<Button> mTargetButton;
};

}  // namespace

KESTROW_COMPONENT(ToggleActiveObject);
KESTROW_COMPONENT(ToggleValueActive);
KESTROW_COMPONENT(BindButtonClick);

}  // namespace kestrow
