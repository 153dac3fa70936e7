/*
 * Plays the profile and rating windows by taps and typing: the name, the switches, the gift code,
 * the language and the feedback. The helpers launch the game, submit a text and read back the
 * toast or the widgets. What must last is checked by launching a second time within the same test.
 */
#include <gmock/gmock.h>

#include "core/app_state.h"
#include "core/config/app_const.h"
#include "core/sound/sound_manager.h"
#include "core/util/filter_word.h"
#include "data/game_db.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "support/game/driven_test.h"
#include "support/game/override.h"
#include "support/game/phone_test.h"

namespace kestrow {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

class AccountWindowsTest : public PhoneTest {
 protected:
  // Launches the game each time. A second call in a test quits the running game and starts it
  // again, so what the profile then shows has come through a save.
  void OpenProfile() {
    LaunchToHall();
    Open(ViewName::RoleInfo);
  }

  // `at(0)` throws when no widget of that name is visible, whereas `TextOf` answers with an empty
  // text.
  template <class T>
  static Ref<T> Find(std::string_view name) {
    return UiSystem::FindVisible(name).at(0)->GetComponent<T>();
  }

  /// Answers the toast.
  std::string Submit(const std::string& text, std::string_view button) {
    // `Toast` reads whatever toast shows, so one left by the submission before must have time to
    // go.
    Drive().Wait(1.1f);
    Find<InputField>("InputField")->SetText("");
    Drive().Tap("InputField");
    Drive().Type(text);
    Drive().Tap(button);
    return Toast();
  }

