/*
 * Takes the game from a cold start to the hall and through its restarts (consent, language switch,
 * relogin, leaving, quitting), then checks what outlived them. The tests launch on a scripted
 * phone, steer with Run scripts or Drive(), and read back stored values, visible windows and the
 * recorded native calls. Settings in mOptions take effect at the next Launch or LaunchToHall, so
 * they are set before it. Storage carries over from one launch to the next within a test, which is
 * how a second start can find the consent, gold or language of the first.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "base/seam.h"
#include "core/app_state.h"
#include "core/config/app_const.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "data/items/player_base_proxy.h"
#include "data/items/reward_display.h"
#include "data/save/client_data_manager.h"
#include "data/save/storage_util.h"
#include "engine/io/console.h"
#include "engine/scene/device/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "platform/account/account_tools.h"
#include "platform/native_util.h"
#include "support/game/phone_test.h"

namespace kestrow {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using LanguageType = LanguageUtil::LanguageType;

class StartUpTest : public PhoneTest {
 protected:
  static void GrantGold(int amount) { LogicUtil::AddItem(AppConst::GoldId, amount, "test"); }
  static Decimal Gold() { return DB().PlayerBaseProxy->Gold(); }

  // Call it straight after the step that starts a rebuild: the flag must already be down, or a
  // rebuild that never began would pass for a finished one. On a timeout the ASSERT leaves only
  // this helper, and the caller's own checks still run.
  void AwaitReload() {
    EXPECT_FALSE(AppState::Instance().IsInitComplete);
    ASSERT_TRUE(Drive().WaitFor([] { return AppState::Instance().IsInitComplete; }, 10));
    Drive().Wait(1);
  }

  // Finds the link by probing. The centre of each letter's caret is moved 4 units along, off the
  // letter's edge, and the text is asked which link lies there. The first hit is tapped once its
  // point has gone from the text's own space to the world, to the screen and through the driver's
  // flip.
  void TapLink(const std::string& link) {
    const Ref<Node> node = UiSystem::FindVisible("ConsentText").at(0);
    const Ref<Text> text = node->GetComponent<Text>();
    for (size_t letter = 0; letter < text->Letters().size(); ++letter) {
      const Vec2 point = text->CaretAt(letter).Center() + Vec2(4, 0);
      const std::string* key = text->LinkAt(point);
      if (key && *key == link)
        return Drive().Tap(Drive().Flip(Canvas::WorldToScreen(node->TransformPoint({point, 0}))));
    }
    FAIL() << "no link " << link;
  }
};

TEST_F(StartUpTest, TheFirstStartAsksForConsentAndTheSecondDoesNot) {
  Launch();
  // Together with the next wait this brackets the dialog's appearance: not yet there after 4.8
  // seconds, but there at most one second later.
  Drive().Wait(4.8f);
  EXPECT_FALSE(Drive().IsShown("PrivacyDialog"));
  Drive().Until("PrivacyDialog", 1);
  EXPECT_THAT(mPhone.Calls("UserAgree"), IsEmpty());
  Run("tap ButtonYes\ntap StartButton\nuntil StartWin 1");
  EXPECT_THAT(UiSystem::FindVisible("LoadingSlider"), IsEmpty());
  Drive().Until("HallWin", 5);
  EXPECT_THAT(mPhone.Calls("Login"), SizeIs(1));
  // One removal for each of the 35 notification ids, made on the way to the hall even on a first
  // start.
  EXPECT_THAT(mPhone.Calls("RemoveNotify"), SizeIs(35));
  const std::string account = StorageUtil::Load("account").value();
  EXPECT_EQ(account, "1|" + NativeUtil::GetDeviceId());

  // No dialog is answered this time: the script goes straight to StartButton, so it reaches the
  // hall only if the stored consent was found.
  Launch();
  Run("wait 5.2\ntap StartButton\nuntil HallWin 5\nwait 0.5");
  EXPECT_FALSE(Drive().IsShown("StartWin"));
  EXPECT_EQ(StorageUtil::Load("account"), account);
}

TEST_F(StartUpTest, DecliningQuitsAndADamagedConsentIsNoConsent) {
  Launch();
  Run("until PrivacyDialog\ntap ButtonNo");
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_FALSE(StorageUtil::Exists("policy"));
  EXPECT_THAT(mPhone.Calls("UserAgree"), IsEmpty());
  // Every text here differs from a proper consent, including one that is present but empty, so the
  // dialog has to come back each time.
  for (const char* stored : {"0", "", "yes"}) {
    mOptions.prepare = [stored] { StorageUtil::Save("policy", stored); };
    Launch();
    Drive().Until("PrivacyDialog", 6);
  }
}

TEST_F(StartUpTest, BothDocumentsAndTheAgeTipOpenInEveryLanguage) {
  const std::tuple<LanguageType, const char*, const char*> cases[] = {
      {LanguageType::Chinese, "用户协议", "隐私政策"},
      {LanguageType::English, "User agreement", "Privacy notice"},
      {LanguageType::TraditionalChinese, "用戶協議", "隱私政策"}};
  // A set, so its size proves the pages distinct: three languages times two documents make 6 only
  // if no page is shown twice, for instance in the wrong language.
  std::set<std::string> pages;
  for (const auto& [language, agreement, notice] : cases) {
    mOptions.language = language;
    Launch();
    Run("tap AgeTip\nuntil AgeTipDialog 1\ntap CloseButton\nuntil PrivacyDialog\nwait 0.5");
    for (const auto& [link, caption] : {std::pair("user", agreement), std::pair("privacy", notice)}) {
      TapLink(link);
      EXPECT_EQ(TextOf("Caption"), caption);
      pages.insert(TextOf("Page"));
      Drive().Tap("CloseButton");
    }
    // Closing a document must lead back to the consent question, not past it.
    EXPECT_EQ(Drive().State()["windows"].Dump(), R"(["PrivacyDialog"])");
  }
  EXPECT_THAT(pages, SizeIs(6));
}

TEST_F(StartUpTest, AStoredLanguageThatIsNoneOfTheThreeShowsChinese) {
  mOptions.language = static_cast<LanguageType>(9);
  LaunchToHall();
  EXPECT_EQ(LanguageUtil::GetLanguage("SC_10001"), "金币不足");
}

TEST_F(StartUpTest, AStepThatFailsIsOfferedAgainAndTheHallStaysShut) {
  namespace fs = std::filesystem;
  const TemporaryFolder content;
  // Linked, not copied: the content is large, and a full disk fails every other test that runs beside this one.
  std::error_code linkError;
  fs::copy(FindContentFolder(), content.Path(), fs::copy_options::recursive | fs::copy_options::create_hard_links,
           linkError);
  // Hard links cannot cross file systems, so a full copy is the fallback. It has to overwrite,
  // because the failed attempt may have left some files behind.
  if (linkError)
    fs::copy(FindContentFolder(), content.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // Removing a hard link drops only this folder's name for the file; the shared content keeps its
  // own.
  fs::remove(content.Path() + "/FilterWordsCN.txt");
  mOptions.configure = [&](EngineConfig& config) { config.contentFolder = content.Path(); };
  Launch();
  // The tap on TipButton accepts the retry. The file is still missing, so the tip has to be back a
  // second later, with one button and no way round it.
  Run("until PrivacyDialog\ntap ButtonYes\ntap StartButton\nwait 3\ntap TipButton\nwait 1");
  EXPECT_EQ(TextOf("TipButton/Label"), "Confirm");
  EXPECT_FALSE(Drive().FindTouchable("TipButton2"));
  EXPECT_FALSE(Drive().IsShown("HallWin"));
}

TEST_F(StartUpTest, ALanguageSwitchRebuildsTheGameKeepsTheRecordAndLasts) {
  LaunchToHall();
  GrantGold(70);
  Open(ViewName::RoleInfo);
  const Ref<PlayerBaseProxy> oldProxy = DB().PlayerBaseProxy;
  LanguageUtil::ChangeLanuage(LanguageType::TraditionalChinese);
  AwaitReload();
  // The reference goes empty when its object is destroyed, so this shows that the data layer was
  // built anew and that the 70 gold below came through the save.
  EXPECT_FALSE(oldProxy);
  EXPECT_EQ(Gold(), 70);
  EXPECT_EQ(Drive().State()["windows"].Dump(), R"(["HallWin","TopPlayerInfoWin"])");
  // A language switch does not sign in again, whereas a relogin does.
  EXPECT_THAT(mPhone.Calls("Login"), SizeIs(1));

  Kill();
  // With no language given by the test, the title can only follow the one that the switch stored.
  mOptions.language.reset();
  LaunchToHall();
  Open(ViewName::RoleInfo);
  EXPECT_EQ(TextOf("Title"), "設定");
}

TEST_F(StartUpTest, AReloginSignsInAgainAndKeepsWhatWasStillFlying) {
  LaunchToHall();
  for (int round = 1; round <= 2; ++round) {
    // Only a tenth of a second passes before the relogin, which cuts the reward off in flight. The
    // totals must be 30 and then 60, so neither a lost grant nor one paid twice gets through.
    LogicUtil::AddItem(AppConst::GoldId, 30, "test", true);
    Drive().Wait(0.1f);
    AccountTools::Relogin();
    AwaitReload();
    EXPECT_EQ(Gold(), 30 * round);
    EXPECT_TRUE(Drive().IsShown("HallWin"));
  }
  // One login from the launch and one from each of the two relogins.
  EXPECT_THAT(mPhone.Calls("Login"), SizeIs(3));
}

TEST_F(StartUpTest, LeavingTheBackKeyAndQuittingEachSave) {
  LaunchToHall();
  int expected = 0;
  for (const std::string way : {"away 1", "back", "quit"}) {
    GrantGold(5);
    expected += 5;
    // "away 1" and "back" are followed by a kill, so the step itself has to save. "quit" runs
    // nothing here: the next LaunchToHall ends the game that is still running, and that ending has
    // to save. The totals go 5, 10, 15.
    if (way != "quit") {
      Run(way);
      Kill();
    }
    LaunchToHall();
    EXPECT_EQ(Gold(), expected) << way;
  }
  EXPECT_THAT(mPhone.Calls("Escape"), SizeIs(1));
}

TEST_F(StartUpTest, LeavingOrQuittingDuringTheLoadLosesNothing) {
  LaunchToHall();
  GrantGold(9);
  // Each pass starts over and disturbs the load for longer: 0, 7 and 14 give 0, 4 and 7 rounds of
  // back and away. The loop stops once a load completes in spite of them. The test for 0 lets the
  // first pass in, since LaunchToHall has left the flag set.
  for (int frames = 0; !AppState::Instance().IsInitComplete || frames == 0; frames += 7) {
    Launch();
    Run("wait 5.2\ntap StartButton");
    for (int i = 0; i < frames; i += 2) Run("back\naway 1");
  }
  EXPECT_EQ(Gold(), 9);
}

TEST_F(StartUpTest, TheDeviceIdIsNeverLogged) {
  Launch();
  std::string log;
  Console::SetSink([&](Severity, std::string_view line) { log += line; });
  Drive().SignIn();
  AccountTools::Relogin();
  AwaitReload();
  // The sink writes to a local string, so it must be taken off before that string goes.
  Console::SetSink(nullptr);
  // Proves that the sink caught the log at all; an empty log would pass the next check.
  EXPECT_THAT(log, HasSubstr("[ClientConfig]"));
  EXPECT_THAT(log, Not(HasSubstr(NativeUtil::GetDeviceId())));
}

TEST_F(StartUpTest, AGameThatHasEndedLeavesNoRoleToTheNextInTheProcess) {
  LaunchToHall();
  // Shows that the seam was filled while the game ran, which gives the null after the kill its
  // meaning.
  ASSERT_NE(Seam<RewardDisplay>::Find(), nullptr);
  Kill();
  // Its windows are gone with its engine: a grant in a later game must not fly into them.
  EXPECT_EQ(Seam<RewardDisplay>::Find(), nullptr);
  EXPECT_EQ(Seam<CommonDialogs>::Find(), nullptr);
}

}  // namespace
}  // namespace kestrow
