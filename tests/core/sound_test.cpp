/*
 * Checks the sound manager's sources, voice limits, music layers and release of clips, then
 * listens to whole battles through a loopback device. SoundTest stands in for the settings and
 * must connect itself and load the sound configuration before Init. Its tests mostly inspect the
 * audio sources in the scenes, while ListeningTest judges the samples that come out. Time matters
 * throughout: sounds end, fade and are released only as frames run.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/seam.h"
#include "battle/session/actors/engine_sounds.h"
#include "battle/weapons/battle_sounds.h"
#include "core/core_test.h"
#include "core/sound/sound_config.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_settings.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "support/game/battle_test.h"

namespace kestrow {
namespace {

constexpr float kMuted = -80;
constexpr char kShots[] = "r:sounds/Explosion/Explosion";

SoundManager& Sounds() { return SoundManager::Instance(); }

size_t PlayingSources() { return std::ranges::count_if(Scenes::FindAllOfType<AudioSource>(), &AudioSource::IsPlaying); }

class SoundTest : public CoreTest, public Tracked, public SoundSettings {
 protected:
  SoundTest() {
    Seam<SoundSettings>::Connect(this);
    Assets::Load<Template>("sounds/SoundConfig")->Instantiate();
    Sounds().Init();
  }

  // Every switch is on and every stage has the same two tracks, so no stored choice can affect a
  // result.
  bool IsOn(Switch) const override { return true; }
  void Set(Switch, bool) override {}
  BattleMusic MusicOf(int) const override { return {"sounds/BGM/Battle/BGM0", "sounds/BGM/Battle/BGM1"}; }
};

// A source is used again only once its sound has ended, so two quick plays get two sources. The
// button's sound runs on while the game's time scale is 0, and its source is free two seconds
// later. Clear stops sources but keeps them for reuse.
TEST_F(SoundTest, SourcesAreReusedAndNeitherAPauseNorAClearLosesOne) {
  const Ref<AudioSource> first = Sounds().Play(SoundName::Button);
  EXPECT_NE(Sounds().Play(SoundName::Button), first);
  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_FALSE(Sounds().IsPlaiying(SoundName::Button));
  EXPECT_EQ(Sounds().Play(SoundName::Button), first);

  Sounds().PlayHallBGM();
  Sounds().Clear();
  EXPECT_EQ(PlayingSources(), 0u);
  Sounds().PlayUnlessPlaying(SoundName::Button);
  EXPECT_TRUE(first->IsPlaying());

  EXPECT_FALSE(Sounds().Play("sounds/none"));
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("Cant Find SoundConfig :sounds/none")));
}

TEST_F(SoundTest, ABurstOfOneSoundTakesOverItsOldestVoicesInsteadOfAddingSources) {
  // A source's node carries the path of its sound, so this counts the sources made for one sound,
  // playing or silent.
  const auto sourcesOf = [](std::string_view path) {
    return std::ranges::count_if(Scenes::FindAllOfType<AudioSource>(),
                                 [&](const Ref<AudioSource>& source) { return source->GetNode()->Name() == path; });
  };
  std::vector<Ref<AudioSource>> played;
  for (size_t k = 0; k < SoundManager::kMaxVoicesPerSound + 4; ++k)
    played.push_back(Sounds().Play(SoundName::PickupMoney));
  EXPECT_EQ(sourcesOf(SoundName::PickupMoney), static_cast<long>(SoundManager::kMaxVoicesPerSound));
  // Voices are taken over in the order they started. With eight voices, twelve plays wrap round:
  // the ninth gets the first source and the twelfth the fourth, which is index 3.
  EXPECT_EQ(played[SoundManager::kMaxVoicesPerSound], played[0]) << "the oldest voice plays the ninth";
  EXPECT_EQ(played.back(), played[3]);
  EXPECT_TRUE(played.back()->IsPlaying());
  RunSeconds(5);
  EXPECT_FALSE(Sounds().IsPlaiying(SoundName::PickupMoney));
  for (int burst = 0; burst < 3; ++burst) {
    for (int k = 0; k < 20; ++k) Sounds().Play(SoundName::PickupMoney);
    RunSeconds(5);
  }
  EXPECT_EQ(sourcesOf(SoundName::PickupMoney), static_cast<long>(SoundManager::kMaxVoicesPerSound));
}

TEST_F(SoundTest, TheSecondLayerIsHeardOnlyWhileABossLives) {
  const auto layers = [] {
    return std::pair(Sounds().GetMixerParam("BGM0Volume"), Sounds().GetMixerParam("BGM1Volume"));
  };
  Sounds().PlayHallBGM();
  Sounds().PreloadGameBGM(1001);
  // Preloading stops the hall music and gets both layers ready, but starts neither.
  EXPECT_EQ(PlayingSources(), 0u);
  Sounds().PlayBossGameBGM();
  EXPECT_EQ(PlayingSources(), 2u);
  RunSeconds(0.5f);
  // The death comes half a second into the boss music. The wait that follows would show a fade
  // still at work, raising a layer that should be muted.
  Sounds().PlayGamePlayerDead();
  RunSeconds(1);
  EXPECT_EQ(layers(), std::pair(kMuted, kMuted)) << "the fade must not outlast the death";
  Sounds().PlayGamePlayerRevive();
  EXPECT_EQ(layers(), std::pair(0.f, 0.f));
  Sounds().PlayBossDeadGameBGM();
  // Revival brings back the layers that fit the battle as it stands: both while the boss lives,
  // only the first after its death.
  Sounds().PlayGamePlayerRevive();
  EXPECT_EQ(layers(), std::pair(0.f, kMuted));

  Sounds().PlaySFXLowPassDown();
  Sounds().ExitGame();
  Sounds().PreloadGameBGM(1001);
  // A long wait, so that anything the last battle had put off would have started by now. Leaving
  // the game must also undo the low pass.
  RunSeconds(120);
  EXPECT_EQ(PlayingSources(), 0u) << "nothing of the last battle goes on";
  EXPECT_EQ(Sounds().GetMixerParam("MusicCutoff"), 22000);
}

TEST_F(SoundTest, EachSceneLetsTheOthersMusicGo) {
  // Weak pointers, so that the test does not itself keep alive the clips whose release it checks.
  const auto clipsOf = [] {
    std::vector<std::weak_ptr<const AudioClip>> clips;
    for (const Ref<AudioSource>& source : Scenes::FindAllOfType<AudioSource>()) {
      if (source->clip && source->clip->AssetPath().starts_with("sounds/BGM/")) clips.push_back(source->clip);
    }
    return clips;
  };
  const auto areGone = [](const std::vector<std::weak_ptr<const AudioClip>>& clips) {
    // An empty list would pass all_of, so it is ruled out first.
    return !clips.empty() && std::ranges::all_of(clips, &std::weak_ptr<const AudioClip>::expired);
  };
  Sounds().PlayHallBGM();
  const auto hall = clipsOf();
  ASSERT_EQ(hall.size(), 1u);
  Sounds().PreloadGameBGM(1001);
  RunFrames(1);
  EXPECT_TRUE(areGone(hall));
  const auto battle = clipsOf();
  ASSERT_EQ(battle.size(), 2u);
  const auto isLoaded = [&](const std::shared_ptr<const AudioClip>& again) {
    return std::ranges::any_of(battle, [&](const auto& clip) { return clip.lock() == again; });
  };
  // The same clip object is expected, not just an equal one: a second voice shares what preloading
  // brought in.
  EXPECT_TRUE(isLoaded(Sounds().Play("sounds/BGM/Battle/BGM0")->clip))
      << "a piece of music is loaded once however many voices play it";

  Sounds().PlayNormalGameBGM();
  Sounds().ExitGame();
  Sounds().PlayHallBGM();
  RunFrames(1);
  EXPECT_TRUE(areGone(battle));
  EXPECT_TRUE(Sounds().IsPlaiying(SoundName::HallBGM));
  EXPECT_EQ(PlayingSources(), 1u);
}

TEST_F(SoundTest, TheSpeakersLetAPieceOfMusicGoWithItsScene) {
  auto device = AudioDevice::OpenLoopback();
  if (!device) GTEST_SKIP() << "the sound library has no loopback device";
  AudioSystem::Instance().SetDevice(std::move(device));
  std::weak_ptr<const AudioClip> hall = Sounds().Play(SoundName::HallBGM)->clip;
  RunFrames(2);
  Sounds().PreloadGameBGM(1001);
  Sounds().PlayNormalGameBGM();
  RunFrames(2);
  Sounds().Play(SoundName::Button);
  RunFrames(2);
  // Read before the device is removed, since removing it could release the clip and hide that the
  // device had held on to it.
  const bool isGone = hall.expired();
  AudioSystem::Instance().SetDevice(nullptr);
  EXPECT_TRUE(isGone);
}

TEST_F(SoundTest, PlacedSoundsKeepToTheirCapAndPlayWithoutAPoolToo) {
  const auto play = [this](ESoundGroup group, int times) {
    std::vector<float> pitches;
    for (int i = 0; i < times; ++i) {
      Sounds().Play3DSound(group, nullptr, Vec3(0.f), kShots, [&](SoundBase& sound) {
        SoundManager::RandomPitch(sound);
        pitches.push_back(sound.Source().pitch);
      });
    }
    // The callback writes to the local pitches, so these frames have to give it time to run before
    // the list is returned.
    RunFrames(8);
    return pitches;
  };
  // Without the pool the sound plays on a temporary node that goes away by itself, and the
  // callback is not called, so no pitch is noted.
  EXPECT_THAT(play(ESoundGroup::Boom, 1), ::testing::IsEmpty());
  EXPECT_EQ(Scenes::Find("temp3DSound")->GetComponent<AudioSource>()->group, "SFX");
  RunSeconds(6);
  EXPECT_FALSE(Scenes::Find("temp3DSound"));

  PoolCacheManager::SetWorking(true);
  // The first pitch is at or below 1 and the second at or above it, so repeated hits do not sound
  // alike.
  EXPECT_THAT(play(ESoundGroup::HitIndication, 2), ::testing::ElementsAre(::testing::Le(1), ::testing::Ge(1)));
  play(ESoundGroup::Boom, 8);
  // One hit sound and five booms remain of the two and eight asked for.
  EXPECT_EQ(PlayingSources(), 1u + 5u);
}

// The list has eight takes: the first four are the soldier's, the last four the enemies'. Over 24
// steps each side must use all of its own and none of the other's. The second between steps lets
// one end before the next is looked at.
TEST_F(SoundTest, TheSoldierAndTheEnemiesEachStepWithTheirOwnTakes) {
  const std::string steps = "r:sounds/NPC/NpcFootStep/NpcFootStep";
  const auto list = Assets::Load<SoundListObj>("sounds/NPC/NpcFootStep/NpcFootStep");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->sounds.size(), 8u);
  PoolCacheManager::SetWorking(true);
  for (const bool isSoldier : {true, false}) {
    SCOPED_TRACE(isSoldier ? "soldier" : "enemy");
    std::set<size_t> heard;
    for (int i = 0; i < 24; ++i) {
      BattleSounds::PlayStep(Vec3(0.f), steps, isSoldier, /*varyPitch=*/false);
      RunFrames(2);
      for (const Ref<AudioSource>& source : Scenes::FindAllOfType<AudioSource>()) {
        const auto take = std::ranges::find(list->sounds, source->clip);
        if (source->IsPlaying() && take != list->sounds.end()) heard.insert(take - list->sounds.begin());
      }
      RunSeconds(1);
    }
    const std::set<size_t> own = isSoldier ? std::set<size_t>{0, 1, 2, 3} : std::set<size_t>{4, 5, 6, 7};
    EXPECT_EQ(heard, own);
  }
}