  /// The first letters of the switches that show as on.
  static std::string Switches() {
    std::string on;
    // A slider at 0 stands for a switch that is on. The letters always come in the order A, S, M,
    // V, so the results can be compared as plain strings.
    for (const auto& [letter, name] : {std::pair('A', "TotalCtl"), {'S', "Sound"}, {'M', "Music"}, {'V', "Shake"}}) {
      if (Find<Slider>(name + std::string("Slider"))->Value() == 0) on += letter;
    }
    return on;
  }
};

using NewPlayerTest = DrivenTest;

// Built on `DrivenTest`, without the veteran's start that `PhoneTest` sets up. The language has to
// be in the options before the launch.
TEST_F(NewPlayerTest, IsNamedInTheLanguageHePlaysIn) {
  mOptions.language = LanguageUtil::LanguageType::English;
  LaunchAndSignIn();
  EXPECT_THAT(PlayerRecord().CharName, ::testing::MatchesRegex("Player[0-9]{5}"));
}

TEST_F(AccountWindowsTest, ANameIsCheckedThenShownAsTypedAndKept) {
  OpenProfile();
  EXPECT_EQ(TextOf("UidText"), "ID:9YG");
  Drive().Tap("ChangeNameButton");
  // The filter list holds one word a line; its first word serves as the forbidden name.
  const std::string& words = FilterWordUtil::filterWord().AllFilterWord;
  // Blank and forbidden names share one message, too long a name has its own, and so has the name
  // he already bears. Fifteen Latin letters or eight Chinese characters are too long, while 14 or
  // 7 pass below, as if a Chinese character counted double: 7 * 2 = 14.
  const std::pair<std::string, const char*> refused[] = {{"", "10003"},
                                                         {"   ", "10003"},
                                                         {"\u3000 \u00a0", "10003"},
                                                         {words.substr(0, words.find('\n')), "10003"},
                                                         {"abcdefghijklmno", "10005"},
                                                         {"一二三四五六七八", "10005"},
                                                         {PlayerRecord().CharName, "10004"}};
  // The dialog was opened once for all of these, so a refusal has to leave it open.
  for (const auto& [name, code] : refused)
    EXPECT_EQ(Submit(name, "ConfirmButton"), LanguageUtil::GetLanguage(code)) << name;

  // The first name is 14 letters with its tag counted in, so a label that took the tag for markup
  // would show fewer. An accepted name closes the dialog, which is why the button is tapped again.
  for (const auto& [name, letters] : {std::pair("<a href=x>Hawk", 14), std::pair("一二三四五六七", 7)}) {
    EXPECT_EQ(Submit(name, "ConfirmButton"), "");
    Drive().Wait(0.3f);
    EXPECT_EQ(TextOf("CharNameText"), name);
    EXPECT_THAT(Find<Text>("CharNameText")->Letters(), SizeIs(letters));
    Drive().Tap("ChangeNameButton");
  }
  OpenProfile();
  EXPECT_EQ(TextOf("CharNameText"), "一二三四五六七");
}

TEST_F(AccountWindowsTest, TheSwitchesFollowEachOtherTakeEffectAndLast) {
  OpenProfile();
  // The master switch follows the other two: from "V", turning music on gives "AMV", and turning
  // it off as the last one gives "V" again. Tapped itself, it sets sound and music together.
  // Vibration stands apart from all three.
  const std::pair<const char*, std::string> taps[] = {
      {"TotalCtlButton", "V"}, {"MusicButton", "AMV"}, {"SoundButton", "ASMV"},   {"SoundButton", "AMV"},
      {"MusicButton", "V"},    {"ShakeButton", ""},    {"TotalCtlButton", "ASM"}, {"MusicButton", "AS"}};
  const auto expect = [](const std::string& on) {
    const SoundManager& sound = SoundManager::Instance();
    EXPECT_EQ(Switches(), on);
    // A mixer volume reads 0 while its switch is on, so each comparison must agree with the
    // letter's presence.
    EXPECT_EQ(sound.GetMixerParam("SFXVolume") == 0, on.find('S') != on.npos) << on;
    EXPECT_EQ(sound.GetMixerParam("MusicVolume") == 0, on.find('M') != on.npos) << on;
    EXPECT_EQ(sound.CanPlayShakeEffect(), on.find('V') != on.npos) << on;
  };
  for (const auto& [button, on] : taps) {
    Drive().Tap(button);
    expect(on);
  }
  OpenProfile();
  expect("AS");
}

TEST_F(AccountWindowsTest, ButtonsSound) {
  OpenProfile();
  // Silence is checked first, so that the sound heard next can be put down to the tap.
  EXPECT_FALSE(SoundManager::Instance().IsPlaiying("sounds/UI/Button"));
  Drive().Tap("EnterButton");
  EXPECT_TRUE(SoundManager::Instance().IsPlaiying("sounds/UI/Button"));
  Run("wait 0.5\ntap CloseButton");
  EXPECT_TRUE(SoundManager::Instance().IsPlaiying("sounds/UI/WindowClose"));
}

TEST_F(AccountWindowsTest, OnlyTheBuildsGiftCodePassesAndItGrantsNothing) {
  OpenProfile();
  Drive().Tap("EnterButton");
  for (const char* code : {"", "90", "907383"}) EXPECT_EQ(Submit(code, "GetGiftButton"), "That code is not valid");
  // Every save notes its time; all else stays as it was.
  const auto record = [this] {
    // The KV store is a JSON text inside the record's JSON, so it is parsed, loses its time and
    // goes back as text before the whole is compared.
    Json state = Drive().State()["record"];
    Json store = Json::Parse(state["KV"].AsString());
    store.Remove(KVKey::GetOfflineTime);
    state.Set("KV", store.Dump());
    return state.Dump();
  };
  const std::string before = record();
  EXPECT_EQ(Submit("907382", "GetGiftButton"), "");
  EXPECT_EQ(record(), before);
}

TEST_F(AccountWindowsTest, ALanguageIsSwitchedOnlyAfterAYes) {
  // In place before the launch, and put back when the test ends.
  const Override offered(AppConst::IsShowSwitchLanguage, true);
  OpenProfile();
  const Ref<Dropdown> dropdown = Find<Dropdown>("LanguageDropdown");
  EXPECT_THAT(dropdown->Options(), ElementsAre("English", "繁體中文"));
  dropdown->SetValue(1);
  // Closing the question is a no, and the dropdown returns to its earlier choice.
  Run("wait 0.3\ntap CloseButton\nwait 0.5");
  EXPECT_EQ(dropdown->Value(), 0);
  dropdown->SetValue(1);
  Drive().Tap("ConfirmButton");
  // A yes starts the game's loading over, so the wait is for that to finish. The old window is
  // gone by then, and the reference kept to its dropdown reads as empty.
  ASSERT_TRUE(Drive().WaitFor([] { return AppState::Instance().IsInitComplete; }));
  EXPECT_FALSE(dropdown);
  EXPECT_EQ(LanguageUtil::CurSystemLanguageType(), LanguageUtil::LanguageType::TraditionalChinese);
}

TEST_F(AccountWindowsTest, TheRatingPromptLeadsToFeedbackWhichFailsInSilence) {
  LaunchToHall();
  Open(ViewName::Comment);
  Run("tap LikeToComment\nwait 0.5");
  // The stars fill up to the chosen one, so star N showing without star N + 1 means a rating of N:
  // 3 at first, then 1 after the taps on 5 and 1.
  const auto shows = [](const char* star) { return !UiSystem::FindVisible(star).empty(); };
  EXPECT_TRUE(shows("StarImg3") && !shows("StarImg4"));
  Run("tap Star5\ntap Star1");
  EXPECT_TRUE(shows("StarImg1") && !shows("StarImg2"));
  Run("tap CommentText\ntype More maps\ntap SendButton\nwait 0.5");
  // The hall's two windows are all that is left, so the feedback window has closed and no other
  // has opened in its place.
  EXPECT_EQ(Drive().State()["windows"].Dump(), R"(["HallWin","TopPlayerInfoWin"])");
  EXPECT_EQ(DB().PlayerKVProxy->Get("IHCF"), "1");
}

}  // namespace
}  // namespace kestrow
