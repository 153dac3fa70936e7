#include "app/launch.h"

#include "app/wiring.h"
#include "core/resources/scene_loader.h"
#include "core/type_name.h"
#include "core/windows/panel_manager.h"
#include "core/windows/simple_ui.h"
#include "data/save/client_local_data_manager.h"
#include "engine/scene/scenes.h"
#include "platform/native/native_bridge.h"

namespace kestrow {

void StartGame(const LaunchOptions& options) {
  ConnectSeams();
  NativeBridge::Instance().Attach(options.nativeSide);

  // Read before the start scene, whose texts are in the stored language.
  ClientLocalDataManager& settings = ClientLocalDataManager::Instance();
  settings.Init();
  if (options.language) {
    settings.LocalData.Language = static_cast<int>(*options.language);
    settings.SaveClientData();
  }
  if (options.prepare) options.prepare();
  Scenes::Load(SceneName::InitScene);
}

void StopGame() { DisconnectSeams(); }

std::vector<std::string> ShownWindowNames() {
  std::vector<std::string> names;
  for (const PanelManager::Entry& entry : PanelManager::Instance().Windows()) {
    if (entry.window->IsActive()) names.emplace_back(entry.type->controllerName);
  }
  // Every popup is a copy of its layout on the interface's topmost layer, so only that layer's children are looked at,
  // and the layer is found again only once it has gone: searching the whole scene each frame took a third of a driven
  // battle's time.
  static Ref<Node> layer;
  if (!layer) {
    const Ref<Node> camera = Scenes::FindWithTag("GuiCamera");
    layer = camera ? camera->Find("Init") : nullptr;
  }
  if (!layer) return names;
  for (const Ref<Node>& child : layer->Children()) {
    const Ref<SimplePopup> popup = child->IsActiveInTree() ? child->GetComponent<SimplePopup>() : nullptr;
    if (!popup) continue;
    const SimplePopup& shown = *popup;
    names.push_back(TypeName(typeid(shown)));
  }
  return names;
}

}  // namespace kestrow
