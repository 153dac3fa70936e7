/*
 * Plays interface sounds and music as reusable voices below the manager's own node, and placed
 * sounds through SoundTCache. Init finds the config and the mixer and has to come before Play,
 * which returns null without a config. Battle music is two layers that start together; the second
 * is muted or raised through the mixer rather than started late. Switches, fades and muffling all
 * work on mixer parameters, and setting one directly cancels its running fade.
 */
#include "core/sound/sound_manager.h"

#include <algorithm>

#include "base/random.h"
#include "base/seam.h"
#include "core/log.h"
#include "core/sound/control_sounds.h"
#include "core/sound/sound_config.h"
#include "core/sound/sound_settings.h"
#include "core/time/timer_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

using Switch = SoundSettings::Switch;

constexpr float kMuted = AudioMixerGroup::kSilence;
constexpr float kFull = 0;
constexpr float kOpenCutoff = AudioMixerGroup::kOpenCutoff;
constexpr float kMuffledMusic = 1000;
constexpr float kMuffledEffects = 3000;
constexpr float kFadeTime = 1;
constexpr float kPitchSpread = 0.2f;

SoundSettings& Settings() { return Seam<SoundSettings>::Get(); }

void Flip(Switch which) { Settings().Set(which, !Settings().IsOn(which)); }

bool IsMusic(const SoundItem& item) { return item.Channel == SoundChannel::BGM0 || item.Channel == SoundChannel::BGM1; }

const char* GroupOf(SoundChannel channel) {
  return channel == SoundChannel::BGM0 ? "BGM0" : channel == SoundChannel::BGM1 ? "BGM1" : "UI";
}

}  // namespace

void SoundManager::Init() {
  // Once the mixer is loaded a second call does nothing, so the click listener is not added twice.
  if (mMixer) return;
  mConfig = Scenes::FindOfType<SoundConfig>();
  mMixer = Assets::Load<AudioMixer>("sounds/AudioMixer");
  SoundEveryControl();
}

void SoundManager::Clear() {
  ExitGame();
  // Stop leaves the entries in the map, so the loop can go on; LetGo would erase the one it stands
  // on.
  for (const auto& [path, voices] : mVoices) Stop(path);
}

Ref<AudioSource> SoundManager::Play(std::string_view path) {
  if (!mConfig) return nullptr;
  std::vector<Voice>& voices = mVoices[std::string(path)];
  auto voice = std::ranges::find(voices, false, &Voice::isPlaying);
  if (voice == voices.end() && voices.size() >= kMaxVoicesPerSound) {
    // A burst of one sound takes over its oldest voice rather than piling up sources.
    voice = std::ranges::min_element(voices, {}, &Voice::startOrder);
    // The old timer would otherwise mark the voice idle in the middle of the new sound.
    voice->end.Cancel();
    voice->source->Stop();
  }
  if (voice == voices.end()) {
    const Ref<AudioSource> source = NewSource(path);
    if (!source) return nullptr;
    voice = voices.insert(voices.end(), {source});
  }
  voice->isPlaying = true;
  voice->startOrder = ++mVoicesStarted;
  voice->source->Play();
  // A loop gets no timer and counts as playing until it is stopped.
  if (!voice->source->loop) {
    // The voice is remembered by its index, since a later insert may move the vector's elements.
    // LetGo cancels the timer before it erases the vector.
    const Action makeIdle{this, [&voices, place = voice - voices.begin()] { voices[place].isPlaying = false; }};
    // Real time, as the clip's own: else a click in a paused battle would count as playing until the pause ends.
    voice->end = TimerManager::Instance().Register(voice->source->clip->Length(), makeIdle, {.useRealTime = true});
  }
  return voice->source;
}

