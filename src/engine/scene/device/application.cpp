/*
 * Keeps the app's signals, quit flags and screen measures in one service, which the host changes
 * and the game reads. The measures start from the engine's configuration, so the service must not
 * be made before that is set.
 */
#include "engine/scene/device/application.h"

#include "engine/io/console.h"
#include "engine/scene/engine.h"

namespace kestrow {
namespace {

struct AppState {
  Signal<bool> focusChanged;
  Signal<bool> pauseChanged;
  Signal<> quitting;
  bool isQuitRequested = false;
  bool isQuitting = false;
  Vec2i screenSize = Engine::Config().screenSize;
  float screenDpi = Engine::Config().screenDpi;
};

AppState& State() { return Service<AppState>(); }

}  // namespace

Signal<bool>& Application::FocusChanged() { return State().focusChanged; }
Signal<bool>& Application::PauseChanged() { return State().pauseChanged; }
Signal<>& Application::Quitting() { return State().quitting; }

void Application::Quit() { State().isQuitRequested = true; }
bool Application::IsQuitRequested() { return State().isQuitRequested; }
// Asks the engine first, so that a call after its end does not make the service anew.
bool Application::IsQuitting() { return !Engine::IsRunning() || State().isQuitting; }

const std::string& Application::DataFolder() { return Engine::Config().dataFolder; }

void Application::Leave() {
  // Contained one by one, so that an exception from a focus handler does not keep the pause from
  // being announced.
  Contain([] { FocusChanged()(false); });
  Contain([] { PauseChanged()(true); });
}

void Application::Return() {
  Contain([] { FocusChanged()(true); });
  Contain([] { PauseChanged()(false); });
}

void Application::BeginQuit() {
  Contain([] { Quitting()(); });
  // Set after the signal, so its handlers still see `IsQuitting` as false.
  State().isQuitting = true;
}

Vec2i Screen::Size() { return State().screenSize; }
float Screen::Dpi() { return State().screenDpi; }

void Screen::Resize(Vec2i size, float dpi) {
  // Each side is at least 1: a size of (0, 800) becomes (1, 800).
  State().screenSize = glm::max(size, Vec2i(1));
  State().screenDpi = dpi;
}

}  // namespace kestrow
