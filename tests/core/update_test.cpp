/*
 * Launches the game against a local HTTP server that answers with scripted settings, update
 * documents and packages. The outcome is read from the server's request counts, the phone's
 * recorded native calls, the logged errors and the windows on screen. Offer puts the update
 * document in place before it launches, because the launch is what asks for it; AwaitDownloads
 * then steps frames until the download queue is empty. A reply marked as held stays open until the
 * server is released, which lets a test look at the state in between.
 */
#include <gmock/gmock.h>

#include <thread>

#include "base/digest.h"
#include "base/text/text.h"
#include "core/config/app_const.h"
#include "core/config/client_config.h"
#include "core/config/dyn_config.h"
#include "core/update/downloader.h"
#include "core/update/update_controller.h"
#include "engine/io/file_system.h"
#include "engine/net/transfer.h"
#include "engine/scene/device/application.h"
#include "engine/ui/ui_system.h"
#include "support/engine/loopback_server.h"
#include "support/game/override.h"
#include "support/game/phone_test.h"

namespace kestrow {
namespace {

using DownloadKit::Downloader;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Reply = LoopbackServer::Reply;

constexpr char kSettings[] = "/config/android-1.0.2.json";
constexpr char kUpdate[] = "/update/palmekxiaomiandroid.json";
constexpr char kPackage[] = "/game.APK";
constexpr char kPackageBytes[] = "a newer game";

// The digest is written in upper case with a space in front, so a package can be installed only if
// the comparison tolerates both.
Json DocumentOf(const std::string& url, const char* force, const char* recommend) {
  return Json::Object({{"url", url},
                       {"remoteVersion", "1.1.0"},
                       {"remoteMD5", " " + ToUpper(ToHex(Md5(kPackageBytes)))},
                       {"forceVersion", force},
                       {"forceDescription", ""},
                       {"recommendVersion", recommend},
                       {"recommendDescription", ""}});
}

/// Comes first among the bases, so that the server outlives the game.
struct FilesHolder {
  // Must stay above mRoot, whose initializer asks this server for its address.
  LoopbackServer mServer;
  Override<std::string> mRoot{ServerDef::CurServerItem().ConfigURLRoot, mServer.Url("/")};
};

class UpdateTest : protected FilesHolder, public PhoneTest {
 protected:
  explicit UpdateTest(const std::string& certifiedHost = {}) : FilesHolder{LoopbackServer(certifiedHost)} {
    // An empty object changes no setting. A test that needs other replies sets the same path again
    // before it starts the game.
    mServer.On(kSettings, {"{}"});
    mServer.On(kPackage, {kPackageBytes});
  }

  /// Each frame waits for the network, unless the test wants time to run out.
  void Start(bool isPatient = true) {
    Launch();
    if (!isPatient) return;
    // Simulated seconds pass much faster than real ones, so without this wait the game's time
    // limits could run out before a local reply arrives.
    Drive().AroundFrame = [](const std::function<void()>& frame) {
      AwaitHttp();
      frame();
    };
    Drive().Wait(0.5f);
  }

  // The recommended version is fixed at 1.0.9, above the installed 1.0.2, so there is something to
  // offer in any case and the force argument decides the kind: "1.0.0" gives an update that can be
  // declined, "1.0.2" a forced one.
  void Offer(const char* force, const std::string& url = {}) {
    mServer.On(kUpdate, {DocumentOf(url.empty() ? mServer.Url(kPackage) : url, force, "1.0.9").Dump()});
    Start();
  }

  // The wait in Start doesn't cover the downloader, whose transfers need real time: hence the
  // short sleep, and a frame after it to let the queue move on. A held reply must be released
  // first, or this loop never ends.
  void AwaitDownloads() {
    while (!Downloader::Instance().IsAllFinish()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Drive().Step();
    }
  }