Ref<AudioSource> SoundManager::NewSource(std::string_view path) {
  const SoundItem* item = mConfig->Find(path);
  // Music is long and belongs to one scene, so it is not kept once its voices are let go.
  const auto clip = !item            ? nullptr
                    : IsMusic(*item) ? Assets::LoadWhileHeld<AudioClip>(path)
                                     : Assets::Load<AudioClip>(path);
  if (!clip) {
    Log::Error("Cant Find SoundConfig :{}", path);
    return nullptr;
  }
  // The node is named after the path, and ExitGame reads that name back to know what to let go.
  const auto source = Node::Create(item->Path, GetNode())->AddComponent<AudioSource>();
  source->clip = clip;
  source->loop = item->IsLoop;
  source->mixer = mMixer;
  source->group = GroupOf(item->Channel);
  return source;
}

void SoundManager::PlayUnlessPlaying(std::string_view path) {
  if (!path.empty() && !IsPlaiying(path)) Play(path);
}

void SoundManager::Stop(std::string_view path, Ref<AudioSource> source) {
  const auto found = mVoices.find(path);
  if (found == mVoices.end()) return;
  for (Voice& voice : found->second) {
    // With no source given, all voices of the path stop. Their sources are kept for the next Play.
    if (source && voice.source != source) continue;
    if (voice.source) voice.source->Stop();
    voice.end.Cancel();
    voice.isPlaying = false;
  }
}

void SoundManager::LetGo(std::string_view path) {
  // Cancels the end timers first, because their callbacks refer to the vector that is erased
  // below.
  Stop(path);
  const auto found = mVoices.find(path);
  if (found == mVoices.end()) return;
  for (Voice& voice : found->second) {
    if (voice.source) voice.source->GetNode()->Destroy();
  }
  mVoices.erase(found);
}

bool SoundManager::IsPlaiying(std::string_view path) const {
  const auto found = mVoices.find(path);
  return found != mVoices.end() && std::ranges::any_of(found->second, &Voice::isPlaying);
}

void SoundManager::Play3DSound(ESoundGroup type, Ref<Node> parent, Vec3 position, const std::string& path,
                               SoundAction cb, int index, bool is3D) {
  const auto play = [=, this] {
    std::shared_ptr<const AudioClip> clip;
    // The address may lead to a list of variants or to a single clip; GetObj is null for the wrong
    // type, so the list is tried first.
    if (const auto list = ObjCache::GetObj<SoundListObj>(path)) {
      const int count = static_cast<int>(list->sounds.size());
      if (count == 0) return;
      // An index outside the list means a random variant: of three, index 2 plays the last, while
      // -1 or 3 draws one.
      clip = list->sounds[index >= 0 && index < count ? index : SharedRandom().Range(0, count)];
    } else {
      clip = ObjCache::GetObj<AudioClip>(path);
    }
    if (!clip) return Log::Error("{} sound clip is null", path);
    Play3DSound(type, parent, position, clip, cb, is3D);
  };
  // A shot plays its sound at every round: a loaded one is played at once, with no batch to wait for.
  if (ObjCache::Contains(path)) return play();
  ObjCache::StartLoad({path}, {this, play});
}

void SoundManager::Play3DSound(ESoundGroup type, Ref<Node> parent, Vec3 position, std::shared_ptr<const AudioClip> clip,
                               SoundAction cb, bool is3D) {
  if (!clip) return;
  // The caller's action comes after the start, so it can adjust a source that already has its
  // sound.
  const auto play = [=](SoundBase& sound) {
    sound.Play(clip, is3D);
    cb(sound);
  };
  // False when the group has no pool or pooling is off. The sound then gets a plain source of its
  // own in the SFX group, destroyed after the clip's length, and `cb` does not run.
  if (SoundTCache::Instance().Spawn(parent, position, clip->Length(), play, type)) return;

  const Ref<Node> node = Node::Create("temp3DSound", parent);
  node->SetLocalPosition(position);
  const auto source = node->AddComponent<AudioSource>();
  source->mixer = mMixer;
  source->group = "SFX";
  source->PlayOneShot(clip);
  node->Destroy(clip->Length());
}

// Even with an empty action the completion calls GetObj, which loads the list together with its
// clips.
void SoundManager::Preload(const std::string& path) { ObjCache::Load<SoundListObj>(path, {}); }