/// Listens to the whole game through a loopback device.
class ListeningTest : public BattleTest {
 protected:
  ListeningTest() {
    mOptions.prepare = [] { AudioSystem::Instance().SetDevice(AudioDevice::OpenLoopback()); };
  }

  /// The peak level of the next seconds of play.
  float Hear(float seconds, const std::function<void()>& doing = {}) {
    float peak = 0;
    // After each driven frame this draws as much sound from the device as that frame lasted in
    // real time, and keeps the loudest sample of either channel.
    Drive().AroundFrame = [&](const std::function<void()>& frame) {
      frame();
      for (const Vec2& sample : AudioSystem::Instance().Device()->Listen(Time::RealDelta())) {
        peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
      }
    };
    // Frames run by the action are heard as well, so a length of 0 measures the action alone.
    if (doing) doing();
    Drive().Wait(seconds);
    // The hook refers to the local peak and must be gone before this returns.
    Drive().AroundFrame = {};
    return peak;
  }
};

// The speed-up sound takes the place of the idling one, which stops at once. It ends by itself and
// leaves the fighter with no sound, which the last line awaits for up to ten seconds.
TEST_F(ListeningTest, AFighterHasOneEngineSoundAndOnlyItsIdlingLasts) {
  Enter(kVehicleStage);
  const Ref<SoundBase> idling = Soldier().SoundBase;
  ASSERT_TRUE(idling);
  EXPECT_TRUE(idling->Source().loop && idling->Source().IsPlaying());
  PlayerSoundUtil::PlaySound(Soldier(), PlayerSoundType::SpeedUp, PlayerVecicleType::Vehicle);
  EXPECT_FALSE(idling->Source().IsPlaying());
  EXPECT_TRUE(Soldier().SoundBase->Source().IsPlaying());
  Await([] { return !Soldier().SoundBase; }, 10);
}

