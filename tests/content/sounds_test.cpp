// Holds every packaged sound to what a player's speaker and the mixer need: no overs between the samples, no silent
// tails that keep a voice busy, no offset, music at its loudness, and no file that is another's copy.

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/node.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

// Limits for the shard test below. The ceiling is in decibels from full scale, the tail is in
// seconds, and silence and offset are fractions of full scale; 0.001 is 60 dB below it.
constexpr double kCeilingDb = -1;
constexpr double kSilence = 0.001;
constexpr double kLongestSilentTail = 0.05;
constexpr double kLargestOffset = 0.0005;

/// One channel as numbers from -1 to 1.
std::vector<double> Channel(const AudioClip& clip, int channel) {
  // Declared outside the call so that the buffer lives as long as the span, which may point into
  // it.
  std::vector<int16_t> room;
  const std::span<const int16_t> held = clip.Samples(room);
  std::vector<double> samples;
  // Samples of the channels alternate, so channel 1 of a stereo clip takes places 1, 3, 5 and so
  // on.
  for (size_t i = static_cast<size_t>(channel); i < held.size(); i += static_cast<size_t>(clip.channels)) {
    samples.push_back(held[i] / 32767.0);
  }
  return samples;
}

/// The largest magnitude of the samples and of the values a quarter, a half and three quarters of the way between
/// them, from a windowed sinc over sixteen samples on either side.
double TruePeak(const std::vector<double>& samples) {
  // Three filters of 32 taps each are enough for four phases, because phase 0 is the sample
  // itself.
  constexpr int kReach = 16;
  constexpr int kPhases = 4;
  std::vector<std::vector<double>> taps;
  for (int phase = 1; phase < kPhases; ++phase) {
    auto& tap = taps.emplace_back();
    for (int k = -kReach + 1; k <= kReach; ++k) {
      // Phase 1 runs from -15.25 to 15.75. It never reaches 0, so the division below is defined,
      // and the squared cosine fades the sinc out towards both ends.
      const double t = k - static_cast<double>(phase) / kPhases;
      tap.push_back(std::sin(std::numbers::pi * t) / (std::numbers::pi * t) *
                    std::pow(std::cos(std::numbers::pi * t / (2 * kReach)), 2));
    }
  }
  // Beyond its ends the sound counts as silence, which lets the filter run over the edges.
  const auto at = [&](ptrdiff_t i) {
    return i < 0 || i >= static_cast<ptrdiff_t>(samples.size()) ? 0.0 : samples[static_cast<size_t>(i)];
  };
  double peak = 0;
  // Starting at -1 covers the rise from silence into the first sample; the last round covers the
  // fall after the final one.
  for (ptrdiff_t n = -1; n < static_cast<ptrdiff_t>(samples.size()); ++n) {
    peak = std::max(peak, std::abs(at(n)));
    for (const auto& tap : taps) {
      double value = 0;
      // Adding 15 turns k from -15 to 16 into places 0 to 31 of the filter.
      for (int k = -kReach + 1; k <= kReach; ++k) value += tap[static_cast<size_t>(k + kReach - 1)] * at(n + k);
      peak = std::max(peak, std::abs(value));
    }
  }
  return peak;
}

/// A filter of two poles and two zeros, with the first coefficient of its feedback taken as 1.
std::vector<double> Biquad(const std::vector<double>& in, std::array<double, 3> b, std::array<double, 2> a) {
  // Starts from silence, with the two latest inputs and outputs at zero. The caller must already
  // have divided all coefficients by the first one of the feedback.
  std::vector<double> out;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (const double x : in) {
    const double y = b[0] * x + b[1] * x1 + b[2] * x2 - a[0] * y1 - a[1] * y2;
    out.push_back(y);
    // The older value takes over the newer one as the newer one is replaced, so both histories
    // shift by one sample.
    x2 = std::exchange(x1, x);
    y2 = std::exchange(y1, y);
  }
  return out;
}