void SoundManager::RandomPitch(SoundBase& sound) {
  // Flipped at each call, so the pitch is drawn between 0.8 and 1 and between 1 and 1.2 in turn.
  bool& isLow = Instance().mIsPitchLow;
  isLow = !isLow;
  sound.Source().pitch = SharedRandom().Range(1.f, isLow ? 1 - kPitchSpread : 1 + kPitchSpread);
}

void SoundManager::PlayHallBGM() {
  UpdateMusicAndSoundToggle();
  // Makes the playing voice idle, so that Play restarts it instead of adding a second one on top.
  Stop(SoundName::HallBGM);
  Play(SoundName::HallBGM);
}

void SoundManager::PreloadGameBGM(int chapterId) {
  LetGo(SoundName::HallBGM);
  ExitGame();
  // The hall applies the switches, but training begins without it.
  UpdateMusicAndSoundToggle();
  const auto prepare = [this](const std::string& path) {
    // Play loads the clip and builds the source ahead of time; the source is then stopped until
    // RestartGameBGM plays it directly.
    const Ref<AudioSource> source = path.empty() ? nullptr : Play(path);
    if (source) source->Stop();
    return source;
  };
  const SoundSettings::BattleMusic music = Settings().MusicOf(chapterId);
  mGameBGM0 = prepare(music.bgm0);
  mGameBGM1 = prepare(music.bgm1);
}

void SoundManager::PlayNormalGameBGM() {
  RestartGameBGM();
  // Mutes the second layer but lets it run, so that it is in step when the boss music raises it.
  PlayBossDeadGameBGM();
}

void SoundManager::RestartGameBGM() {
  // The timer calls this method too; cancelling first leaves at most one restart pending when it
  // is called from elsewhere.
  mGameBGMRestart.Cancel();
  if (!mGameBGM0) return;
  mGameBGM0->Play();
  if (mGameBGM1) mGameBGM1->Play();
  // Loops of one length stay in step by themselves, and with no seam.
  const auto period = [](const AudioSource& layer) { return layer.loop ? layer.clip->Length() : 0; };
  if (mGameBGM0->loop && (!mGameBGM1 || period(*mGameBGM0) == period(*mGameBGM1))) return;
  // Real time, as the music's own: after a pause, game time would restart it in the middle of a bar.
  mGameBGMRestart = TimerManager::Instance().Register(mGameBGM0->clip->Length(), {this, &SoundManager::RestartGameBGM},
                                                      {.useRealTime = true});
}

void SoundManager::PlayBossGameBGM() {
  // Has to come before the flag and the fade, since PlayNormalGameBGM clears the flag and mutes
  // the second layer.
  if (!mGameBGM0 || !mGameBGM0->IsPlaying()) PlayNormalGameBGM();
  mIsEnterBossGame = true;
  DoTween("BGM1Volume", kFull, kFadeTime);
}

void SoundManager::PlayBossDeadGameBGM() {
  mIsEnterBossGame = false;
  SetMixerParam("BGM1Volume", kMuted);
}

// Changes the volumes only: the layers run on in step, and mIsEnterBossGame still tells the
// revival whether the second one is to be heard.
void SoundManager::PlayGamePlayerDead() {
  SetMixerParam("BGM0Volume", kMuted);
  SetMixerParam("BGM1Volume", kMuted);
}

void SoundManager::PlayGamePlayerRevive() {
  SetMixerParam("BGM0Volume", kFull);
  if (mIsEnterBossGame) SetMixerParam("BGM1Volume", kFull);
}

void SoundManager::ExitGame() {
  mGameBGMRestart.Cancel();
  // The members are emptied before LetGo destroys their nodes, and the list keeps the references
  // for the loop.
  for (const Ref<AudioSource>& layer : {std::exchange(mGameBGM0, nullptr), std::exchange(mGameBGM1, nullptr)}) {
    if (layer) LetGo(layer->GetNode()->Name());
  }
  // Undoes the mutes of a battle or a death; otherwise the next music on these channels would
  // start silent.
  SetMixerParam("BGM0Volume", kFull);
  SetMixerParam("BGM1Volume", kFull);
  // A run that ends at low health would leave the hall muffled.
  SetMixerParam("MusicCutoff", kOpenCutoff);
  SetMixerParam("SFXCutoff", kOpenCutoff);
}

