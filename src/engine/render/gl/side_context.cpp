#include "engine/render/gl/side_context.h"

#include <pthread.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace kestrow {
namespace {

bool HasExtension(EGLDisplay display, std::string_view name) {
  const char* list = eglQueryString(display, EGL_EXTENSIONS);
  for (std::string_view rest = list ? list : ""; !rest.empty();) {
    const size_t end = std::min(rest.find(' '), rest.size());
    if (rest.substr(0, end) == name) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

/// The configuration that the context was made with; none where it was made without one.
EGLConfig ConfigOf(EGLDisplay display, EGLContext context) {
  EGLint id = 0;
  if (!eglQueryContext(display, context, EGL_CONFIG_ID, &id) || id == 0) return nullptr;
  const std::array<EGLint, 3> wanted{EGL_CONFIG_ID, id, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  return eglChooseConfig(display, wanted.data(), &config, 1, &count) && count == 1 ? config : nullptr;
}

/// Waits on this thread, as a CPU rasteriser does nothing for a wait that is left to the device, and deletes the fence.
void WaitFor(GLsync fence) {
  if (!fence) return;
  constexpr GLuint64 kSecond = 1'000'000'000;
  while (glClientWaitSync(fence, 0, kSecond) == GL_TIMEOUT_EXPIRED) {
  }
  glDeleteSync(fence);
}

}  // namespace

std::unique_ptr<SideContext> SideContext::Make(std::string& why) {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLContext current = eglGetCurrentContext();
  if (display == EGL_NO_DISPLAY || current == EGL_NO_CONTEXT) {
    why = "the window's context can't be shared";
    return nullptr;
  }
  if (!HasExtension(display, "EGL_KHR_surfaceless_context")) {
    why = "a context can't be made current without a surface";
    return nullptr;
  }
  EGLint version = 0;
  eglQueryContext(display, current, EGL_CONTEXT_CLIENT_VERSION, &version);
  const std::array<EGLint, 3> attributes{EGL_CONTEXT_CLIENT_VERSION, std::max(version, 3), EGL_NONE};
  const EGLContext context = eglCreateContext(display, ConfigOf(display, current), current, attributes.data());
  if (context == EGL_NO_CONTEXT) {
    why = "no second context can be made";
    return nullptr;
  }
  std::unique_ptr<SideContext> side(new SideContext(display, context));
  std::promise<bool> isCurrent;
  std::future<bool> answer = isCurrent.get_future();
  side->mThread = std::thread([&self = *side, &isCurrent] { self.Run(isCurrent); });
  if (!answer.get()) {
    why = "the second context can't be made current";
    return nullptr;
  }
  return side;
}

SideContext::SideContext(EGLDisplay display, EGLContext context) : mDisplay(display), mContext(context) {}

SideContext::~SideContext() {
  try {
    Wait();
  } catch (...) {
    // What the job threw was for its caller, who is gone.
  }
  if (mThread.joinable()) {
    {
      const std::lock_guard lock(mMutex);
      mStops = true;
    }
    mChanged.notify_all();
    mThread.join();
  }
  eglDestroyContext(mDisplay, mContext);
}

void SideContext::Run(std::promise<bool>& isCurrent) {
  // So that a profile tells its time apart.
  pthread_setname_np(pthread_self(), "side-context");
  const bool made = eglBindAPI(EGL_OPENGL_ES_API) && eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, mContext);
  isCurrent.set_value(made);
  if (!made) {
    eglReleaseThread();
    return;
  }
  for (;;) {
    std::function<void()> job;
    GLsync after = nullptr;
    {
      std::unique_lock lock(mMutex);
      mChanged.wait(lock, [&] { return mStops || mJob; });
      if (!mJob) break;
      job = std::move(mJob);
      mJob = nullptr;
      after = std::exchange(mAfter, nullptr);
    }
    WaitFor(after);
    std::exception_ptr fault;
    try {
      job();
    } catch (...) {
      fault = std::current_exception();
    }
    job = nullptr;
    // The caller waits for the fence in its own context; flushing hands the job's last triangles over to be drawn.
    const GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    {
      const std::lock_guard lock(mMutex);
      mFault = fault;
      mFence = fence;
      mIsDone = true;
    }
    mChanged.notify_all();
  }
  eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglReleaseThread();
}

void SideContext::Start(std::function<void()> job) {
  // What the last frame drew from the textures that the job draws into may still be in progress.
  const GLsync after = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  {
    const std::lock_guard lock(mMutex);
    mJob = std::move(job);
    mAfter = after;
    mIsDone = false;
  }
  mIsBusy = true;
  mChanged.notify_all();
}

void SideContext::Wait() {
  if (!mIsBusy) return;
  GLsync fence = nullptr;
  std::exception_ptr fault;
  {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [&] { return mIsDone; });
    fence = std::exchange(mFence, nullptr);
    fault = std::exchange(mFault, nullptr);
  }
  mIsBusy = false;
  WaitFor(fence);
  if (fault) std::rethrow_exception(fault);
}

}  // namespace kestrow
