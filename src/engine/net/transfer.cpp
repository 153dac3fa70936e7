/*
 * Performs an HTTP exchange with libcurl, and follows redirects itself so that each new address is
 * checked before it is asked. `Transfer::Perform` loops: it parses the address, applies the https
 * rule and runs a `Hop`, which answers the next request, or nothing after a 2xx reply. During a
 * hop, curl calls `OnBytes` with the body and `OnProgress` to learn whether to stop. Failures in a
 * hop are thrown up to `Perform`, which returns their text.
 */
#include "engine/net/transfer.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace kestrow {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxRedirects = 8;
constexpr long kSilenceSeconds = 30;

template <auto Free, class T>
auto Own(T* pointer) {
  return std::unique_ptr<T, decltype(Free)>(pointer, Free);
}

/// What decides whether an address may be asked, read by the parser that will ask it.
struct Address {
  explicit Address(const std::string& url) {
    const auto parsed = Own<curl_url_cleanup>(curl_url());
    // `c_str()` is read up to the first null character, so without this test only the text before
    // it would be judged.
    if (url.find('\0') != url.npos || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
      throw std::runtime_error("The address is malformed");
    }
    const auto part = [&](CURLUPart which) {
      char* text = nullptr;
      curl_url_get(parsed.get(), which, &text, 0);
      return std::string(text ? Own<curl_free>(text).get() : "");
    };
    isSecure = part(CURLUPART_SCHEME) == "https";
    const std::string host = part(CURLUPART_HOST);
    in_addr numeric{};
    const bool isLoopbackNumber =
        inet_pton(AF_INET, host.c_str(), &numeric) == 1 && ntohl(numeric.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    isLoopback = isLoopbackNumber || host == "localhost" || host == "[::1]";
  }

  bool isSecure;
  bool isLoopback;
};

/// One request and its reply, with no redirect followed.
class Hop {
 public:
  Hop(const Transfer& transfer, std::stop_token stop) : mTransfer(transfer), mStop(std::move(stop)) {}

  /// Answers the request that a redirect asks for next. Throws when it fails.
  std::optional<HttpRequest> Run(const HttpRequest& request, const Address& address, long milliseconds) {
    // The bare "Expect:" keeps curl from announcing a larger body and waiting for the server's
    // consent. As the first entry it also fixes the head of the list, so `lines` stays right while
    // more are appended.
    curl_slist* lines = curl_slist_append(nullptr, "Expect:");
    const auto headers = Own<curl_slist_free_all>(lines);
    for (const std::string& line : request.headers) curl_slist_append(lines, line.c_str());

    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    Set(CURLOPT_HTTPHEADER, lines);
    // Without this, curl may use signals for its timeouts, which doesn't work with several
    // threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_TIMEOUT_MS, milliseconds);
    Set(CURLOPT_CONNECTTIMEOUT, kSilenceSeconds);
    // Less than 1 byte a second for 30 seconds ends the transfer, even when there is no time
    // limit.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
    Set(CURLOPT_WRITEFUNCTION, &Hop::OnBytes);
    Set(CURLOPT_WRITEDATA, this);
    // curl calls the progress function only when this is 0, and a stop request is noticed only
    // there.
    Set(CURLOPT_NOPROGRESS, 0L);
    Set(CURLOPT_XFERINFOFUNCTION, &Hop::OnProgress);
    Set(CURLOPT_XFERINFODATA, this);
    if (address.isLoopback) Set(CURLOPT_PROXY, "");
    if (!Transfer::AuthoritiesFile.empty()) Set(CURLOPT_CAINFO, Transfer::AuthoritiesFile.c_str());
    if (request.body) {
      // The size is given apart because a body may contain null characters. curl doesn't copy the
      // body, so `request` must outlive the call to perform. Setting the fields also makes this a
      // POST.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
      Set(CURLOPT_POSTFIELDS, request.body->data());
    }

    const CURLcode result = curl_easy_perform(mCurl.get());
    // When `receive` threw, curl's own text would only report a failed write, so the kept message
    // goes first.
    if (result != CURLE_OK) throw std::runtime_error(mRefusal.empty() ? curl_easy_strerror(result) : mRefusal);
    if (IsSuccess()) return std::nullopt;
    const long status = Get<long>(CURLINFO_RESPONSE_CODE);
    // curl has already made a relative location absolute. The text belongs to the handle, so it is
    // copied into `next` before the hop ends.
    const char* location = Get<char*>(CURLINFO_REDIRECT_URL);
    if (!location) throw std::runtime_error("The server answered with the status " + std::to_string(status));
    HttpRequest next = request;
    next.url = location;
    // 307 and 308 repeat the POST with its body. After others, such as 303, the body is dropped,
    // which makes the next request a GET.
    const bool keepsMethod = status == 307 || status == 308;
    if (!keepsMethod) next.body.reset();
    return next;
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(mCurl.get(), option, value);
  }

  template <class Value>
  Value Get(CURLINFO info) const {
    Value value{};
    curl_easy_getinfo(mCurl.get(), info, &value);
    return value;
  }

  bool IsSuccess() const { return Get<long>(CURLINFO_RESPONSE_CODE) / 100 == 2; }

  static size_t OnBytes(char* bytes, size_t, size_t count, void* context) {
    Hop& hop = *static_cast<Hop*>(context);
    // An exception must not pass through curl's C code, so it is kept as text and thrown anew in
    // `Run`.
    try {
      if (hop.IsSuccess())
        hop.mTransfer.receive({bytes, count}, hop.Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));
      // Also reached when the status isn't 2xx: claiming the bytes as handled lets curl finish, so
      // that `Run` can look at the redirect or the status.
      return count;
    } catch (const std::exception& error) {
      hop.mRefusal = error.what();
      return CURL_WRITEFUNC_ERROR;
    }
  }

  static int OnProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Hop*>(context)->mStop.stop_requested();
  }

  const Transfer& mTransfer;
  const std::stop_token mStop;
  const std::unique_ptr<CURL, void (*)(CURL*)> mCurl{curl_easy_init(), curl_easy_cleanup};
  std::string mRefusal;
};

}  // namespace

void Transfer::Prepare() { [[maybe_unused]] static const CURLcode kOnce = curl_global_init(CURL_GLOBAL_DEFAULT); }

std::optional<std::string> Transfer::Perform(std::stop_token stop) const try {
  const Clock::time_point start = Clock::now();
  std::optional<HttpRequest> next = request;
  bool wasSecure = false;
  for (int redirects = 0; next; ++redirects) {
    // The first request is number 0, so at most nine are sent: the original and eight redirects.
    if (redirects > kMaxRedirects) return "Too many redirects";
    const Address address(next->url);
    const bool mustBeSecure = wasSecure || (request.isSecureOnly && !address.isLoopback);
    if (mustBeSecure && !address.isSecure) return "The address is not secure";
    wasSecure = address.isSecure;
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    // The time spent on earlier hops is taken off. curl reads 0 as no limit, so a used-up limit
    // becomes 1: with 5000 allowed and 5003 spent, -3 turns into 1.
    next = Hop(*this, stop).Run(*next, address, timeLimit ? std::max<long>((*timeLimit - spent).count(), 1) : 0);
  }
  return std::nullopt;
} catch (const std::exception& error) {
  return error.what();
}

}  // namespace kestrow