/// Integrated loudness in LUFS, weighted as the ear hears it and gated at -70 and at 10 below the ungated level.
double Loudness(const AudioClip& clip) {
  // Filters each channel twice, with a high shelf and then a high-pass, measures the power of
  // overlapping blocks and averages those that pass two gates. The coefficients are worked out
  // from the clip's rate, so clips of different rates are weighted alike.
  const double rate = clip.rate;
  double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
  const double high = std::pow(10, 3.999843853973347 / 20), q = 0.7071752369554196;
  const double band = std::pow(high, 0.4996667741545416);
  double scale = 1 + k / q + k * k;
  const std::array<double, 3> shelfB{(high + band * k / q + k * k) / scale, 2 * (k * k - high) / scale,
                                     (high - band * k / q + k * k) / scale};
  const std::array<double, 2> shelfA{2 * (k * k - 1) / scale, (1 - k / q + k * k) / scale};
  // k and scale are reused for the high-pass, so the shelf's coefficients must be finished before
  // this line.
  k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
  const double lowQ = 0.5003270373238773;
  scale = 1 + k / lowQ + k * k;
  const std::array<double, 3> lowB{1 / scale, -2 / scale, 1 / scale};
  const std::array<double, 2> lowA{2 * (k * k - 1) / scale, (1 - k / lowQ + k * k) / scale};

  // Blocks of 0.4 seconds start every 0.1 seconds: at 48000 Hz, 19200 frames and a step of 4800.
  const auto block = static_cast<size_t>(0.4 * rate), hop = static_cast<size_t>(0.1 * rate);
  std::vector<double> powers;
  for (int channel = 0; channel < clip.channels; ++channel) {
    const std::vector<double> weighted = Biquad(Biquad(Channel(clip, channel), shelfB, shelfA), lowB, lowA);
    // Only full blocks are measured, so a clip must last at least 0.4 seconds to have a loudness.
    for (size_t start = 0, index = 0; start + block <= weighted.size(); start += hop, ++index) {
      double sum = 0;
      for (size_t i = start; i < start + block; ++i) sum += weighted[i] * weighted[i];
      // The first channel creates the entries and later channels add to them, so the power of a
      // block is the sum over the channels.
      if (powers.size() <= index) powers.push_back(0);
      powers[index] += sum / static_cast<double>(block);
    }
  }
  const auto lufs = [](double power) { return -0.691 + 10 * std::log10(power); };
  const auto gatedMean = [&](double threshold) {
    double sum = 0;
    int count = 0;
    for (const double power : powers) {
      // Silent blocks are dropped first, as zero power has no logarithm.
      if (power > 0 && lufs(power) > threshold) sum += power, ++count;
    }
    return sum / count;
  };
  // Read from the inside out: average the blocks above -70, go 10 below that level, and average
  // again over the blocks above the new gate. A first result of -16 sets the gate at -26. The
  // averages are of power, not of decibels.
  return lufs(gatedMean(lufs(gatedMean(-70)) - 10));
}

/// What is left of `samples` in a third of an octave around `centre`, through two band-passes one after the other.
std::vector<double> Band(const std::vector<double>& samples, double centre, double rate) {
  // The 4.32 is the quality factor that makes a band a third of an octave wide. Dividing by scale
  // gives the form that Biquad expects, and the second pass makes the flanks steeper while the
  // centre keeps its level.
  const double angle = 2 * std::numbers::pi * centre / rate, alpha = std::sin(angle) / (2 * 4.32), scale = 1 + alpha;
  const std::array<double, 3> b{alpha / scale, 0, -alpha / scale};
  const std::array<double, 2> a{-2 * std::cos(angle) / scale, (1 - alpha) / scale};
  return Biquad(Biquad(samples, b, a), b, a);
}

double Energy(const std::vector<double>& samples, size_t start, size_t length) {
  double sum = 0;
  // A window that runs past the end counts only what is there, and one that starts past it gives
  // 0.
  for (size_t i = start; i < std::min(samples.size(), start + length); ++i) sum += samples[i] * samples[i];
  return sum;
}

using SoundsTest = EngineTest;

/// The sounds are checked in shards that run side by side, since the true peak of the long music takes minutes.
constexpr size_t kSoundShards = 8;

class SoundShardTest : public EngineTest, public ::testing::WithParamInterface<size_t> {};

