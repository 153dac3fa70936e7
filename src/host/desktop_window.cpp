#include "host/desktop_window.h"

#include <SDL.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/device/application.h"
#include "engine/scene/device/input.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end. Else what its own globals hold would be reported as our leaks.
extern "C" int dlclose(void*) { return 0; }
// On a desktop with no session bus, SDL drops the error that the bus library hands it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
// The sanitizer's own record of the thread-local blocks that libraries opened later get on demand goes wrong for one
// of the graphics driver's, and the leak check at the end then scans a range of addresses that does not exist and
// crashes. Without that record the check still scans every thread's stack, its static thread-local storage and the
// heap.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace kestrow {
namespace {

const Vec2i kDesignSize{640, 1200};
const Vec2i kSmallestSize{240, 450};

[[noreturn]] void Fail(const std::string& what) {
  const std::string line = what + " (" + SDL_GetError() + ")";
  SDL_Quit();
  throw std::runtime_error(line);
}

Vec2i SizeThatFitsTheDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kDesignSize / 2;
  const int height = std::min(desktop.h * 9 / 10, kDesignSize.y);
  return {height * kDesignSize.x / kDesignSize.y, height};
}

/// Without a display SDL falls back to a driver that shows nothing.
bool HasDisplay() {
  const std::string driver = SDL_GetCurrentVideoDriver();
  return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

void PressKey(const SDL_KeyboardEvent& key) {
  using enum TextEvent::Kind;
  static const std::map<SDL_Keycode, TextEvent::Kind> kEditingKeys{
      {SDLK_BACKSPACE, Backspace}, {SDLK_DELETE, Delete}, {SDLK_LEFT, Left},
      {SDLK_RIGHT, Right},         {SDLK_RETURN, Submit}, {SDLK_KP_ENTER, Submit}};
  if (key.keysym.sym == SDLK_ESCAPE && !key.repeat) Input::PressBack();
  if (const auto found = kEditingKeys.find(key.keysym.sym); found != kEditingKeys.end()) Input::Type({found->second});
}

}  // namespace

DesktopWindow::DesktopWindow(Mode mode, std::optional<Vec2i> size) {
  if (mode == Mode::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // The first finger on a touch screen arrives as the mouse; the others are ignored.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  if (mode == Mode::Visible && !HasDisplay()) {
    SDL_SetError("neither X11 nor Wayland answers");
    Fail("there is no display to open a window on");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Vec2i wanted = size ? *size : SizeThatFitsTheDesktop();
  mWindow = SDL_CreateWindow("Kestrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x, wanted.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (mWindow) mContext = SDL_GL_CreateContext(mWindow);
  if (!mContext) Fail("the game needs OpenGL ES 3, and this display has none");
  SDL_SetWindowMinimumSize(mWindow, std::min(wanted.x, kSmallestSize.x), std::min(wanted.y, kSmallestSize.y));
  SDL_GL_SetSwapInterval(mode == Mode::Visible ? 1 : 0);
  SDL_StopTextInput();
}

DesktopWindow::~DesktopWindow() {
  SDL_GL_DeleteContext(mContext);
  SDL_DestroyWindow(mWindow);
  SDL_Quit();
}

Vec2i DesktopWindow::PixelSize() const {
  Vec2i size;
  SDL_GL_GetDrawableSize(mWindow, &size.x, &size.y);
  return size;
}

void DesktopWindow::SetIcon(const Texture& icon) {
  std::vector<Color32> pixels(icon.Pixels().begin(), icon.Pixels().end());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.Width(), icon.Height(), 32,
                                                            icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(mWindow, surface);
  SDL_FreeSurface(surface);
}

void DesktopWindow::PumpEvents() {
  if (Input::IsTextEntry() != (SDL_IsTextInputActive() == SDL_TRUE)) {
    Input::IsTextEntry() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  SDL_ShowCursor(Input::IsCursorShown() ? SDL_ENABLE : SDL_DISABLE);
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  Screen::Resize(PixelSize(), DpiFor(PixelSize()));
}

void DesktopWindow::Present() { SDL_GL_SwapWindow(mWindow); }

void DesktopWindow::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::Press(ToScreen(event.button.x, event.button.y));
      return;
    case SDL_MOUSEMOTION: return Input::Move(ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::Release();
      return;
    case SDL_KEYDOWN: return PressKey(event.key);
    case SDL_TEXTINPUT: return Input::Type({TextEvent::Kind::Insert, event.text.text});
    case SDL_TEXTEDITING: return Input::Type({TextEvent::Kind::Compose, event.edit.text});
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) mHasFocus = false;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) mHasFocus = true;
      return;
  }
}

// Events count in points from the top left; on a HiDPI screen a point is several pixels.
Vec2 DesktopWindow::ToScreen(int x, int y) const {
  Vec2i points;
  SDL_GetWindowSize(mWindow, &points.x, &points.y);
  return Vec2(x + 0.5f, points.y - y - 0.5f) * Vec2(PixelSize()) / Vec2(points);
}

}  // namespace kestrow