void SoundManager::PlayLowpassDown() { DoTween("MusicCutoff", kMuffledMusic, kFadeTime); }

void SoundManager::PlayLowPassUp() { DoTween("MusicCutoff", kOpenCutoff, kFadeTime); }

// Music and effects have separate cutoffs, so the effects stop at 3000 while the music goes down
// to 1000.
void SoundManager::PlaySFXLowPassDown() {
  DoTween("SFXCutoff", kMuffledEffects, kFadeTime);
  PlayLowpassDown();
}

void SoundManager::PlaySFXLowPassUp() {
  DoTween("SFXCutoff", kOpenCutoff, kFadeTime);
  PlayLowPassUp();
}

// Works on the master volume, which the switches and the battle music do not write, so their
// settings are unchanged when the video ends.
void SoundManager::BeginWatchVideo() { SetMixerParam("MasterVolume", kMuted); }

void SoundManager::FinishWatchVideo() { SetMixerParam("MasterVolume", kFull); }

bool SoundManager::CanPlayBackSound() const { return Settings().IsOn(Switch::Music); }

bool SoundManager::CanPlaySoundEffect() const { return Settings().IsOn(Switch::Sound); }

bool SoundManager::CanPlayShakeEffect() const { return Settings().IsOn(Switch::Shake); }

bool SoundManager::CanPlayTotalCtrlSoundEffect() const { return Settings().IsOn(Switch::Master); }

void SoundManager::ModifyMusicToggle() {
  Flip(Switch::Music);
  UpdateMusicAndSoundToggle();
}

void SoundManager::ModifySoundToggle() {
  Flip(Switch::Sound);
  UpdateMusicAndSoundToggle();
}

void SoundManager::ModifyShakeToggle() { Flip(Switch::Shake); }

void SoundManager::ModifyTotalCtrlSoundToggle() { Flip(Switch::Master); }

// Brings the mixer in line with the stored switches, so it has to run after a switch is flipped.
// These volumes are other parameters than BGM0Volume and BGM1Volume, so a switch does not undo
// what the battle has muted.
void SoundManager::UpdateMusicAndSoundToggle() {
  SetMixerParam("MusicVolume", CanPlayBackSound() ? kFull : kMuted);
  for (const char* name : {"SFXVolume", "UIVolume"}) SetMixerParam(name, CanPlaySoundEffect() ? kFull : kMuted);
}

float SoundManager::GetMixerParam(std::string_view name) const {
  return mMixer ? mMixer->GetParameter(name).value_or(0) : 0;
}

void SoundManager::SetMixerParam(std::string_view name, float value) {
  // A running fade would overwrite the value at its next step.
  if (const auto fade = mFades.find(name); fade != mFades.end()) fade->second.Cancel();
  if (mMixer) mMixer->SetParameter(name, value);
}

// Moves a parameter to the target in a straight line. The step keeps only a view of the name, so
// the text must outlive the fade, as the literals passed here do.
void SoundManager::DoTween(std::string_view name, float target, float duration) {
  if (!mMixer) return;
  // Starts from the current value, so a fade that replaces a half-done one does not jump. From
  // 3000 to 1000 in one second, 0.5 seconds give 2000; a late last step of 1.2 is capped at 1 and
  // lands on the target.
  const auto step = [=, this, start = GetMixerParam(name)](float elapsed) {
    mMixer->SetParameter(name, start + (target - start) * std::min(elapsed / duration, 1.f));
  };
  Timer& fade = mFades[std::string(name)];
  fade.Cancel();
  // Real time lets the fade go on while the game is paused.
  fade = TimerManager::Instance().Register(duration, {}, {.onUpdate = {this, step}, .useRealTime = true});
}

}  // namespace kestrow
