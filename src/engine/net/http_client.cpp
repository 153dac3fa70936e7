/*
 * Runs each request on a thread of its own and brings the outcome back through a locked queue.
 * `Send` files the call under a new number, `Work` queues a result with that number, and `Pump`
 * matches the two and runs one action. The workers touch only `mFinished`; `mCalls` stays with the
 * thread that sends and pumps.
 */
#include "engine/net/http_client.h"

#include "engine/scene/engine.h"

namespace kestrow {
namespace {

constexpr size_t kLargestReply = 16 << 20;

}  // namespace

HttpClient::HttpClient() {
  Transfer::Prepare();
  Engine::Subscribe(Phase::Interface, {this, &HttpClient::Pump});
}

HttpClient::~HttpClient() {
  // All GETs are told to stop before the first join, so that their endings overlap. A POST runs on
  // until it is done or `kTimeLimit` is up.
  for (auto& [id, call] : mCalls) {
    if (!call.isPost) call.worker.request_stop();
  }
  for (auto& [id, call] : mCalls) call.worker.join();
}

HttpClient& HttpClient::Instance() { return Service<HttpClient>(); }

void HttpClient::Send(HttpRequest request, TextAction onSuccess, TextAction onFail) {
  Call call{std::move(onSuccess), std::move(onFail), request.body.has_value()};
  call.worker = std::jthread(std::bind_front(&HttpClient::Work, this), ++mLastCall, std::move(request));
  mCalls.emplace(mLastCall, std::move(call));
}

void HttpClient::Work(std::stop_token stop, int call, HttpRequest request) {
  std::string body;
  const auto receive = [&body](std::string_view piece, int64_t) {
    if (body.append(piece).size() > kLargestReply) throw std::runtime_error("The reply is too large");
  };
  const std::optional<std::string> error = Transfer{std::move(request), kTimeLimit, receive}.Perform(stop);
  const std::lock_guard lock(mLock);
  mFinished.push_back({call, !error, error.value_or(std::move(body))});
}

bool HttpClient::IsBusy() const {
  const std::lock_guard lock(mLock);
  // A call stays in `mCalls` until its result is delivered, so fewer results than calls means one
  // is still running.
  return mFinished.size() < mCalls.size();
}

std::optional<HttpClient::HttpResult> HttpClient::TakeResult() {
  const std::lock_guard lock(mLock);
  if (mFinished.empty()) return std::nullopt;
  HttpResult result = std::move(mFinished.front());
  mFinished.pop_front();
  return result;
}

void HttpClient::Pump() {
  // Only as many as are out now, so that a caller who retries at once can't hold the frame.
  for (size_t due = mCalls.size(); due > 0; --due) {
    const std::optional<HttpResult> result = TakeResult();
    if (!result) return;
    // Taken out of the map before its action runs, so the action may call `Send`. The worker is
    // joined when `entry` goes.
    const auto entry = mCalls.extract(result->call);
    (result->isSuccess ? entry.mapped().onSuccess : entry.mapped().onFail)(result->text);
  }
}

}  // namespace kestrow
