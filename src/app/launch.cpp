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
  Scenes::Load(SceneName::InitScene);
}

void StopGame() { DisconnectSeams(); }

std::vector<std::string> ShownWindowNames() {
  std::vector<std::string> names;
  for (const PanelManager::Entry& entry : PanelManager::Instance().Windows()) {
    if (entry.window->IsActive()) names.emplace_back(entry.type->controllerName);
  }
  for (const Ref<SimplePopup>& popup : Scenes::FindAllOfType<SimplePopup>()) {
    const SimplePopup& shown = *popup;
    names.push_back(TypeName(typeid(shown)));
  }
  return names;
}

}  // namespace kestrow
