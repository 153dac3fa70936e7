/*
 * Plays generated tones through audio sources and judges the result by what a loopback device
 * hears, or by the playing state alone when there is no device. Frames carry changes from the
 * nodes to the sound, and Listen then takes the next stretch of output, so a test runs a frame
 * before it listens. The tones are chosen so that volume, filtering and abrupt cuts show up as
 * plain numbers. Sounds held in memory and sounds played from their file are both cut off midway.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
  /// A source holding one second of a tone, a high one unless told how far its phase moves in a sample.
  static Ref<AudioSource> MakeSource(double step = 1.2, double level = 8000) {
    auto clip = std::make_shared<AudioClip>();
    // As many samples as the rate make one second. A step of 1.2 radians is a full cycle in about
    // 5.2 samples, high enough for a low-pass filter to bite.
    for (int i = 0; i < clip->rate; ++i) clip->samples.push_back(static_cast<int16_t>(level * std::sin(i * step)));
    const Ref<AudioSource> source = Node::Create("source")->AddComponent<AudioSource>();
    source->clip = clip;
    return source;
  }

  /// The peak level in each ear, once the last changes have settled.
  Vec2 Loudness() {
    RunFrames();
    AudioDevice& device = *AudioSystem::Instance().Device();
    // This stretch is thrown away: it still holds the transition from the previous settings, which
    // would spoil the peak.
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
  // Sounds run on real time, so a stopped game clock must not hold them up.
  Time::SetScale(0);
  for (const auto& source : {plain, fast, looping}) source->Play();
  // 0.75 s is past the end of the sound at double pitch, which lasts 0.5 s, but within the plain
  // one's second. The 30 frames that follow bring it to 1.25 s.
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
  UseContent(
      {{"mixer.xml", R"(<group name="All" exposeVolume="Volume" exposeCutoff="Cutoff"><group name="Sub"/></group>)"}});
  AudioSystem::Instance().SetDevice(AudioDevice::OpenLoopback());
  ASSERT_TRUE(AudioSystem::Instance().Device());
  Node::Create("ear")->AddComponent<AudioListener>();
  const Ref<AudioSource> source = MakeSource();
  source->mixer = Assets::Load<AudioMixer>("mixer");
  // The parameters belong to the outer group, so the source in the inner one shows that they apply
  // to nested groups.
  source->group = "Sub";
  source->loop = true;
  source->Play();
  const float full = Loudness().x;
  ASSERT_GT(full, 0.1f);

  source->mixer->SetParameter("Volume", -6);
  // -6 dB is a factor of 10^(-6/20), about 0.501.
  EXPECT_NEAR(Loudness().x, full / 2, full / 50);
  source->mixer->SetParameter("Volume", 0);
  source->mixer->SetParameter("Cutoff", 1000);
  EXPECT_LT(Loudness().x, full / 4);
  // Opens the filter again, so that the distance checks below compare with the unfiltered level.
  source->mixer->SetParameter("Cutoff", 22000);

  source->spatialBlend = 1;
  source->GetNode()->SetPosition({0, 0, 4});
  // The level falls with the inverse of the distance: at 4 metres a quarter remains.
  EXPECT_NEAR(Loudness().x, full / 4, full / 50);
  source->GetNode()->SetPosition({1, 0, 0});
  const Vec2 fromTheRight = Loudness();
  // x is the left ear and y the right.
  EXPECT_GT(fromTheRight.y, 2 * fromTheRight.x);

  source->GetNode()->DestroyNow();
  EXPECT_LT(Loudness().y, 0.001f);
}

/// The largest change from one sample to the next, in the left ear.
float LargestStep(const std::vector<Vec2>& frames) {
  float largest = 0;
  for (size_t i = 1; i < frames.size(); ++i) largest = std::max(largest, std::abs(frames[i].x - frames[i - 1].x));
  return largest;
}

TEST_F(AudioTest, ASoundThatIsCutShortFadesOutInsteadOfClicking) {
  const std::vector<std::pair<const char*, std::function<void(AudioSource&)>>> cuts{
      {"stopped", [](AudioSource& source) { source.Stop(); }},
      {"switched off", [](AudioSource& source) { source.GetNode()->SetActive(false); }},
      {"destroyed", [](AudioSource& source) { source.GetNode()->DestroyNow(); }},
  };
  AudioSystem::Instance().SetDevice(AudioDevice::OpenLoopback());
  AudioDevice& device = *AudioSystem::Instance().Device();
  for (const auto& [name, cut] : cuts) {
    SCOPED_TRACE(name);
    // A low tone near full scale, whose own steps are small beside a cut anywhere but at a zero crossing.
    const Ref<AudioSource> source = MakeSource(0.03, 30000);
    source->loop = true;
    source->Play();
    RunFrames();
    std::vector<Vec2> playing = device.Listen(0.1f);
    std::vector<float> steps;
    for (size_t i = 1; i < playing.size(); ++i) steps.push_back(std::abs(playing[i].x - playing[i - 1].x));
    // Takes the 99th percentile instead of the maximum, so that a few odd steps, such as at the
    // start of the sound, can't loosen the limit. nth_element puts just that one entry in its
    // sorted place.
    std::ranges::nth_element(steps, steps.begin() + static_cast<ptrdiff_t>(steps.size() * 99 / 100));
    const float usualStep = steps[steps.size() * 99 / 100];

    cut(*source);
    RunFrames();
    std::vector<Vec2> after = device.Listen(0.03f);
    // The last frame before the cut goes in front, so that the jump across the cut itself is
    // measured too.
    after.insert(after.begin(), playing.back());
    EXPECT_LE(LargestStep(after), usualStep * 1.01f);
    // Searches from the back for the last audible frame. The distance from there to rend counts
    // the frames up to and including it, and dividing by the rate gives seconds: the fade has to
    // last between 4 and 11 ms.
    const auto heard = std::ranges::find_if(after.rbegin(), after.rend(), [](Vec2 f) { return std::abs(f.x) > 1e-4f; });
    const auto fadeFrames = static_cast<float>(after.rend() - heard) / AudioDevice::kLoopbackRate;
    EXPECT_GT(fadeFrames, 0.004f);
    EXPECT_LT(fadeFrames, 0.011f);
  }
}

/// A mono WAV file of 16-bit samples.
std::string WaveFile(int rate, const std::vector<int16_t>& samples) {
  std::string bytes;
  const auto put = [&bytes](auto number) { bytes.append(reinterpret_cast<const char*>(&number), sizeof number); };
  const auto size = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  bytes += "RIFF";
  // The 36 bytes are what follows this field before the samples: 4 for WAVE, 24 for the format
  // chunk and 8 for the data chunk's header. Three samples give 36 + 6 = 42.
  put(uint32_t{36} + size);
  bytes += "WAVEfmt ";
  put(uint32_t{16});
  put(uint16_t{1});
  put(uint16_t{1});
  put(int32_t{rate});
  put(int32_t{rate * 2});
  put(uint16_t{2});
  put(uint16_t{16});
  bytes += "data";
  put(size);
  bytes.append(reinterpret_cast<const char*>(samples.data()), size);
  return bytes;
}

TEST_F(AudioTest, ALongSoundIsNotHeldButIsHeardWholeAndFadesOutFromItsFile) {
  // Twelve seconds of a low tone near full scale, whose first and last seconds are silent.
  constexpr int kRate = 44100, kSeconds = 12;
  std::vector<int16_t> tone(size_t{kRate} * kSeconds);
  for (size_t i = kRate; i < tone.size() - kRate; ++i) tone[i] = static_cast<int16_t>(30000 * std::sin(0.03 * i));
  UseContent({{"music.wav", WaveFile(kRate, tone)}});
  const auto clip = Assets::Load<AudioClip>("music");
  ASSERT_TRUE(clip);
  // The clip keeps no samples of its own; Samples below has to read all of them from the file into
  // the room it is given.
  EXPECT_TRUE(clip->samples.empty());
  EXPECT_FLOAT_EQ(clip->Length(), kSeconds);
  std::vector<int16_t> room;
  EXPECT_TRUE(std::ranges::equal(clip->Samples(room), tone));

  AudioSystem::Instance().SetDevice(AudioDevice::OpenLoopback());
  AudioDevice& device = *AudioSystem::Instance().Device();
  const Ref<AudioSource> source = Node::Create("source")->AddComponent<AudioSource>();
  source->clip = clip;
  source->Play();
  RunFrames();
  const auto peak = [](const std::vector<Vec2>& frames) {
    // Picks the frame by magnitude but returns its signed value, so callers take the absolute
    // value.
    return std::ranges::max(frames, {}, [](Vec2 frame) { return std::abs(frame.x); }).x;
  };
  // Listens within the silent first second; the next half second crosses into the tone at 1 s.
  EXPECT_LT(std::abs(peak(device.Listen(0.9f))), 1e-4f);
  const std::vector<Vec2> playing = device.Listen(0.5f);
  EXPECT_GT(std::abs(peak(playing)), 0.4f);

  source->Stop();
  RunFrames();
  std::vector<Vec2> after = device.Listen(0.03f);
  after.insert(after.begin(), playing.back());
  // The tone's own steps stay near 30000 / 32768 * 0.03, about 0.027, so a hard cut from a loud
  // moment would stand out.
  EXPECT_LT(LargestStep(after), 0.05f);
  // What was cut off is still heard for a few milliseconds, as it dies away.
  const auto fade = std::vector(after.begin() + 1, after.begin() + std::lround(0.004f * AudioDevice::kLoopbackRate));
  EXPECT_GT(std::abs(peak(fade)), 0.2f);
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(AudioTest, ABrokenFileIsRefused) {
  // The format chunk claims 65535 bytes, but the file ends right after that claim. The length is
  // passed explicitly because the text contains zero bytes.
  UseContent({{"cut.wav", std::string("RIFF\0\0\0\0WAVEfmt \xFF\xFF\0\0", 20)}});
  EXPECT_FALSE(Assets::Load<AudioClip>("cut"));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace kestrow