// Shard 3 takes the files 3, 11, 19 and so on. The shards together cover each file once only if
// the list comes in the same order for all of them.
TEST_P(SoundShardTest, EverySoundStaysUnderTheCeilingEndsWhereItFallsSilentAndHoldsNoOffset) {
  const std::vector<std::string> paths = Assets::List("sounds", ".wav");
  // Guarantees that no shard is left without a file and passes idly.
  ASSERT_GT(paths.size(), kSoundShards);
  for (size_t index = GetParam(); index < paths.size(); index += kSoundShards) {
    const std::string& path = paths[index];
    SCOPED_TRACE(path);
    const auto clip = Assets::Load<AudioClip>(path);
    ASSERT_TRUE(clip);
    // Shared by the channels, so a clip is still heard as long as one of them is.
    size_t lastHeard = 0;
    for (int channel = 0; channel < clip->channels; ++channel) {
      const std::vector<double> samples = Channel(*clip, channel);
      // A ceiling of -1 dB allows a peak of about 0.891.
      EXPECT_LE(20 * std::log10(TruePeak(samples)), kCeilingDb);
      double sum = 0;
      for (size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i];
        if (std::abs(samples[i]) >= kSilence) lastHeard = std::max(lastHeard, i);
      }
      EXPECT_LE(std::abs(sum / static_cast<double>(samples.size())), kLargestOffset);
    }
    // The sample count covers all channels, so it is divided to get frames. At 44100 Hz, 44100
    // frames last heard at 41999 leave 2100 silent ones, or 0.048 seconds, which passes. A wholly
    // silent clip counts as tail almost from its start.
    const size_t frames = clip->SampleCount() / static_cast<size_t>(clip->channels);
    EXPECT_LE(static_cast<double>(frames - 1 - lastHeard) / clip->rate, kLongestSilentTail);
  }
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundShardTest, ::testing::Range<size_t>(0, kSoundShards));

TEST_F(SoundsTest, NoSoundIsAnothersCopy) {
  const std::vector<std::string> paths = Assets::List("sounds", ".wav");
  ASSERT_FALSE(paths.empty());
  // Keyed by the complete samples, so a second file with the same content finds the first one's
  // path. Rate and channel count are not compared.
  std::map<std::vector<int16_t>, std::string> owners;
  for (const std::string& path : paths) {
    const auto clip = Assets::Load<AudioClip>(path);
    ASSERT_TRUE(clip) << path;
    std::vector<int16_t> room;
    const std::span<const int16_t> samples = clip->Samples(room);
    const auto [owner, isNew] = owners.emplace(std::vector(samples.begin(), samples.end()), path);
    EXPECT_TRUE(isNew) << path << " is the same as " << owner->second;
  }
}

// Allows half a unit either way: a target of -16 accepts -16.5 to -15.5.
TEST_F(SoundsTest, MusicIsOnItsLoudness) {
  const std::vector<std::pair<std::string, double>> targets{
      {"sounds/BGM/Lobby/BGM0", -14},   {"sounds/BGM/Battle/BGM0", -16},  {"sounds/BGM/Battle/BGM1", -16},
      {"sounds/BGM/Highway/BGM0", -16}, {"sounds/BGM/Highway/BGM1", -16},
  };
  for (const auto& [path, target] : targets) {
    const auto clip = Assets::Load<AudioClip>(path);
    ASSERT_TRUE(clip) << path;
    EXPECT_NEAR(Loudness(*clip), target, 0.5) << path;
  }
}

