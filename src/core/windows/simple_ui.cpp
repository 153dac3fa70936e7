/*
 * Puts a popup's copy under the interface camera, shows it in front and destroys it on hiding.
 */
#include "core/windows/simple_ui.h"

#include "engine/assets/template.h"
#include "engine/scene/scenes.h"

namespace kestrow {

Ref<Node> SimplePopup::Load(std::string_view layoutPath) {
  const auto layout = Assets::Load<Template>(layoutPath);
  const Ref<Node> camera = Scenes::FindWithTag("GuiCamera");
  if (!layout || !camera) return nullptr;
  const Ref<Node> node = layout->Instantiate(camera->Find("Init"));
  node->SetActive(false);
  return node;
}

void SimplePopup::Show() {
  GetNode()->SetAsLastSibling();
  if (GetNode()->IsActive()) return;
  GetNode()->SetActive(true);
  OnShow();
}

void SimplePopup::Hide() {
  OnHide();
  // `OnHide` may already have destroyed the node, so it is asked for again here.
  if (GetNode()) GetNode()->DestroyNow();
}

}  // namespace kestrow
