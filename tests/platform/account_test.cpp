/*
 * Runs sign-in, ads, analytics and the device services against a scripted phone. What the game
 * asks of the phone is read back through `mPhone.Calls`, and what the phone answers is sent in as
 * a listener message. Most tests set the channel or the iOS version before they launch, since the
 * start already depends on it. An `Override` is held as a local, so it covers the whole test.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "base/date.h"
#include "core/analytics/statistics.h"
#include "core/config/client_config.h"
#include "core/events/event_manager.h"
#include "data/game_db.h"
#include "data/save/storage_util.h"
#include "platform/account/account_holder.h"
#include "platform/account/account_tools.h"
#include "platform/ads/player_video_proxy.h"
#include "platform/native_util.h"
#include "support/game/override.h"
#include "support/game/phone_test.h"

namespace kestrow {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Args = ScriptedNativeSide::Args;

class AccountTest : public PhoneTest {
 protected:
  // Launches afresh on each call, so a test can go through the start several times. The privacy
  // dialog is answered if it shows, and the start button is tapped either way.
  void PressStart() {
    Launch();
    Drive().Wait(5.5f);
    if (Drive().IsShown("PrivacyDialog")) Drive().Tap("ButtonYes");
    Run("tap StartButton\nwait 0.3");
  }

  // The listener's name is built from the SDK's: "MI" reaches "MIAccountListener". The short wait
  // gives the game time to act on the message before the test looks.
  void Answer(const std::string& sdk, const std::string& message, const std::string& text = {}) {
    mPhone.Send({sdk + "AccountListener", message, text});
    Drive().Wait(0.3f);
  }

  // A missing file and an empty one both read as "", so the tests can't tell "never stored" from
  // "cleared".
  static std::string StoredAccount() { return StorageUtil::Load("account").value_or(""); }
};

TEST_F(AccountTest, TheStoreSignInRepeatsUntilItSucceedsAndStoresTheGuest) {
  // The phone is kept from answering "Login" by itself, so each answer below comes from the test,
  // in its order.
  mPhone.silentTo = {"Login"};
  PressStart();
  Answer("MI", "OnLoginFail", "offline");
  Answer("MI", "OnLoginCancel");
  Drive().Wait(30);
  EXPECT_EQ(StoredAccount(), "");
  Answer("MI", "OnLoginSuccess", "store-id");
  // No sign-in is pending by now. This answer must neither start another one nor disturb the way
  // to the hall.
  Answer("MI", "OnLoginSuccess", "an answer that nobody waits for");
  Drive().Until("HallWin", 5);
  // The first attempt and one repeat after each of the two refusals make three; neither success
  // adds a call.
  EXPECT_THAT(mPhone.Calls("Login"), SizeIs(3));
  // The guest is stored under the device's id, not under the "store-id" that the sign-in returned.
  EXPECT_EQ(StoredAccount(), "1|" + NativeUtil::GetDeviceId());
}

TEST_F(AccountTest, TheDialogReturnsWithAToastUntilASignInSucceeds) {
  const Override channel(ClientConfig::Channel, ChannelType::TesmoBriscaiOS);
  mPhone.silentTo = {"Login"};
  PressStart();
  const std::pair<const char*, const char*> failures[] = {
      {"OnLoginCancel", "User canceled login"},
      {"OnLoginFail", "Login failed"},
      {"OnLoginNotSupport", "Login method not currently supported"}};
  for (const auto& [message, toast] : failures) {
    // The dialog can't be closed without signing in. This is checked again after each failure,
    // when the dialog has come back.
    EXPECT_FALSE(Drive().FindTouchable("CloseBtn"));
    Drive().Tap("FBBtn");
    Answer("FB", message);
    EXPECT_EQ(TextOf("SignInNote/Text"), toast);
    // The toast must be gone before the next turn, or its text could be taken for that of the next
    // failure.
    Drive().Wait(1);
    EXPECT_FALSE(Drive().IsShown("SignInToast"));
  }
  Drive().Tap("AppleBtn");
  Answer("Apple", "OnLoginSuccess", "apple-123");
  Drive().Until("HallWin", 5);
  // The file holds the kind of account and the bare id, while the account in memory has the id
  // with "apple|" before it.
  EXPECT_EQ(StoredAccount(), "3|apple-123");
  EXPECT_EQ(AccountHolder::CurAccount()->OpenId, "apple|apple-123");
}

TEST_F(AccountTest, OnlyAUsableStoredAccountSkipsTheDialog) {
  const Override channel(ClientConfig::Channel, ChannelType::TesmoBriscaAndroid);
  // Each case is a stored text and whether the dialog still asks. "2|123456" is enough, with or
  // without a further part. An id one digit shorter, the kind 5 and a text without a kind are not.
  const std::pair<const char*, bool> cases[] = {
      {"2|123456", false}, {"2|123456|rest", false}, {"2|12345", true}, {"5|123456", true}, {"123456", true}};
  // The fixture's own step is kept in a copy, because the loop replaces `mOptions.prepare`;
  // calling it through `mOptions` would make the lambda call itself.
  const auto prepareRecord = mOptions.prepare;
  for (const auto& [stored, asks] : cases) {
    // `stored` is captured by value, since the lambda stays in `mOptions` after this turn of the
    // loop has ended.
    mOptions.prepare = [&, stored = stored] {
      prepareRecord();
      StorageUtil::Save("account", stored);
    };
    PressStart();
    EXPECT_EQ(Drive().IsShown("LoginDialog"), asks) << stored;
  }
}

TEST_F(AccountTest, AGuestCanTryToBindAndCanSwitchTheAccount) {
  const Override channel(ClientConfig::Channel, ChannelType::TesmoCatappult);
  PressStart();
  Run("tap GuestBtn\nuntil HallWin 5\nwait 1");
  Open(ViewName::RoleInfo);
  Run("tap BindAccountRight\ntap CloseBtn\ntap BindAccountRight\nwait 0.3");
  // The dialog opened for binding has no guest button, unlike the one at the start.
  EXPECT_FALSE(Drive().FindTouchable("GuestBtn"));
  Drive().Tap("FBBtn");
  EXPECT_EQ(Toast(), "Couldn't link: network error");
  // The failed link leaves the account a guest's, so binding can be tried again.
  EXPECT_TRUE(AccountTools::IsCanBind());

  Run("tap SwichAccountLeft\nuntil LoginDialog 1");
  EXPECT_EQ(StoredAccount(), "");
  Run("tap FBBtn\nuntil HallWin 5\nwait 1");
  Open(ViewName::RoleInfo);
  // A signed-in account has nothing left to bind: the switch button stands in the centre and the
  // bind button is gone.
  EXPECT_TRUE(Drive().FindTouchable("SwichAccountCenter"));
  EXPECT_FALSE(Drive().FindTouchable("BindAccountRight"));
}

TEST_F(AccountTest, TheAdNetworkOfTheIosEditionWaitsForTheTrackingPrompt) {
  const Override channel(ClientConfig::Channel, ChannelType::TesmoBriscaiOS);
  mPhone.iosVersion = "14.5";
  Launch();
  Drive().Wait(1);
  EXPECT_THAT(mPhone.Calls("InitWithSlotId"), IsEmpty());
  // The answer is sent twice, and the ad network must still be started only once.
  for (int i = 0; i < 2; ++i) mPhone.Send({"ATTListener", "OnATTFinish", ""});
  Drive().Step();
  EXPECT_THAT(mPhone.Calls("InitWithSlotId"), SizeIs(1));

  mPhone.iosVersion = "14.4";
  Launch();
  Drive().Wait(0.1f);
  // On 14.4 the network starts without an answer from the prompt. The calls add up over both
  // launches, so two means one from each.
  EXPECT_THAT(mPhone.Calls("InitWithSlotId"), SizeIs(2));
}

TEST_F(AccountTest, OnlyConversionEventsReachTheAnalyticsBridge) {
  const Override channel(ClientConfig::Channel, ChannelType::TesmoTapTap);
  LaunchToHall();
  GDTStatistics::TriggerUpdateLevel(4);
  // `ElementsAre` asks for exactly one call, so nothing logged on the way to the hall may have
  // reached the bridge either.
  EXPECT_THAT(mPhone.Calls("LogEvent"), ElementsAre(Args{"GDTACTION", "UPDATE_LEVEL", R"({"level":4})"}));
}

TEST_F(AccountTest, TheCatalogueReportsAVideosEndOnlyAfterItWasShown) {
  LaunchToHall();
  Statistics::Instance(VrelGStatistics::kKey).Init();
  Events().Trigger(EventName::EVENT_ON_AD_BUTTON_CLICK, EVideoType::Revive);
  Events().Trigger(EventName::EVENT_ON_AD_END, false);
  // The single event is the click's; the end is dropped, as no video was shown before it.
  EXPECT_THAT(mPhone.Calls("LogEvent"), SizeIs(1));

  DB().PlayerVideoProxy->ShowVideo(EVideoType::Task, {});
  Drive().Wait(2);
  const std::vector<Args> sent = mPhone.Calls("LogEvent");
  // Showing a video adds three events to the click's one, and its end is the last of them.
  ASSERT_THAT(sent, SizeIs(4));
  EXPECT_EQ(sent.back(), (Args{"VrelG", "brisca_game_show_end",
                               R"({"ad_type":"激励视频","ad_position_type":"任务","ad_position":"任务",)"
                               R"("rit_id":"be_null","result":"成功"})"}));
}

TEST_F(AccountTest, OnlyWebAndStorePagesOpenAndOnlyUpdatesInstall) {
  Launch();
  Drive().Wait(0.1f);
  // The scheme is matched whatever its case, as "HTTP" shows.
  for (const char* url : {"https://example.org/a?b=c", "HTTP://example.org", "market://details?id=x"}) {
    EXPECT_TRUE(NativeUtil::OpenBrowser(url)) << url;
  }
  // Refused are other schemes, a leading space, a line break inside the address, a text that
  // starts like an option, and an empty text.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", " https://a", "https://a\nb", "-x", ""}) {
    EXPECT_FALSE(NativeUtil::OpenBrowser(url)) << url;
  }
  // Three accepted addresses make three calls, so a refused one never gets as far as the phone.
  EXPECT_THAT(mPhone.Calls("OpenBrowser"), SizeIs(3));

  const std::filesystem::path folder = NativeUtil::GetDataPath() / "install";
  std::filesystem::create_directory(folder);
  std::filesystem::create_symlink(NativeUtil::GetDataPath() / "player.data", folder / "link.apk");
  // Only a file that really lies in the install folder will do. The first path climbs out of it,
  // the second is a link to a file outside, and the third has an accepted file name in another
  // folder.
  for (const auto& path : {folder / "../other.apk", folder / "link.apk", std::filesystem::path("/install.apk")}) {
    EXPECT_FALSE(NativeUtil::InstallApk(path)) << path;
  }
  EXPECT_TRUE(NativeUtil::InstallApk(folder / "install.apk"));
  EXPECT_THAT(mPhone.Calls("InstallApk"), SizeIs(1));
}

TEST_F(AccountTest, DeviceServicesAnswer) {
  Launch();
  Drive().Wait(0.1f);
  EXPECT_EQ(PlatformDef::GetVersionPlatformChannel(), 100002208u);
  EXPECT_GT(NativeUtil::GetAvailableDiskSpace(), 0);
  NativeUtil::AddNotify(3, "title", "text", DateTime(1970, 1, 1, 0, 0, 1));
  // One second after the start of 1970 goes out as 1000, so the phone is given milliseconds.
  EXPECT_THAT(mPhone.Calls("AddNotify"), ElementsAre(Args{int64_t{3}, "title", "text", int64_t{1000}}));
}

}  // namespace
}  // namespace kestrow