  // Gives the game up to one simulated second to ask for the quit, so a false result costs that
  // second.
  bool Quits() { return Drive().WaitFor(Application::IsQuitRequested, 1); }
  bool HasStarted() { return Drive().IsShown("PrivacyDialog"); }
};

class SecureUpdateTest : public UpdateTest {
 protected:
  SecureUpdateTest() : UpdateTest("localhost") {}
};

TEST(UpdateRulesTest, TheDocumentForcesOffersOrSaysNothing) {
  enum Verdict { Nothing, Optional, Forced };
  // Parts compare as numbers: 1.0.10 is above 1.0.2, though text order says otherwise. A forced
  // version equal to the installed one already forces. Versions that can't be read in full, such
  // as "1.0" and "1.x.9", count in favour of the update.
  const std::tuple<const char*, const char*, Verdict> cases[] = {
      {"1.0.2", "", Forced},        {"", "0", Forced},          {"1.0", "0", Forced}, {"0.9.5", "1.0.10", Optional},
      {"1.0.1", "1.x.9", Optional}, {"0.9.5", "1.0.1", Nothing}};
  for (const auto& [force, recommend, verdict] : cases) {
    Json document = DocumentOf("", force, recommend);
    const auto update = UpdateUtil::Judge(document, "1.0.2");
    EXPECT_EQ(!update ? Nothing : update->IsForce ? Forced : Optional, verdict) << force << " " << recommend;
    // A description of the wrong type voids the whole document, even one that would have forced
    // the update.
    document.Set("recommendDescription", 1);
    EXPECT_FALSE(UpdateUtil::Judge(document, "1.0.2"));
  }
}

TEST_F(UpdateTest, APackageThatCameWhileItWasDeclinedIsInstalledAtTheNextStart) {
  Offer("1.0.0");
  // The package is fetched before the player has answered, so it is complete by the time the offer
  // is declined.
  AwaitDownloads();
  Run("tap ButtonNo\nwait 0.5");
  EXPECT_TRUE(HasStarted());
  EXPECT_THAT(mPhone.Calls("InstallApk"), IsEmpty());

  Offer("1.0.2");
  Drive().Tap("ButtonYes");
  EXPECT_TRUE(Quits());
  EXPECT_THAT(mPhone.Calls("InstallApk"), ElementsAre(ElementsAre(NativeValue(UpdateUtil::GetApkPath()))));
  // One request over both launches: the second start installs the file that the first one left on
  // disk.
  EXPECT_EQ(mServer.RequestCount(kPackage), 1);
}

TEST_F(UpdateTest, AFailedOrDamagedDownloadIsNeverInstalledAndCanBeTriedAgain) {
  mServer.On(kPackage, {"busy", 503});
  Offer("1.0.2");
  AwaitDownloads();
  // The first attempt and two more, which together log a single error.
  EXPECT_EQ(mServer.RequestCount(kPackage), 3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("download error:")));

  // This reply arrives intact but doesn't match the digest in the document, so the failure comes
  // from the check and not from the transfer.
  mServer.On(kPackage, {"something else"});
  Drive().Tap("ButtonYes");
  AwaitDownloads();
  EXPECT_FALSE(Quits());
  EXPECT_EQ(TextOf("StateText"), "The file is damaged");

  // Holding the reply gives a moment in which the retry is running but unfinished, to show that
  // nothing is installed before the package is complete.
  mServer.On(kPackage, {.body = kPackageBytes, .isHeld = true});
  Drive().Tap("RetryButton");
  EXPECT_THAT(mPhone.Calls("InstallApk"), IsEmpty());
  mServer.Release();
  AwaitDownloads();
  EXPECT_TRUE(Quits());
  EXPECT_THAT(mPhone.Calls("InstallApk"), SizeIs(1));
}

TEST_F(UpdateTest, OnlySafeAddressesAreFollowedAndAForcedUpdateCannotBeDeclined) {
  Offer("1.0.2", "http://example.org/game.apk");
  AwaitDownloads();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not secure")));
  // Neither address leads to an install: the file address produces no native call at all, and the
  // https one goes to the browser with its query intact.
  for (const char* url : {"file:///bin/sh", "https://example.org/game.apk?from=store"}) {
    Offer("1.0.2", url);
    Drive().Tap("ButtonYes");
  }
  EXPECT_THAT(mPhone.Calls("OpenBrowser"),
              ElementsAre(ElementsAre(NativeValue("https://example.org/game.apk?from=store"))));
  // Pressing No on a forced update doesn't lead into the game; it makes the game quit.
  Drive().Press(Drive().TouchPoint(Drive().FindTouchable("ButtonNo")).value());
  Drive().Release();
  EXPECT_TRUE(Quits());
}

TEST_F(SecureUpdateTest, BothTheDocumentAndThePackageNeedATrustedCertificate) {
  Offer("1.0.2");
  Drive().Wait(5);
  EXPECT_TRUE(HasStarted()) << "a stranger can't force an update";

  // From here on the test's own server is trusted. The stranger below claims the same host name
  // with a certificate of its own, so the name alone can't get its package accepted.
  const Override trust(Transfer::AuthoritiesFile, mServer.CertificateFile());
  LoopbackServer stranger("localhost");
  stranger.On(kPackage, {kPackageBytes});
  Offer("1.0.2", stranger.Url(kPackage));
  AwaitDownloads();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("certificate")));

  Offer("1.0.2");
  AwaitDownloads();
  Drive().Tap("ButtonYes");
  EXPECT_TRUE(Quits());
  EXPECT_THAT(mPhone.Calls("InstallApk"), SizeIs(1));
}

