#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <EGL/egl.h>

#include "engine/render/gl/gl_object.h"

namespace kestrow {

/// A second graphics context that shares its objects with the one current where it is made, current on a thread of its
/// own for as long as it lives. The thread runs one job at a time, so that a CPU rasteriser prepares the job's
/// triangles while the caller's thread prepares others.
///
/// Textures, buffers, programs and fences are shared. Vertex arrays, framebuffers and every other bit of state belong
/// to the context that uses them, and a program holds its uniforms: a job keeps objects of those kinds of its own, and
/// makes and frees them on the thread.
class SideContext {
 public:
  /// Null, with the reason in `why`, where the current context is not one that can be shared, or the second one can't
  /// be made or made current without a surface.
  static std::unique_ptr<SideContext> Make(std::string& why);

  /// Waits for the job in progress, and leaves no context nor thread behind.
  ~SideContext();
  SideContext(const SideContext&) = delete;
  SideContext& operator=(const SideContext&) = delete;

  /// Runs the job on the thread, once the device has finished what this thread's context handed it so far, which the
  /// job may then change; what the job draws is handed over when it returns. Wait for one job before starting the next.
  void Start(std::function<void()> job);

  /// Whether a job was started and not yet waited for.
  bool IsBusy() const { return mIsBusy; }

  /// Returns once the job has returned and the device has finished what it drew, so that this thread's context can
  /// read it. Rethrows what the job threw. Does nothing when no job is in progress.
  void Wait();

 private:
  SideContext(EGLDisplay display, EGLContext context);
  /// Makes the context current on the thread, and runs the jobs until it is asked to stop.
  void Run(std::promise<bool>& isCurrent);

  const EGLDisplay mDisplay;
  const EGLContext mContext;
  std::thread mThread;
  std::mutex mMutex;
  std::condition_variable mChanged;
  // Under the mutex.
  std::function<void()> mJob;
  GLsync mAfter = nullptr;
  bool mIsDone = false;
  bool mStops = false;
  std::exception_ptr mFault;
  GLsync mFence = nullptr;
  // The caller's alone.
  bool mIsBusy = false;
};

}  // namespace kestrow
