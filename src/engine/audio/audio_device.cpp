/*
 * Plays clips through OpenAL, on the speakers or on a loopback device that is rendered on request.
 * A voice is made with NewVoice, given its settings with Apply, and heard from the next
 * StartNewVoices on. Destroying a started voice leaves a short faded tail behind, which the device
 * owns and clears away later. Voices share the device's filter and its one buffer per clip, and
 * all calls rely on the context that the constructor makes current.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace kestrow {
namespace {

/// The library's low-pass is a shelf, set by its gain at this frequency.
constexpr float kShelfFrequency = 5000;
// OpenAL limits a source to a gain of 1 unless its maximum is raised.
constexpr float kMaxGain = 2;
/// A sound that is stopped mid-way falls silent over this long, so that it ends without a click.
constexpr float kFadeSeconds = 0.008f;

void Configure(ALuint source) {
  // Positions are read relative to the listener, as the settings give them. Direct channels send
  // stereo straight to its speakers; mono is still placed.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alSourcef(source, AL_MAX_GAIN, kMaxGain);
}

class OpenAlDevice final : public AudioDevice {
 public:
  // Takes over `device`: it is closed here if no context can be made, and by the destructor
  // otherwise.
  static std::unique_ptr<AudioDevice> Open(ALCdevice* device, const ALCint* attributes, bool isLoopback) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context) return std::make_unique<OpenAlDevice>(device, context, isLoopback);
    alcCloseDevice(device);
    return nullptr;
  }

  OpenAlDevice(ALCdevice* device, ALCcontext* context, bool isLoopback)
      : mDevice(device), mContext(context), mIsLoopback(isLoopback) {
    alcMakeContextCurrent(mContext);
    // Distance has no effect on loudness, so a position only tells the direction and the gain
    // comes from the settings alone.
    alDistanceModel(AL_NONE);
    alGenFilters(1, &mFilter);
    alFilteri(mFilter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  }

  ~OpenAlDevice() override {
    // Sources go before buffers, as OpenAL refuses to delete a buffer that a source still uses,
    // and the context goes last because the calls above need it.
    for (const Fade& fade : mFades) Delete(fade);
    for (const auto& [clip, buffer] : mBuffers) alDeleteBuffers(1, &buffer);
    alDeleteFilters(1, &mFilter);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(mContext);
    alcCloseDevice(mDevice);
  }

  std::unique_ptr<Voice> NewVoice(const std::shared_ptr<const AudioClip>& clip) override {
    // Sources are limited, so those of ended fades are given back before a new one is asked for.
    DeleteEndedFades();
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return nullptr;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    Configure(source);
    mUnstarted.push_back(source);
    return std::make_unique<OpenAlVoice>(*this, source, clip);
  }

  void StartNewVoices() override {
    DeleteEndedFades();
    // One call for the whole list is what makes the voices start on the same sample.
    if (!mUnstarted.empty()) alSourcePlayv(static_cast<ALsizei>(mUnstarted.size()), mUnstarted.data());
    mUnstarted.clear();
  }

  void SetPaused(bool isPaused) override {
    // A loopback device advances only in Listen, so it has nothing to pause.
    if (!mIsLoopback) (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(mDevice);
  }

  std::vector<Vec2> Listen(float seconds) override {
    if (!mIsLoopback) return {};
    // Each Vec2 receives one stereo frame of floats, the format OpenLoopback asks for. Half a
    // second gives 22050 frames.
    std::vector<Vec2> frames(static_cast<size_t>(seconds * kLoopbackRate));
    alcRenderSamplesSOFT(mDevice, frames.data(), static_cast<ALCsizei>(frames.size()));
    return frames;
  }

 private:
  class OpenAlVoice final : public Voice {
   public:
    OpenAlVoice(OpenAlDevice& device, ALuint source, std::shared_ptr<const AudioClip> clip)
        : mOwner(device), mSource(source), mClip(std::move(clip)) {}

    ~OpenAlVoice() override {
      // A voice that was never started only leaves the list, so that StartNewVoices isn't handed a
      // deleted source. A started one must fade before its source goes, since FadeOut reads the
      // playing position from it.
      if (std::erase(mOwner.mUnstarted, mSource) == 0) mOwner.FadeOut(mSource, *mClip, mSettings);
      alDeleteSources(1, &mSource);
    }

    void Apply(const Settings& settings) override {
      // Kept because the fade has to sound like the voice did at its end.
      mSettings = settings;
      mOwner.Apply(mSource, settings);
    }

   private:
    OpenAlDevice& mOwner;
    ALuint mSource;
    std::shared_ptr<const AudioClip> mClip;
    Settings mSettings;
  };

  /// The last moments of a stopped sound, played by a source of their own until they have died away.
  struct Fade {
    ALuint source;
    ALuint buffer;
  };

  // OpenAL's listener faces negative z by default, so z changes its sign: 0 0 1 is heard straight
  // ahead. The filter's gain is about 0.71 for a cutoff of 5000 and 0.24 for 2500.
  void Apply(ALuint source, const Settings& settings) {
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop);
    alSource3f(source, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
    // What a two-pole filter would leave at the shelf's frequency. A source copies the filter that it is given.
    alFilterf(mFilter, AL_LOWPASS_GAINHF, 1 / std::sqrt(1 + std::pow(kShelfFrequency / settings.cutoff, 4.0f)));
    alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(mFilter));
  }

  /// The library cuts a source off where it stands, so what `source` would have played next is copied, ramped down to
  /// silence, and started as it stops.
  void FadeOut(ALuint source, const AudioClip& clip, Settings settings) {
    ALint state = 0, offset = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    const size_t frames = clip.SampleCount() / static_cast<size_t>(clip.channels);
    // Counted in the clip's frames, of which a higher pitch uses up more in the same time: at a
    // rate of 44100, 353 for pitch 1 and 706 for pitch 2.
    const auto length = static_cast<size_t>(std::ceil(kFadeSeconds * static_cast<float>(clip.rate) * settings.pitch));
    if (state != AL_PLAYING || frames == 0 || length == 0) return;
    std::vector<int16_t> room;
    const std::span<const int16_t> samples = clip.Samples(room);
    // A long clip whose file can't be read answers no samples, and the loop below would index past
    // the end.
    if (samples.size() != clip.SampleCount()) return;
    std::vector<int16_t> tail;
    for (size_t i = 0; i < length; ++i) {
      size_t frame = static_cast<size_t>(offset) + i;
      if (frame >= frames && !settings.loop) break;
      // A loop goes on from its start: in 1000 frames, offset 990 and i 15 give frame 5.
      frame %= frames;
      // Using i + 1 brings the last frame of a full tail to exactly 0.
      const float share = 1 - static_cast<float>(i + 1) / static_cast<float>(length);
      for (int channel = 0; channel < clip.channels; ++channel) {
        const int16_t sample = samples[frame * static_cast<size_t>(clip.channels) + static_cast<size_t>(channel)];
        tail.push_back(static_cast<int16_t>(std::lround(sample * share)));
      }
    }
    if (tail.empty()) return;
    Fade fade{};
    alGenSources(1, &fade.source);
    // With no source to spare, the sound simply stops without a fade.
    if (fade.source == 0) return;
    alGenBuffers(1, &fade.buffer);
    alBufferData(fade.buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, tail.data(),
                 static_cast<ALsizei>(tail.size() * sizeof(int16_t)), clip.rate);
    alSourcei(fade.source, AL_BUFFER, static_cast<ALint>(fade.buffer));
    Configure(fade.source);
    // A looping tail would never end, and DeleteEndedFades would never free it.
    settings.loop = false;
    Apply(fade.source, settings);
    alSourceStop(source);
    alSourcePlay(fade.source);
    mFades.push_back(fade);
  }

  void DeleteEndedFades() {
    std::erase_if(mFades, [](const Fade& fade) {
      ALint state = 0;
      alGetSourcei(fade.source, AL_SOURCE_STATE, &state);
      if (state == AL_PLAYING) return false;
      Delete(fade);
      return true;
    });
  }

  static void Delete(const Fade& fade) {
    alDeleteSources(1, &fade.source);
    alDeleteBuffers(1, &fade.buffer);
  }

  ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    // Stale buffers are cleared only when a new clip comes in, and before its entry is made.
    if (!mBuffers.contains(clip)) DeleteUnheldBuffers();
    ALuint& buffer = mBuffers[clip];
    // 0 marks an entry just inserted by the lookup, as no generated buffer has that name.
    if (buffer == 0) {
      alGenBuffers(1, &buffer);
      std::vector<int16_t> room;
      const std::span<const int16_t> samples = clip->Samples(room);
      alBufferData(buffer, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                   static_cast<ALsizei>(samples.size_bytes()), clip->rate);
    }
    return buffer;
  }

  /// A clip that only this device holds any more, such as a scene's music, can't be played again: its copy goes.
  void DeleteUnheldBuffers() {
    std::erase_if(mBuffers, [](const auto& entry) {
      // The map's own pointer counts as 1. Each voice holds its clip too, so a buffer in use by a
      // voice is kept; fades have buffers of their own.
      if (entry.first.use_count() > 1) return false;
      alDeleteBuffers(1, &entry.second);
      return true;
    });
  }

  ALCdevice* mDevice;
  ALCcontext* mContext;
  bool mIsLoopback;
  ALuint mFilter = 0;
  std::map<std::shared_ptr<const AudioClip>, ALuint> mBuffers;
  std::vector<ALuint> mUnstarted;
  std::vector<Fade> mFades;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  return OpenAlDevice::Open(alcOpenDevice(nullptr), attributes, false);
}

// The channels and sample type must agree with the Vec2 frames that Listen renders into.
std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(bool isLimited) {
  // clang-format off
  const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                           ALC_FREQUENCY, kLoopbackRate, ALC_OUTPUT_LIMITER_SOFT, isLimited ? ALC_TRUE : ALC_FALSE, 0};
  // clang-format on
  return OpenAlDevice::Open(alcLoopbackOpenDeviceSOFT(nullptr), format, true);
}

}  // namespace kestrow
