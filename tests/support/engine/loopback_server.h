#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kestrow {

/// A real HTTP or HTTPS server on this device. Its handlers run on threads of their own, one at a time.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string body;
    std::string contentType;
  };

  struct Reply {
    std::string body;
    int status = 200;
    std::string location = {};
    /// Keeps the reply back until `Release`, or the server's end.
    bool isHeld = false;
  };

  using Handler = std::function<Reply(const Request&)>;

  /// With a host's name it speaks HTTPS, with a new self-signed certificate for that name.
  explicit LoopbackServer(const std::string& certifiedHost = {});
  ~LoopbackServer();

  /// Any other path is answered with 404.
  void On(const std::string& path, Handler handler);
  void On(const std::string& path, Reply reply);
  void Release();

  std::string Url(const std::string& path = {}) const;
  int RequestCount(const std::string& path) const;
  /// How many replies it keeps back now.
  int HeldCount() const;
  /// The file that a client must trust.
  std::string CertificateFile() const;

 private:
  struct State;
  std::unique_ptr<State> mState;
};

/// Blocks until the game's requests have been answered, so that a virtual clock does not run away from the real
/// network.
void AwaitHttp();
/// The same, except that it also ends once that server keeps a reply back: the game's clock may then run on while the
/// request is known to have arrived.
void AwaitHttp(const LoopbackServer& holder);

}  // namespace kestrow
