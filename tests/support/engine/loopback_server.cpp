/*
 * Serves replies chosen by a test over HTTP or HTTPS on this device, and can hold them back to
 * imitate a slow network. `State::Answer` runs on the library's threads and shares the handlers
 * and counters with the test's thread under one lock. The constructor returns only after the
 * server runs and a first request has been tried; the destructor frees held replies before it
 * stops the server. `AwaitHttp` polls the game's client in real time.
 */
#include "support/engine/loopback_server.h"

#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>
#include <openssl/pem.h>

#include "engine/io/folders.h"
#include "engine/net/http_client.h"

namespace kestrow {
namespace {

void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

std::unique_ptr<httplib::Server> MakeSecureServer(const std::string& host, const std::string& certificateFile) {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1, 0);
  // Issuer and subject are the same name and the certificate is signed with its own key, which
  // makes it self-signed.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from an hour ago until an hour from now, so a small difference between clocks doesn't
  // matter.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // The signature covers all the fields set above, so it has to come last.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  const std::unique_ptr<BIO, int (*)(BIO*)> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), certificate.get());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    // The lock is held while the handler runs, which keeps handlers one at a time. A handler must
    // not call `On`, `Release` or the counters of its own server, or it would wait for itself.
    std::unique_lock guard(lock);
    ++counts[request.path];
    const auto handler = handlers.find(request.path);
    const Reply reply = handler == handlers.end()
                            ? Reply{"missing", 404}
                            : handler->second({request.method, request.body, request.get_header_value("Content-Type")});
    // After `Release` even a reply marked as held passes straight through and is never counted.
    const bool isHeld = reply.isHeld && !isReleased;
    held += isHeld;
    // Waiting gives up the lock, so other requests, `HeldCount` and `Release` can go on meanwhile.
    // A reply that isn't held passes at once.
    released.wait(guard, [&] { return isReleased || !reply.isHeld; });
    held -= isHeld;
    response.status = reply.status;
    response.set_content(reply.body, "application/octet-stream");
    if (!reply.location.empty()) response.set_header("Location", reply.location);
  }

  TemporaryFolder folder;
  std::string root;
  std::unique_ptr<httplib::Server> server;
  std::thread listener;

  // Guards the fields below it, which the test and the server's threads both use.
  std::mutex lock;
  std::condition_variable released;
  bool isReleased = false;
  int held = 0;
  std::map<std::string, Handler> handlers;
  std::map<std::string, int> counts;
};

LoopbackServer::LoopbackServer(const std::string& certifiedHost) : mState(std::make_unique<State>()) {
  const bool isSecure = !certifiedHost.empty();
  mState->server = isSecure ? MakeSecureServer(certifiedHost, CertificateFile()) : std::make_unique<httplib::Server>();
  httplib::Server& server = *mState->server;
  const auto answer = std::bind_front(&State::Answer, mState.get());
  server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
  // Binding before listening lets the system pick a free port, which the root address needs.
  mState->root =
      (isSecure ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(server.bind_to_any_port("127.0.0.1"));
  mState->listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) Pause();
  // The library sets up some statics at its first request, behind guards that the thread sanitizer can't see.
  httplib::Client first(mState->root);
  // This client hasn't been given the self-signed certificate, so checking it would fail. The
  // request itself counts under "/first".
  first.enable_server_certificate_verification(false);
  first.Get("/first");
}

LoopbackServer::~LoopbackServer() {
  // A held reply would otherwise keep its thread waiting, and the join below would never end.
  Release();
  mState->server->stop();
  mState->listener.join();
}

void LoopbackServer::On(const std::string& path, Handler handler) {
  const std::lock_guard guard(mState->lock);
  mState->handlers[path] = std::move(handler);
}

void LoopbackServer::On(const std::string& path, Reply reply) {
  On(path, [reply](const Request&) { return reply; });
}

void LoopbackServer::Release() {
  const std::lock_guard guard(mState->lock);
  // Never set back, so a release holds for the rest of the server's life.
  mState->isReleased = true;
  mState->released.notify_all();
}

std::string LoopbackServer::Url(const std::string& path) const { return mState->root + path; }

int LoopbackServer::RequestCount(const std::string& path) const {
  const std::lock_guard guard(mState->lock);
  // A path never asked for gets an entry of 0 here.
  return mState->counts[path];
}

int LoopbackServer::HeldCount() const {
  const std::lock_guard guard(mState->lock);
  return mState->held;
}

std::string LoopbackServer::CertificateFile() const { return mState->folder.Path() + "/certificate.pem"; }

// Has no time limit: while a server holds a reply back, the client stays busy and this doesn't
// return. Use the overload for that case.
void AwaitHttp() {
  while (HttpClient::Instance().IsBusy()) Pause();
}

void AwaitHttp(const LoopbackServer& holder) {
  while (HttpClient::Instance().IsBusy() && holder.HeldCount() == 0) Pause();
}

}  // namespace kestrow