TEST_F(UpdateTest, TheQueueRunsTwoDownloadsAtATimeAndReportsEachOnce) {
  Start();
  mServer.On("/held", {.body = "held", .isHeld = true});
  std::vector<std::string> reports;
  const auto download = [&](const std::string& address, const std::string& name) {
    // The name in the query makes the addresses differ, while the server still counts both under
    // "/held". The callback reads the file back, so a report also proves that the bytes were on
    // disk by then.
    Downloader::Instance().Add(
        {mServer.Url(address + "?" + name), mDataFolder.Path() + "/" + name},
        [&](const DownloadKit::DownloadItem& item) { reports.push_back(Files().Read(item.Path).bytes); });
  };
  download("/held", "first");
  download("/held", "second");
  download(kPackage, "third");
  while (mServer.RequestCount("/held") < 2) std::this_thread::yield();
  // A full second of frames passes with two transfers held, and the third is still not requested.
  // The two held ones may finish in either order, so the reports are compared without order.
  Drive().Wait(1);
  EXPECT_EQ(mServer.RequestCount(kPackage), 0);
  mServer.Release();
  AwaitDownloads();
  EXPECT_THAT(reports, ::testing::UnorderedElementsAre("held", "held", kPackageBytes));
}

TEST_F(UpdateTest, ASlowServerHoldsNobodyUpAndOnlyItsSettingsCountWhenTheyComeLate) {
  // Overriding the value with itself changes nothing now; it keeps the 30 loaded below from
  // outlasting this test.
  const Override energy(AppConst::MaxEnergy, AppConst::MaxEnergy);
  mServer.On(kSettings, {.body = R"({"AppConst": {"MaxEnergy": 30}})", .isHeld = true});
  mServer.On(kUpdate, {.body = DocumentOf("https://example.org/", "9", "9").Dump(), .isHeld = true});
  // A patient start would wait before its frames for replies that are held until further down.
  Start(/*isPatient=*/false);
  Drive().Wait(5.5f);
  EXPECT_TRUE(HasStarted());
  mServer.Release();
  // Replies are handled as frames run, so several rounds of waiting and stepping give both late
  // ones the chance to take effect.
  for (int tries = 0; tries < 3; ++tries) {
    AwaitHttp();
    Drive().Step();
  }
  EXPECT_EQ(AppConst::MaxEnergy, 30);
  EXPECT_THAT(UiSystem::FindVisible("UpdateConfirm"), IsEmpty());
}

TEST_F(UpdateTest, RemoteSettingsAreRetriedAndThoseThatWouldBreakTheGameSkipped) {
  const Override cost(AppConst::SaoDangNeedEnergy, AppConst::SaoDangNeedEnergy);
  const Override drops(AppConst::FirstDropEquipIds, {});
  mServer.On(kSettings, {"busy", 503});
  Start();
  Drive().Wait(3);
  // The first request and three retries within the 3.5 simulated seconds.
  EXPECT_EQ(mServer.RequestCount(kSettings), 4);
  mServer.On(kSettings, {R"({"enableAd": "false", "enableRoulette": false, "AppConst": {
      "SaoDangNeedEnergy": 9, "FirstDropEquipIds": [1000002], "Unknown": 1, "ChapterCostEnergy": "much",
      "EnergyRecoverInterval": 0, "SkillColors": [], "TotalSkillIcon": 3, "FilterWordPath": "../../etc/passwd",
      "TotalEquipQualityList": [0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 99]}})"});
  Drive().Wait(3);
  // A bad value costs its own property and not the document: 9 and the drop list are applied,
  // while "much" leaves ChapterCostEnergy at 5.
  EXPECT_THAT(TakeErrors(), ::testing::AllOf(SizeIs(6), Each(HasSubstr("load AppConst dyn property["))));
  EXPECT_EQ(std::pair(AppConst::SaoDangNeedEnergy, AppConst::ChapterCostEnergy), std::pair(9, 5));
  EXPECT_THAT(AppConst::FirstDropEquipIds, ElementsAre(1000002));
  // The text "false" doesn't switch ads off, whereas the boolean false does switch the roulette
  // off.
  EXPECT_TRUE(DynConfigData::IsAdEnable());
  EXPECT_FALSE(DynConfigData::IsRouletteEnable());
  // Signing in shows that the game still gets through its start with the mixture of old and new
  // values.
  Drive().SignIn();
}

}  // namespace
}  // namespace kestrow
