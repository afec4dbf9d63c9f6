/*
 * Plays sounds through SDL_mixer, whose channels serve as the voices. The first `kLoopVoices`
 * channels are kept for music and the others form a group from which effects take theirs. Sounds
 * are loaded on first use and stay in `sounds` until the speaker goes.
 */
#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Error.h"
#include "engine/core/Logger.h"
#include "engine/core/Strings.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

/// The rate of the assets, so that loading one never has to resample it.
constexpr int kSampleRate = 32000;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
constexpr int kEveryVoice = -1;
constexpr int kEffectGroup = 1;

int MixerVolume(float volume) { return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME); }

Uint8 SideLevel(float level) { return static_cast<Uint8>(RoundToInt(Clamp01(level) * 255)); }

int TakeEffectVoice() {
  const int idle = Mix_GroupAvailable(kEffectGroup);
  // When all effect voices are busy, the one that has played longest gives way.
  const int voice = idle >= 0 ? idle : Mix_GroupOldest(kEffectGroup);
  // Halted before the caller sets volume and panning: SDL_mixer drops a channel's panning when its
  // sound ends.
  if (voice >= 0) Mix_HaltChannel(voice);
  return voice;
}

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!hasDriver || Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    Logger::Warning(Str("No sound: ", SDL_GetError()));
    // SDL counts the starts of a subsystem, so a start that led to nothing is given back.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kVoices);
  for (int voice = kLoopVoices; voice < kVoices; ++voice) Mix_GroupChannel(voice, kEffectGroup);
  return std::unique_ptr<Speaker>(new Speaker());
}

Speaker::~Speaker() {
  // Chunks have to be freed while the mixer is still open.
  for (const auto& [name, sound] : sounds) Mix_FreeChunk(sound);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::PlayEffect(const std::string& name, float volume, float pan) {
  Mix_Chunk* sound = Load(name);
  const int voice = sound != nullptr ? TakeEffectVoice() : -1;
  if (voice < 0) return;
  Mix_Volume(voice, MixerVolume(volume));
  // Only the far side gets quieter: at 0.5 the left plays at half and the right in full.
  Mix_SetPanning(voice, SideLevel(1 - pan), SideLevel(1 + pan));
  Mix_PlayChannel(voice, sound, 0);
}

void Speaker::StartLoop(int voice, const std::string& name) {
  StopLoop(voice);
  // Silenced before it plays, or the first moment would be heard at the volume of the voice's last
  // track.
  SetLoopVolume(voice, 0);
  if (Mix_Chunk* sound = Load(name)) Mix_PlayChannel(voice, sound, -1);
}

void Speaker::SetLoopVolume(int voice, float volume) { Mix_Volume(voice, MixerVolume(volume)); }

void Speaker::StopLoop(int voice) { Mix_HaltChannel(voice); }

void Speaker::SetPaused(bool paused) { paused ? Mix_Pause(kEveryVoice) : Mix_Resume(kEveryVoice); }

Mix_Chunk* Speaker::Load(const std::string& name) {
  const auto [entry, isNew] = sounds.try_emplace(name);
  // A failed load is kept as null, so it is reported once and not tried again.
  if (!isNew) return entry->second;
  const std::string bytes = Resources::ReadFile(FileOf(name)).value_or("");
  // The chunk holds its own copy of the samples, so `bytes` may go on return. A file that can't be
  // read gives no bytes and fails here like a damaged one.
  entry->second = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (entry->second == nullptr) Faults::Report(Str(FileOf(name), ": ", Mix_GetError()));
  return entry->second;
}

}  // namespace engine