TEST_F(ListeningTest, MusicShotsAndButtonsAreHeardAndEachSwitchSilencesItsOwn) {
  constexpr float kAudible = 0.03f, kSilent = 0.001f;
  // The end time is worked out anew at each call, so every fight lasts four seconds from its own
  // start.
  const auto fight = [this] { PlayUntil([end = Time::RealNow() + 4] { return Time::RealNow() > end; }); };
  // The huge Hp keeps the soldier alive through both fights.
  Enter(kRoomStage, [](GameInputProperty& loadout) { loadout.Hp = 1e6f; });
  Sounds().ModifySoundToggle();
  // Three seconds pass unmeasured, so that the music is up to its level before it is judged.
  Hear(3);
  EXPECT_GT(Hear(1), kAudible) << "battle music";
  Sounds().ModifyMusicToggle();
  Hear(0.2f);
  EXPECT_LT(Hear(0, fight), kSilent);
  Sounds().ModifySoundToggle();
  EXPECT_GT(Hear(0, fight), kAudible) << "shots";

  // Six seconds let the last shots die away before the pause is tested for silence.
  Hear(6, [this] { Run("release\ntap PauseButton"); });
  EXPECT_LT(Hear(0.5f), kSilent);
  EXPECT_GT(Hear(0.2f, [this] { Drive().Tap("ShakeButton"); }), kAudible) << "a button in the pause";

  for (int coin = 0; coin < 20; ++coin) Sounds().Play(SoundName::PickupMoney);
  // Twenty coins share the eight voices of one sound, and their sum must stay within full scale,
  // give or take rounding.
  EXPECT_LE(Hear(1), 1.001f) << "a shower of coins must not clip";
}

}  // namespace
}  // namespace kestrow
