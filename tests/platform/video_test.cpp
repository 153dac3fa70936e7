/*
 * Follows rewarded videos from the request to the payout on a scripted phone, and also checks
 * forced offers, the interstitial after an absence and the VIP days. `Enter` brings the game to
 * the hall, `Request` asks for a video and notes each callback in `mNotes`, and `Answer` speaks
 * for the ad network. A call named in `silentTo` gets no answer from the phone itself, so the test
 * decides when the answer comes, if at all. The order of the notes matters: the game is released
 * before the request is paid or failed.
 */
#include <gmock/gmock.h>

#include "core/app_state.h"
#include "core/config/app_const.h"
#include "core/config/client_config.h"
#include "core/config/dyn_config.h"
#include "core/sound/sound_manager.h"
#include "data/game_db.h"
#include "data/save/client_data_manager.h"
#include "engine/scene/time.h"
#include "platform/account/account_tools.h"
#include "platform/ads/player_pop_ads_proxy.h"
#include "platform/ads/player_video_proxy.h"
#include "platform/channel_sdks.h"
#include "platform/player_vip_proxy.h"
#include "support/game/override.h"
#include "support/game/phone_test.h"

namespace kestrow {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class VideoTest : public PhoneTest {
 protected:
  /// Through the sign-in dialog too, where the channel has one.
  void Enter() {
    Launch();
    Run("until PrivacyDialog\ntap ButtonYes\ntap StartButton");
    if (Drive().IsShown("LoginDialog")) Drive().Tap("GuestBtn");
    Run("until HallWin 5\nwait 1");
  }

  void Request(const std::string& tag = {}) {
    // The callbacks copy `tag`, because they can run long after this method has returned and its
    // argument is gone.
    DB().PlayerVideoProxy->ShowVideo(
        EVideoType::Revive, [=, this] { mNotes.push_back(tag + "paid"); },
        [=, this](VideoResult) { mNotes.push_back(tag + "failed"); },
        [=, this] { mNotes.push_back(tag + "released"); });
  }

  /// From the channel's network, about its reward slot.
  void Answer(const std::string& message, const std::string& rest = {}) {
    const ChannelSdks& sdks = ChannelSdks::Current();
    // The listener is named after the network, and `rest` is appended to the slot's id. `at(0)`
    // throws on a channel without ad slots, so this needs a channel that has them.
    mPhone.Send({sdks.adNetwork + "Listener", message, sdks.adSlots.at(0).SlotId + rest});
    Drive().Step();
  }

  static bool IsMute() { return SoundManager::Instance().GetMixerParam("MasterVolume") < 0; }
  bool IsCovered() { return Drive().IsShown("SloadingWin"); }

