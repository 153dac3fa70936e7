/*
 * Sends requests to servers on the local machine and records each result or error as one string.
 * Transfers go on in the background, but callbacks run only in a frame, so the helper first awaits
 * the transfer and then runs one. The tests cover redirects, timeouts, certificates, the engine's
 * end and downloads into files.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/io/file_system.h"
#include "engine/net/file_download.h"
#include "engine/net/http_client.h"
#include "support/engine/engine_test.h"
#include "support/engine/loopback_server.h"

namespace kestrow {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using Reply = LoopbackServer::Reply;

class HttpTest : public EngineTest {
 protected:
  // The setting is static and would otherwise carry one test's trusted certificates into the next.
  ~HttpTest() override { Transfer::AuthoritiesFile.clear(); }

  void Send(HttpRequest request) {
    HttpClient::Instance().Send(
        std::move(request), [this](const std::string& body) { mOutcomes.push_back(body); },
        [this](const std::string& error) { mOutcomes.push_back("failed: " + error); });
  }

  std::string Ask(HttpRequest request) {
    Send(std::move(request));
    AwaitHttp();
    EXPECT_THAT(mOutcomes, IsEmpty()) << "an outcome waits for a frame";
    RunFrames();
    // Takes the outcome and empties the list for the next question; at throws if nothing came.
    return std::exchange(mOutcomes, {}).at(0);
  }

  static Reply RedirectTo(const std::string& url, int status = 302) { return {"moved", status, url}; }

  LoopbackServer mPlain;
  std::vector<std::string> mOutcomes;
};

TEST_F(HttpTest, EachRequestHasOneOutcome) {
  mPlain.On("/echo", [](const LoopbackServer::Request& request) {
    return Reply{request.method + " " + request.contentType + " " + request.body};
  });
  // Status 307 keeps the method and the body, so the POST must arrive at the new address as a
  // POST.
  mPlain.On("/moved", RedirectTo("/echo", 307));
  mPlain.On("/loop", RedirectTo("/loop"));
  mPlain.On("/file", RedirectTo("file:///etc/hostname"));
  EXPECT_EQ(Ask({mPlain.Url("/echo")}), "GET  ");
  EXPECT_EQ(Ask({mPlain.Url("/moved"), "{}", {"Content-Type: application/json"}}), "POST application/json {}");
  EXPECT_THAT(Ask({mPlain.Url("/echo"), ""}), StartsWith("POST"));
  // An unknown page, an endless redirect, a redirect to a local file, a port where nobody is
  // expected to listen, a file address and no address at all each end in the failure callback.
  for (const std::string& url :
       {mPlain.Url("/none"), mPlain.Url("/loop"), mPlain.Url("/file"), std::string("http://127.0.0.1:1/"),
        std::string("file:///etc/hostname"), std::string()}) {
    EXPECT_THAT(Ask({url}), StartsWith("failed: ")) << url;
  }
}

TEST_F(HttpTest, OutcomesComeInTheOrderOfTheirFinishAndSilenceIsAFailure) {
  // The held reply never comes, so this request can end only by running out of time, after the
  // quick one that was sent later.
  mPlain.On("/silent", {.body = "late", .isHeld = true});
  mPlain.On("/quick", {"quick"});
  Send({mPlain.Url("/silent")});
  Send({mPlain.Url("/quick")});
  AwaitHttp();
  RunFrames();
  EXPECT_THAT(mOutcomes, ElementsAre("quick", StartsWith("failed: ")));
}

TEST_F(HttpTest, APostStillArrivesWhenTheEngineEndsAtOnce) {
  mPlain.On("/save", {"ok"});
  Send({mPlain.Url("/save"), "record"});
  // Ending the engine lets the POST reach the server but drops its callbacks.
  Restart(DefaultConfig());
  EXPECT_EQ(mPlain.RequestCount("/save"), 1);
  EXPECT_THAT(mOutcomes, IsEmpty());
}

TEST_F(HttpTest, CertificatesAndHostNamesAreCheckedAlsoAfterARedirect) {
  // The first has a trusted certificate with the right name, the second a trusted one with the
  // wrong name, and the third the right name without trust.
  LoopbackServer honest("localhost"), misnamed("example.org"), unknown("localhost");
  Transfer::AuthoritiesFile = mDataFolder.Path() + "/trusted.pem";
  std::ofstream(Transfer::AuthoritiesFile)
      << Files().Read(honest.CertificateFile()).bytes << Files().Read(misnamed.CertificateFile()).bytes;
  for (LoopbackServer* server : {&honest, &misnamed, &unknown, &mPlain}) server->On("/", {"secret"});
  EXPECT_EQ(Ask({honest.Url("/")}), "secret");
  for (LoopbackServer* server : {&misnamed, &unknown, &mPlain}) {
    // A plain server may be asked directly; only the redirect from a secure page to it must fail.
    if (server != &mPlain) {
      EXPECT_THAT(Ask({server->Url("/")}), StartsWith("failed: SSL"));
    }
    honest.On("/moved", RedirectTo(server->Url("/")));
    EXPECT_THAT(Ask({honest.Url("/moved")}), StartsWith("failed: "));
    // Shows that the connection was given up before the request went out, not merely that the
    // reply was dropped.
    EXPECT_EQ(server->RequestCount("/"), 0);
  }

  // Plain HTTP on the loopback address counts as secure. The addresses below only resemble it: one
  // has the number as the start of a longer name, another has localhost as the user name before
  // the real host.
  EXPECT_EQ(Ask({.url = mPlain.Url("/"), .isSecureOnly = true}), "secret");
  for (const char* url : {"http://example.org/", "http://127.0.0.1.example.org/", "http://localhost@example.org/"}) {
    mPlain.On("/moved", RedirectTo(url));
    EXPECT_EQ(Ask({.url = url, .isSecureOnly = true}), "failed: The address is not secure");
    // The first address is allowed here, so the rule must be applied again to the redirect's
    // target.
    EXPECT_EQ(Ask({.url = mPlain.Url("/moved"), .isSecureOnly = true}), "failed: The address is not secure");
  }
}

TEST_F(HttpTest, ADownloadFillsItsFileIfThereIsRoomAndStopsWithItsOwner) {
  const std::string package(3'000'000, 'x');
  const std::string path = mDataFolder.Path() + "/new/folder/package";
  mPlain.On("/package", {package});
  const auto errorOf = [&](const std::string& to, int64_t room) {
    // The folders of the first path don't exist yet, so the download has to create them.
    const FileDownload download(mPlain.Url("/package"), to, room);
    while (download.GetState() == FileDownload::State::Working) {
      EXPECT_LE(download.Transferred(), std::ssize(package));
      std::this_thread::yield();
    }
    return download.LastError();
  };
  constexpr int64_t kAmpleRoom = int64_t{1} << 32;
  EXPECT_EQ(errorOf(path, kAmpleRoom), "");
  // One byte less than the package needs is already too little.
  EXPECT_EQ(errorOf(path, std::ssize(package) - 1), "Disk full");
  EXPECT_TRUE(Files().Read(path).bytes == package) << "a download that can't begin leaves the file alone";
  // The path runs through an existing file, where no folder can be made.
  EXPECT_NE(errorOf(path + "/below a file", kAmpleRoom), "");
  for (const char* shorter : {"short", ""}) {
    mPlain.On("/package", {shorter});
    EXPECT_EQ(errorOf(path, kAmpleRoom), "");
    // Nothing of the longer package may remain behind the shorter contents.
    EXPECT_EQ(Files().Read(path).bytes, shorter);
  }

  mPlain.On("/package", {.body = package, .isHeld = true});
  // The reply is held, so this download is still working when it goes out of scope, and its
  // destructor has to end it.
  const FileDownload abandoned(mPlain.Url("/package"), path, 0);
}

}  // namespace
}  // namespace kestrow
