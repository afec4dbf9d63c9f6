#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays assets/Audio/<name>.wav. A missing sound is reported, with or without a device.
struct Audio {
  /// A sound that is asked for again within this many real seconds is heard once.
  static constexpr float kRepeatGap = 0.05F;

  /// Until this is called, or when there is no device, all else works in silence.
  static void OpenDevice();
  /// Holds all that is playing, as while the window is minimised.
  static void SetPaused(bool paused);

  static void Play(const std::string& name, float volume = 1);
  /// Fainter and further to one side with its distance from the `AudioListener`; like `Play` when there is none.
  static void PlayAt(const std::string& name, Vec3 position, float volume = 1);
  /// The unscaled time at which that effect last began.
  static std::optional<float> LastPlayTime(const std::string& name);
  static void ClearPlayTimes();

  /// Loops the track and fades out any other; the one that is playing carries on.
  static void PlayMusic(const std::string& name, float volume = 1, float fadeSeconds = 0.5F);
  static void StopMusic(float fadeSeconds = 0.5F);
  /// Empty once the music has been told to stop.
  static std::string MusicName();

  // The player's two switches, from 0 (off) to 1.
  static float MusicVolume();
  static void SetMusicVolume(float volume);
  static float EffectVolume();
  static void SetEffectVolume(float volume);
};

/// Put on the field's camera: positional sounds are heard from the spot on the ground that it looks at.
class AudioListener final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnabled() override;

  /// Nothing is heard from further away; within a third of it, all is at full volume.
  float range = 36;
};

}  // namespace engine
