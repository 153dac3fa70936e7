#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

class AudioTest : public EngineTest {
 protected:
  /// A source holding one second of a high tone.
  static Ref<AudioSource> MakeSource() {
    auto clip = std::make_shared<AudioClip>();
    for (int i = 0; i < clip->rate; ++i) clip->samples.push_back(static_cast<int16_t>(8000 * std::sin(i * 1.2)));
    const Ref<AudioSource> source = Node::Create("source")->AddComponent<AudioSource>();
    source->clip = clip;
    return source;
  }

  /// The peak level in each ear, once the last changes have settled.
  Vec2 Loudness() {
    RunFrames();
    AudioDevice& device = *AudioSystem::Instance().Device();
    device.Listen(0.05f);
    Vec2 peak(0);
    for (const Vec2& frame : device.Listen(0.05f)) peak = glm::max(peak, glm::abs(frame));
    return peak;
  }
};

TEST_F(AudioTest, WithoutADeviceSoundsLastAsLongAsTheirClipAndPitchSay) {
  const Ref<AudioSource> plain = MakeSource(), fast = MakeSource(), looping = MakeSource();
  fast->pitch = 2;
  looping->loop = true;
  Time::SetScale(0);
  for (const auto& source : {plain, fast, looping}) source->Play();
  RunFrames(45);
  EXPECT_TRUE(plain->IsPlaying());
  EXPECT_FALSE(fast->IsPlaying());
  RunFrames(30);
  EXPECT_FALSE(plain->IsPlaying());
  EXPECT_TRUE(looping->IsPlaying());
  looping->GetNode()->SetActive(false);
  EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(AudioTest, PlaceVolumeAndFilterAreHeard) {
  UseContent({{"mixer.xml", R"(<group name="All" exposeVolume="Volume" exposeCutoff="Cutoff"><group name="Sub"/></group>)"}});
  AudioSystem::Instance().SetDevice(AudioDevice::OpenLoopback());
  ASSERT_TRUE(AudioSystem::Instance().Device());
  Node::Create("ear")->AddComponent<AudioListener>();
  const Ref<AudioSource> source = MakeSource();
  source->mixer = Assets::Load<AudioMixer>("mixer");
  source->group = "Sub";
  source->loop = true;
  source->Play();
  const float full = Loudness().x;
  ASSERT_GT(full, 0.1f);

  source->mixer->SetParameter("Volume", -6);
  EXPECT_NEAR(Loudness().x, full / 2, full / 50);
  source->mixer->SetParameter("Volume", 0);
  source->mixer->SetParameter("Cutoff", 1000);
  EXPECT_LT(Loudness().x, full / 4);
  source->mixer->SetParameter("Cutoff", 22000);

  source->spatialBlend = 1;
  source->GetNode()->SetPosition({0, 0, 4});
  EXPECT_NEAR(Loudness().x, full / 4, full / 50);
  source->GetNode()->SetPosition({1, 0, 0});
  const Vec2 fromTheRight = Loudness();
  EXPECT_GT(fromTheRight.y, 2 * fromTheRight.x);

  source->GetNode()->DestroyNow();
  EXPECT_LT(Loudness().y, 0.001f);
}

TEST_F(AudioTest, ABrokenFileIsRefused) {
  UseContent({{"cut.wav", std::string("RIFF\0\0\0\0WAVEfmt \xFF\xFF\0\0", 20)}});
  EXPECT_FALSE(Assets::Load<AudioClip>("cut"));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace kestrow