  std::vector<std::string> mNotes;
};

// The override is a member, so the channel is already set when the test body launches the game,
// and it stays set for the whole test.
class EveryChannel : public VideoTest, public ::testing::WithParamInterface<int> {
  Override<ChannelType> mChannel{ClientConfig::Channel, static_cast<ChannelType>(GetParam())};
};

TEST_P(EveryChannel, SignsInAndPaysForAVideoUnlessItsNetworkFails) {
  // Indexed by the channel's number, so it needs one entry for each value of `Range(0, 9)`, that
  // is 0 to 8. An empty name stands for a channel without a network, where the request is paid
  // with no cover or mute.
  const std::string networks[] = {"", "GDTAD", "GDTAD", "GDTAD", "", "ISAD", "ISAD", "ISAD", "MIAD"};
  const std::string& network = networks[GetParam()];
  Enter();
  // Game time stands still from here on, so the video has to get by on real time.
  Time::SetScale(0);
  Request();
  Drive().Wait(0.5f);
  EXPECT_EQ(IsMute() && IsCovered(), !network.empty());
  Drive().Wait(1);
  EXPECT_THAT(mNotes, ElementsAre("released", "paid"));
  EXPECT_FALSE(IsMute() || IsCovered());
  if (network.empty()) return;
  EXPECT_EQ(mPhone.Calls("Play").at(0).back(), NativeValue(network));

  mNotes.clear();
  mPhone.silentTo = {"Play"};
  Request();
  // An error whose last part is empty doesn't end the request; the next one, with a text there,
  // does.
  Answer("OnError", "||||");
  EXPECT_THAT(mNotes, IsEmpty());
  Answer("OnError", "||||no fill");
  EXPECT_THAT(mNotes, ElementsAre("released", "failed"));
  EXPECT_EQ(Toast(), "The video didn't play. Try again later");
  EXPECT_FALSE(IsMute() || IsCovered());
}

INSTANTIATE_TEST_SUITE_P(Platform, EveryChannel, ::testing::Range(0, 9));

TEST_F(VideoTest, WithAdsSwitchedOffEveryVideoPaysAtOnce) {
  Enter();
  DynConfigData::IsAdEnable() = false;
  Request();
  // No frame runs after the request, so both callbacks must have come from within the call itself.
  EXPECT_THAT(mNotes, ElementsAre("released", "paid"));
  EXPECT_THAT(mPhone.Calls("Play"), IsEmpty());
}

TEST_F(VideoTest, ASilentLoadFailsAfterFiveRealSecondsAndIsBegunAnewAfterTen) {
  // Silenced before `Enter`, so that a load begun at any point of the game stays unanswered.
  mPhone.silentTo = {"Load"};
  Enter();
  Time::SetScale(0);
  Request();
  Drive().Wait(4.9f);
  EXPECT_THAT(mNotes, IsEmpty());
  // 4.9 + 0.2 = 5.1 seconds, just past the limit of five. The failure alone must not start a
  // second load.
  Drive().Wait(0.2f);
  EXPECT_THAT(mNotes, ElementsAre("released", "failed"));
  EXPECT_THAT(mPhone.Calls("Load"), SizeIs(1));

  // Now 10.1 seconds after the first request: the new one breaks off the stuck load and begins
  // another, which the answer below completes.
  Drive().Wait(5);
  Request();
  EXPECT_THAT(mPhone.Calls("Break"), SizeIs(1));
  Answer("OnLoadFinish");
  Drive().Wait(1.2f);
  EXPECT_EQ(mNotes.back(), "paid");
}

TEST_F(VideoTest, ASilentNetworkGivesTheGameBackAfterTenSecondsAndMayStillPay) {
  Enter();
  mPhone.silentTo = {"Play"};
  // The game is released after ten seconds either way, but the sound stays off only if the network
  // has reported the video as showing. The late close still pays, and the second close must not
  // pay again.
  for (const bool isAdShowing : {false, true}) {
    mNotes.clear();
    Request();
    if (isAdShowing) Answer("OnShow");
    Drive().Wait(10.1f);
    EXPECT_THAT(mNotes, ElementsAre("released"));
    EXPECT_FALSE(IsCovered());
    EXPECT_EQ(IsMute(), isAdShowing);
    Answer("OnClose");
    Answer("OnClose");
    EXPECT_THAT(mNotes, ElementsAre("released", "paid"));
    EXPECT_FALSE(IsMute());
    Drive().Wait(0.1f);
  }
}

TEST_F(VideoTest, AReplacedRequestFailsAndLeavesTheRestToTheNewOne) {
  Enter();
  mPhone.silentTo = {"Play"};
  Request("old ");
  // The second request ends the first at once, without a toast. Mute and cover carry over, and the
  // single close below pays the new request only.
  Request("new ");
  EXPECT_THAT(mNotes, ElementsAre("old released", "old failed"));
  EXPECT_EQ(Toast(), "");
  EXPECT_TRUE(IsMute() && IsCovered());
  Answer("OnClose");
  EXPECT_THAT(mNotes, ElementsAre("old released", "old failed", "new released", "new paid"));
}

TEST_F(VideoTest, AnAnswerAfterAReloginRestoresTheSoundAndIsDropped) {
  Enter();
  mPhone.silentTo = {"Play"};
  Request();
  Answer("OnShow");
  AccountTools::Relogin();
  ASSERT_TRUE(Drive().WaitFor([] { return AppState::Instance().IsInitComplete; }));
  // The callbacks belong to the session before the relogin, so none may run; the mute left by the
  // shown video must still be lifted.
  Answer("OnClose");
  EXPECT_THAT(mNotes, IsEmpty());
  EXPECT_FALSE(IsMute());
}

TEST_F(VideoTest, EnoughRefusalsAfterTheTutorialForceTheNextOffer) {
  const Override limit(AppConst::MaxPopAdsNum, 2);
  Enter();
  PlayerPopAdsProxy& offers = *DB().PlayerPopAdsProxy;
  const auto offer = [&] {
    offers.CheckPopAdsCount(EPopAdsType::BattleRebirth, EVideoType::Revive, [&](bool watched) {
      if (watched) mNotes.emplace_back("forced");
    });
    Drive().Wait(2);
  };
  // This refusal comes before the tutorial ends and doesn't count. Of the next two, one is of
  // another type, so the first offer finds a count of 1 against the limit of 2.
  offers.AddPopAdsCount(EPopAdsType::BattleRebirth);
  Events().Trigger(EventName::EVENT_FINISH_FIRST_CHAPTER_GUIDE);
  offers.AddPopAdsCount(EPopAdsType::BattleRebirth);
  offers.AddPopAdsCount(EPopAdsType::NewUser);
  offer();
  EXPECT_THAT(mNotes, IsEmpty());
  offers.AddPopAdsCount(EPopAdsType::BattleRebirth);
  offer();
  // The forced video has used up the count, so this second offer forces nothing.
  offer();
  EXPECT_THAT(mNotes, ElementsAre("forced"));
}

TEST_F(VideoTest, OnlyALongAbsenceOutsideAVideoPlaysTheInterstitial) {
  const Override channel(ClientConfig::Channel, ChannelType::TesmoAndroid);
  Enter();
  // With the default limit even this absence plays nothing. With the limit at 60, 30 is too short
  // and 600 is enough.
  Run("away 600\nwait 2");
  const Override limit(AppConst::PopAdsByResumeGameTime, 60);
  Run("away 30\nwait 2");
  EXPECT_THAT(mPhone.Calls("Play"), IsEmpty());
  Request();
  // The first absence falls into the requested video and adds nothing; the second comes after it
  // and plays the other slot.
  Run("away 600\nwait 2\naway 600\nwait 2");
  const std::vector<AdSlotId>& slots = ChannelSdks::Current().adSlots;
  using Args = ScriptedNativeSide::Args;
  EXPECT_THAT(mPhone.Calls("Play"), ElementsAre(Args{slots[0].SlotId, "GDTAD"}, Args{slots[1].SlotId, "GDTAD"}));
}

TEST_F(PhoneTest, VipDaysCountFromTodayAndEndAtMidnight) {
  constexpr int kDay = 86400;
  LaunchToHall();  // at noon
  PlayerVipProxy& vip = *DB().PlayerVipProxy;
  EXPECT_EQ(vip.GetVipReviveTimes(), 0);
  vip.AddVipPack(1);
  // Today counts as the first of seven days: half a day from noon to midnight plus six whole ones.
  // The 30 seconds of tolerance cover the time that has run since the launch.
  EXPECT_NEAR(vip.GetVipLeftTime(), 6.5 * kDay, 30);
  EXPECT_EQ(vip.GetVipReviveTimes(), 1);
  vip.AddTimeToVipEndTime(30);
  EXPECT_NEAR(vip.GetVipLeftTime(), 36.5 * kDay, 30);
  EXPECT_EQ(PlayerRecord().VipExpiry, 0);
  // Half a day more than the 36.5 that were left.
  Drive().Away(37 * kDay);
  Drive().Wait(2);
  EXPECT_FALSE(vip.IsVip());
}

}  // namespace
}  // namespace kestrow
