#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace kestrow {

struct HttpRequest {
  std::string url;
  /// With a body, even an empty one, the request is a POST.
  std::optional<std::string> body = {};
  /// Each is a whole line, "Name: value".
  std::vector<std::string> headers = {};
  /// Refuses plain http, unless it stays on this device.
  bool isSecureOnly = false;
};

/// One exchange over http or https, which blocks its thread. Certificates and host names are always checked, and a
/// redirect is followed under the same rules as the first address, but never from https to http.
struct Transfer {
  /// A file of authorities to trust in place of the system's. Only tests set it, before the first request.
  static inline std::string AuthoritiesFile;

  /// Readies the network library. Call on the main thread, before the first transfer starts.
  static void Prepare();

  /// Answers why it failed, or nothing. An error status is a failure, and its body is not passed on.
  std::optional<std::string> Perform(std::stop_token stop) const;

  HttpRequest request;
  /// For the whole exchange. Without one, only a connection that has fallen silent ends it.
  std::optional<std::chrono::milliseconds> timeLimit;
  /// Gets the reply piece by piece, with its whole size or -1. Throwing ends the transfer with that message.
  std::function<void(std::string_view piece, int64_t size)> receive;
};

}  // namespace kestrow
