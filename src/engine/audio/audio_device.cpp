#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <cmath>
#include <map>

#include "engine/audio/audio_clip.h"

namespace kestrow {
namespace {

/// The library's low-pass is a shelf, set by its gain at this frequency.
constexpr float kShelfFrequency = 5000;
constexpr float kMaxGain = 2;

class OpenAlDevice final : public AudioDevice {
 public:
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
    alDistanceModel(AL_NONE);
    alGenFilters(1, &mFilter);
    alFilteri(mFilter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  }

  ~OpenAlDevice() override {
    for (const auto& [clip, buffer] : mBuffers) alDeleteBuffers(1, &buffer);
    alDeleteFilters(1, &mFilter);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(mContext);
    alcCloseDevice(mDevice);
  }

  std::unique_ptr<Voice> NewVoice(const std::shared_ptr<const AudioClip>& clip) override {
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return nullptr;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source, AL_MAX_GAIN, kMaxGain);
    mUnstarted.push_back(source);
    return std::make_unique<OpenAlVoice>(*this, source);
  }

  void StartNewVoices() override {
    if (!mUnstarted.empty()) alSourcePlayv(static_cast<ALsizei>(mUnstarted.size()), mUnstarted.data());
    mUnstarted.clear();
  }

  void SetPaused(bool isPaused) override {
    if (!mIsLoopback) (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(mDevice);
  }

  std::vector<Vec2> Listen(float seconds) override {
    if (!mIsLoopback) return {};
    std::vector<Vec2> frames(static_cast<size_t>(seconds * kLoopbackRate));
    alcRenderSamplesSOFT(mDevice, frames.data(), static_cast<ALCsizei>(frames.size()));
    return frames;
  }

 private:
  class OpenAlVoice final : public Voice {
   public:
    OpenAlVoice(OpenAlDevice& device, ALuint source) : mOwner(device), mSource(source) {}

    ~OpenAlVoice() override {
      std::erase(mOwner.mUnstarted, mSource);
      alDeleteSources(1, &mSource);
    }

    void Apply(const Settings& settings) override {
      alSourcef(mSource, AL_GAIN, settings.gain);
      alSourcef(mSource, AL_PITCH, settings.pitch);
      alSourcei(mSource, AL_LOOPING, settings.loop);
      alSource3f(mSource, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
      // What a two-pole filter would leave at the shelf's frequency. A source copies the filter that it is given.
      alFilterf(mOwner.mFilter, AL_LOWPASS_GAINHF, 1 / std::sqrt(1 + std::pow(kShelfFrequency / settings.cutoff, 4.0f)));
      alSourcei(mSource, AL_DIRECT_FILTER, static_cast<ALint>(mOwner.mFilter));
    }

   private:
    OpenAlDevice& mOwner;
    ALuint mSource;
  };

  ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    ALuint& buffer = mBuffers[clip];
    if (buffer == 0) {
      alGenBuffers(1, &buffer);
      alBufferData(buffer, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->samples.data(),
                   static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)), clip->rate);
    }
    return buffer;
  }

  ALCdevice* mDevice;
  ALCcontext* mContext;
  bool mIsLoopback;
  ALuint mFilter = 0;
  std::map<std::shared_ptr<const AudioClip>, ALuint> mBuffers;
  std::vector<ALuint> mUnstarted;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  return OpenAlDevice::Open(alcOpenDevice(nullptr), attributes, false);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  // clang-format off
  const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                           ALC_FREQUENCY, kLoopbackRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  // clang-format on
  return OpenAlDevice::Open(alcLoopbackOpenDeviceSOFT(nullptr), format, true);
}

}  // namespace kestrow
