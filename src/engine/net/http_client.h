#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "base/delegate.h"
#include "engine/net/transfer.h"

namespace kestrow {

/// Sends requests from worker threads, and delivers their outcomes on the main thread, in a later frame and in the
/// order in which they finished. When the engine ends, POSTs are given their time to arrive and GETs are dropped.
class HttpClient : public Tracked {
 public:
  using TextAction = Delegate<void(const std::string&)>;

  static constexpr std::chrono::milliseconds kTimeLimit{5000};

  HttpClient();
  ~HttpClient() override;
  static HttpClient& Instance();

  /// Exactly one of the actions runs: with the reply's body, or with what went wrong.
  void Send(HttpRequest request, TextAction onSuccess, TextAction onFail);

  /// Whether any request is still on its way.
  bool IsBusy() const;

 private:
  struct Call {
    TextAction onSuccess;
    TextAction onFail;
    bool isPost;
    std::jthread worker = {};
  };

  struct HttpResult {
    int call;
    bool isSuccess;
    std::string text;
  };

  void Work(std::stop_token stop, int call, HttpRequest request);
  std::optional<HttpResult> TakeResult();
  void Pump();

  /// All that the workers share with the main thread.
  mutable std::mutex mLock;
  std::deque<HttpResult> mFinished;

  std::map<int, Call> mCalls;
  int mLastCall = 0;
};

}  // namespace kestrow
