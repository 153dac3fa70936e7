#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace kestrow {

/// Runs asynchronous steps one after another and stops at the first that reports false. Every step calls its
/// completion exactly once, now or later; the chain lives as long as a step holds that completion.
class Exec : public std::enable_shared_from_this<Exec> {
 public:
  using Done = std::function<void(bool ok)>;
  using Step = std::function<void(Done)>;
  using Finish = std::function<void(bool ok, int lastIndex)>;

  static std::shared_ptr<Exec> Create() { return std::shared_ptr<Exec>(new Exec); }

  /// Starts the chain. An empty one finishes at once with (true, -1).
  void asyncAnd(std::vector<Step> steps, Finish onFinish);
  void next();
  /// Makes the next `next()` repeat the current step, whether that failed or never reported.
  void again();
  void reset();
  void onFinishOne(bool ok);

 private:
  Exec() = default;

  std::vector<Step> mSteps;
  Finish mOnFinish;
  bool mLastResult = false;
  int mCurIndex = -1;
};

/// Runs asynchronous steps that cannot fail one after another, and reports the share that is done after each.
class SimpleExec : public std::enable_shared_from_this<SimpleExec> {
 public:
  using Done = std::function<void()>;
  using Step = std::function<void(Done)>;
  using Progress = std::function<void(float)>;

  /// Starts at once. Either action may be empty.
  static void Run(std::vector<Step> steps, Progress onProgress, Done onFinish);

 private:
  SimpleExec() = default;
  void next();
  void OnFinishAny();

  std::vector<Step> mSteps;
  Progress mOnProgress;
  Done mOnFinish;
  int mCurIndex = -1;
};

}  // namespace kestrow
