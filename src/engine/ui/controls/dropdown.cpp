/*
 * Keeps the chosen index within the options and builds the menu anew each time it opens. The menu
 * sits in an overlay node under the canvas, whose life is the open state: `Click` does nothing
 * while it exists. An option's click closes the overlay and then goes through `SetValue`.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/text.h"

namespace kestrow {

KESTROW_COMPONENT(Dropdown);

void Dropdown::Describe(Fields& f) {
  Pressable::Describe(f);
  f("caption", mCaption);
  f("menu", mMenu);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  mOptions = std::move(options);
  SetValueSilently(0);
}

void Dropdown::SetValueSilently(int index) {
  // With 3 options an index of 7 becomes 2; with none the upper bound is -1 and the value still
  // ends at 0.
  mValue = std::max(0, std::min(index, static_cast<int>(mOptions.size()) - 1));
  mCaption->SetText(mOptions.empty() ? "" : mOptions[mValue]);
}

void Dropdown::SetValue(int index) {
  const int before = mValue;
  SetValueSilently(index);
  if (mValue != before) OnValueChanged(mValue);
}

void Dropdown::Click() {
  const Ref<Canvas> canvas = GetNode()->GetComponentInParent<Canvas>();
  if (mOverlay || mOptions.empty() || !canvas) return;
  mOverlay = Node::Create("DropdownOverlay", canvas->GetNode());
  const Ref<Button> beside = mOverlay->AddComponent<Button>();
  beside->SetFlat(true);
  beside->OnClick.Add(this, &Dropdown::Close);

  // Laid out under the dropdown's own node and moved afterwards with its world pose kept, so it
  // opens in its place there.
  const Ref<Node> menu = mMenu->Clone(GetNode());
  const Ref<Node> model = menu->Child(0);
  for (int i = 0; i < std::ssize(mOptions); ++i) {
    const Ref<Node> option = model->Clone(menu);
    option->SetName(model->Name() + std::to_string(i));
    option->GetComponentInChildren<Text>()->SetText(mOptions[i]);
    option->GetComponent<Button>()->OnClick.Add(this, [this, i] {
      Close();
      SetValue(i);
    });
  }
  // Goes before the layout, or the model would take up room among its copies.
  model->DestroyNow();
  menu->SetActive(true);
  menu->GetComponent<UiRect>()->LayOutNow();
  menu->SetParent(mOverlay, Keep::WorldPose);
}

void Dropdown::Close() {
  if (mOverlay) mOverlay->DestroyNow();
}

void Dropdown::OnDisable() {
  Pressable::OnDisable();
  if (mOverlay) mOverlay->Destroy();
}

}  // namespace kestrow
