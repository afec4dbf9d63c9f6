/*
 * Decides what is heard and how loud, and leaves the sounding to a `Speaker`. A single `Mixer`
 * holds the state of the run: known sounds, last play times, volumes and one `Track` for each
 * looping voice. Calls change that state at once, and `StepFades` carries the music levels to the
 * device after the frame. The state is kept without a device as well, so the music asked for
 * earlier can start when one is opened.
 */
#include "engine/audio/Audio.h"

#include <array>
#include <map>

#include "engine/audio/Speaker.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

constexpr float kShortestFade = 0.001F;
constexpr float kFullVolumeShare = 1.0F / 3;

/// A music voice, whose level moves between 0 and 1 as it fades.
struct Track {
  std::string name;
  float volume = 1, level = 0, levelPerSecond = 0;
  bool isWanted = false;

  // The speed is for the full way from 0 to 1, so a fade that starts at half level takes half the
  // time.
  void Fade(bool wanted, float seconds) {
    isWanted = wanted;
    levelPerSecond = 1 / std::max(seconds, kShortestFade);
  }
};

/// What is playing in this run.
struct Mixer {
  Mixer() {
    AtPhase(Phase::AfterFrame, [] { Global<Mixer>().StepFades(); });
  }

  // Remembers the answer, so that the disk is asked once for a name and a missing sound is
  // reported once.
  bool Exists(const std::string& name) {
    const auto [entry, isNew] = known.try_emplace(name);
    if (isNew) entry->second = Resources::FileExists(Speaker::FileOf(name));
    if (isNew && !entry->second) Faults::ReportMissing("sound", name);
    return entry->second;
  }

  void PlayEffect(const std::string& name, float volume, float pan) {
    // Also turns away NaN. An effect too faint to hear leaves no play time, so it can't hold back
    // an audible one.
    if (!Exists(name) || !(volume * effectVolume > 0)) return;
    const auto [last, isFirst] = playTimes.try_emplace(name);
    // The gap counts from the last effect that was let through: of requests at 1.00, 1.03 and
    // 1.06, the second is dropped and the third plays.
    if (!isFirst && Time::UnscaledNow() - last->second < Audio::kRepeatGap) return;
    last->second = Time::UnscaledNow();
    if (speaker) speaker->PlayEffect(name, volume * effectVolume, pan);
  }

  void StepFades() {
    for (int voice = 0; voice < Speaker::kLoopVoices; ++voice) {
      Track& track = tracks.at(voice);
      if (track.name.empty()) continue;
      // Runs on unscaled time, so fades go on while game time is slowed or stopped.
      track.level = MoveTowards(track.level, track.isWanted ? 1 : 0, track.levelPerSecond * Time::UnscaledDelta());
      if (speaker) speaker->SetLoopVolume(voice, track.level * track.volume * musicVolume);
      if (track.isWanted || track.level > 0) continue;
      // Frees the voice once it has faded out; an empty name marks it as unused.
      track = {};
      if (speaker) speaker->StopLoop(voice);
    }
  }

  Track& CurrentTrack() { return tracks.at(currentVoice); }

  std::unique_ptr<Speaker> speaker;
  std::map<std::string, bool> known;
  std::map<std::string, float> playTimes;
  std::array<Track, Speaker::kLoopVoices> tracks;
  int currentVoice = 0;
  float musicVolume = 1, effectVolume = 1;
  Ref<AudioListener> listener;
};

Vec3 SpotLookedAt(const Node& camera) {
  constexpr float kLeastTilt = 0.1F;
  const Vec3 eye = camera.Position();
  const Vec3 forward = camera.Forward();
  // Follows the view down to height 0: from height 10 with a forward y of -0.8 it goes 12.5 along.
  // A camera that looks level or upwards has no useful spot there, so its own position serves.
  return forward.y < -kLeastTilt ? eye - forward * (eye.y / forward.y) : eye;
}

}  // namespace

void Audio::OpenDevice() {
  auto& mixer = Global<Mixer>();
  if (mixer.speaker) return;
  mixer.speaker = Speaker::Open();
  // Starts the music that was asked for in silence. Its level has gone on moving, and the next
  // `StepFades` sets the volume.
  if (mixer.speaker && !MusicName().empty()) mixer.speaker->StartLoop(mixer.currentVoice, MusicName());
}

void Audio::SetPaused(bool paused) {
  if (const auto& speaker = Global<Mixer>().speaker) speaker->SetPaused(paused);
}

void Audio::Play(const std::string& name, float volume) { Global<Mixer>().PlayEffect(name, volume, 0); }

void Audio::PlayAt(const std::string& name, Vec3 position, float volume) {
  auto& mixer = Global<Mixer>();
  if (!mixer.listener || !mixer.listener->IsRunning()) return Play(name, volume);
  const Node& camera = mixer.listener->GetNode();
  // Leaves out height and measures in ranges, so 1 is the edge of hearing.
  const Vec3 offset = (position - SpotLookedAt(camera)) * Vec3(1, 0, 1) / mixer.listener->range;
  // With a range of 36, a sound is at full volume up to 12 away, at half at 24 and silent from 36.
  const float loudness = Clamp01((1 - Length(offset)) / (1 - kFullVolumeShare));
  mixer.PlayEffect(name, volume * loudness, glm::dot(offset, camera.Right()));
}

std::optional<float> Audio::LastPlayTime(const std::string& name) {
  const auto& times = Global<Mixer>().playTimes;
  return times.contains(name) ? std::optional(times.at(name)) : std::nullopt;
}

void Audio::ClearPlayTimes() { Global<Mixer>().playTimes.clear(); }

void Audio::PlayMusic(const std::string& name, float volume, float fadeSeconds) {
  auto& mixer = Global<Mixer>();
  if (!mixer.Exists(name)) return;
  // The current track is not started again, but its fade turns upwards, even if it had been told
  // to stop.
  if (mixer.CurrentTrack().name != name) {
    StopMusic(fadeSeconds);
    // The new track takes the other voice, so that the old one can fade out beneath it. With two
    // voices, a third track cuts off whatever is still fading there.
    mixer.currentVoice = (mixer.currentVoice + 1) % Speaker::kLoopVoices;
    mixer.CurrentTrack() = {.name = name};
    if (mixer.speaker) mixer.speaker->StartLoop(mixer.currentVoice, name);
  }
  mixer.CurrentTrack().volume = volume;
  mixer.CurrentTrack().Fade(true, fadeSeconds);
}

void Audio::StopMusic(float fadeSeconds) { Global<Mixer>().CurrentTrack().Fade(false, fadeSeconds); }

std::string Audio::MusicName() {
  const Track& track = Global<Mixer>().CurrentTrack();
  return track.isWanted ? track.name : std::string();
}

float Audio::MusicVolume() { return Global<Mixer>().musicVolume; }

// Reaches the music at the next `StepFades`. The effect volume counts only when an effect starts.
void Audio::SetMusicVolume(float volume) { Global<Mixer>().musicVolume = Clamp01(volume); }

float Audio::EffectVolume() { return Global<Mixer>().effectVolume; }

void Audio::SetEffectVolume(float volume) { Global<Mixer>().effectVolume = Clamp01(volume); }

REGISTER_COMPONENT(AudioListener);

void AudioListener::Bind(Binder& bind) { BIND_PROPERTIES(range); }

// The listener enabled last is the one that counts.
void AudioListener::OnEnabled() { Global<Mixer>().listener = this; }

}  // namespace engine