// Mixes a burst of each gun in memory at the mixer's gains, without playing it, and compares the
// hit sound with it band by band at many moments.
TEST_F(SoundsTest, AHitRingsAboveEveryGunsBurst) {
  // The fastest that each gun fires, in seconds between shots.
  const std::vector<std::pair<std::string, double>> guns{{"rifle", 0.125}, {"smg", 0.0667}, {"mg", 0.0833},
                                                         {"shotgun", 0.4}, {"sniper", 0.6}, {"launcher", 1}};
  const auto mixer = Assets::Load<AudioMixer>("sounds/AudioMixer");
  // Reads the gain as it stands at the call, so parameters have to be set before the sounds they
  // affect are mixed.
  const auto gainOf = [&](const char* group) {
    return static_cast<double>(mixer->FindGroup(group)->TotalEffect().gain);
  };
  const auto samplesOf = [](const std::string& path) {
    const auto clip = Assets::Load<AudioClip>(path);
    EXPECT_TRUE(clip && clip->channels == 1) << path;
    return clip ? Channel(*clip, 0) : std::vector<double>{};
  };
  const auto hitClip = Assets::Load<AudioClip>("sounds/weapon_hit/HitSound_5");
  ASSERT_TRUE(hitClip);
  const double rate = hitClip->rate;
  std::vector<double> hit = Channel(*hitClip, 0);
  for (double& sample : hit) sample *= gainOf("Feedback");
  std::vector<double> centres, hitEnergies;
  // Third-octave steps around 1000 Hz: -6 gives 250 Hz, 0 gives 1000 and 12 gives 16000, which
  // makes 19 bands.
  for (int third = -6; third <= 12; ++third) {
    centres.push_back(1000 * std::pow(2, third / 3.0));
    hitEnergies.push_back(Energy(Band(hit, centres.back(), rate), 0, hit.size()));
  }
  const double strongest = *std::ranges::max_element(hitEnergies);

  for (const auto& [gun, interval] : guns) {
    SCOPED_TRACE(gun);
    const int shots = 12;
    // Leaves two seconds after the last interval for the sounds to ring out: the rifle gets 12 *
    // 0.125 + 2 = 3.5 seconds.
    std::vector<double> burst(static_cast<size_t>((shots * interval + 2) * rate));
    // Adds a clip to the burst from its start, cut at `end` or where the burst ends. Samples are
    // placed one for one, so the gun's clips must have the hit's rate.
    const auto put = [&](const std::string& path, double start, double gain, double end) {
      const std::vector<double> samples = samplesOf("sounds/weapon/" + gun + "/" + path);
      const auto first = static_cast<size_t>(start * rate), last = static_cast<size_t>(end * rate);
      for (size_t i = 0; i < samples.size() && first + i < std::min(last, burst.size()); ++i) {
        burst[first + i] += samples[i] * gain;
      }
    };
    mixer->SetParameter("Weap_Mechanic_Volume", -2);
    for (int shot = 0; shot < shots; ++shot) {
      const std::string take = "_" + std::to_string(shot % 3);
      const double start = shot * interval;
      // Each shot lowers the main volume by 1.5, from 5 on the first to -4 on the seventh, and it
      // stays at -5 from the eighth on. This must come before the gain of WeapMain is read.
      mixer->SetParameter("Weap_Main_Volume", std::max(5 - 1.5f * static_cast<float>(shot), -5.f));
      put("Fire" + take, start, gainOf("WeapMain"), 1e9);
      put("Mechanic" + take, start, gainOf("WeapMechanic"), 1e9);
      put("LFE_0", start, gainOf("Weapon"), 1e9);
      // The tail is cut when the next shot starts, unlike the layers above, whose end of 1e9 means
      // no cut.
      put("Atmo_" + std::to_string(shot % 2), start, gainOf("Weapon"), start + interval);
    }
    std::vector<std::vector<double>> bands;
    for (const double centre : centres) bands.push_back(Band(burst, centre, rate));

    // How far the hit stands out in its best band, landing at a third of the way through each shot.
    std::vector<double> margins;
    for (int moment = 0; moment < shots * 3; ++moment) {
      // Three moments per shot make 36 hits. For the rifle, moment 4 lies at 4 * 0.125 / 3 = 0.167
      // seconds.
      const auto start = static_cast<size_t>(moment * interval / 3 * rate);
      double best = -1e9;
      for (size_t band = 0; band < centres.size(); ++band) {
        // Bands with less than a hundredth of the hit's strongest energy are left out, or the hit
        // could win in a band where it has next to nothing.
        if (hitEnergies[band] < strongest / 100) continue;
        // Compares the hit with the burst over a window of the hit's own length. Four times the
        // burst's energy is a margin of about 6 dB.
        best = std::max(best, 10 * std::log10(hitEnergies[band] / Energy(bands[band], start, hit.size())));
      }
      margins.push_back(best);
    }
    std::ranges::sort(margins);
    // After sorting, the middle margin must reach 6 dB and the worst one must not fall below 0.
    EXPECT_GE(margins[margins.size() / 2], 6);
    EXPECT_GE(margins.front(), 0);
  }
}

/// Voices in one of the game's pools: past its cap, the oldest is stopped.
class Pool {
 public:
  // The cap must be at least 1, because Play removes the front voice when the pool is full.
  Pool(std::string group, size_t cap) : mGroup(std::move(group)), mCap(cap) {}
  // Silences what is still playing, so the pools of one gun do not sound into the next gun's
  // round.
  ~Pool() {
    for (const Ref<Node>& voice : mVoices) voice->DestroyNow();
  }

  void Play(const std::string& path) {
    // New voices go to the back, so the front one is the oldest. It is removed before the new one
    // is made, and the cap is never exceeded.
    if (mVoices.size() == mCap) {
      mVoices.front()->DestroyNow();
      mVoices.erase(mVoices.begin());
    }
    const Ref<Node> node = Node::Create(path);
    const Ref<AudioSource> source = node->AddComponent<AudioSource>();
    source->mixer = Assets::Load<AudioMixer>("sounds/AudioMixer");
    source->group = mGroup;
    source->clip = Assets::Load<AudioClip>(path);
    ASSERT_TRUE(source->clip) << path;
    source->Play();
    mVoices.push_back(node);
  }

 private:
  std::string mGroup;
  size_t mCap;
  std::vector<Ref<Node>> mVoices;
};

// Plays real voices through the mixer, frame by frame, and records the largest sample that comes
// out.
TEST_F(SoundsTest, TheBusiestBurstStaysUnderFullScaleBeforeTheLimiter) {
  // Each shot hits and sets off a blast, over both layers of a boss's music.
  const std::vector<std::pair<std::string, float>> guns{{"rifle", 0.125f}, {"smg", 0.0667f}, {"mg", 0.083f}};
  // The limiter is off because it would hold down the very peaks that are measured.
  AudioSystem::Instance().SetDevice(AudioDevice::OpenLoopback(/*isLimited=*/false));
  AudioDevice& device = *AudioSystem::Instance().Device();
  const auto mixer = Assets::Load<AudioMixer>("sounds/AudioMixer");
  for (const auto& [gun, interval] : guns) {
    SCOPED_TRACE(gun);
    // The caps decide how much overlaps: up to five shots, blasts and mechanics, but a single tail
    // and a single hit, each cut by its successor.
    Pool music("BGM0", 1), boss("BGM1", 1), fire("WeapMain", 5), mechanic("WeapMechanic", 5), low("Weapon", 5),
        tail("Weapon", 1), blasts("Impacts", 5), hits("Feedback", 1);
    music.Play("sounds/BGM/Battle/BGM0");
    boss.Play("sounds/BGM/Battle/BGM1");
    mixer->SetParameter("Weap_Mechanic_Volume", -2);
    float loudest = 0, nextShot = 0;
    // Ends with the frame of the twelfth shot; what rings on after it is not measured.
    for (int frame = 0, shot = 0; shot < 12; ++frame) {
      // Shots fall on the first frame at or after their time. For the smg, frame 4 is at 0.06667
      // seconds, just short of 0.0667, so the second shot comes on frame 5.
      if (static_cast<float>(frame) / 60 >= nextShot) {
        const std::string take = "_" + std::to_string(shot % 3);
        mixer->SetParameter("Weap_Main_Volume", std::max(5 - 1.5f * static_cast<float>(shot), -5.f));
        fire.Play("sounds/weapon/" + gun + "/Fire" + take);
        mechanic.Play("sounds/weapon/" + gun + "/Mechanic" + take);
        low.Play("sounds/weapon/" + gun + "/LFE_0");
        tail.Play("sounds/weapon/" + gun + "/Atmo_" + std::to_string(shot % 2));
        blasts.Play("sounds/Explosion/Explosion" + take);
        hits.Play("sounds/weapon_hit/HitSound_5");
        // Counts on from the planned time and not from the frame, so the rounding does not add up
        // over the burst.
        nextShot += interval;
        ++shot;
      }
      RunFrames();
      // Takes just as much sound as one frame lasts, which keeps the recording in step with the
      // game.
      for (const Vec2& sample : device.Listen(1 / 60.f))
        loudest = std::max({loudest, std::abs(sample.x), std::abs(sample.y)});
    }
    EXPECT_LT(loudest, 1.f);
  }
}

}  // namespace
}  // namespace kestrow
