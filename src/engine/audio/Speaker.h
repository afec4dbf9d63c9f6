#pragma once

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

/// The sound device, with two voices for looping music and the rest for effects.
class Speaker {
 public:
  /// Null when there is no device.
  static std::unique_ptr<Speaker> Open();
  /// The asset that holds a sound.
  static std::string FileOf(const std::string& name) { return "Audio/" + name + ".wav"; }
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  /// `pan` runs from -1, left, to 1.
  void PlayEffect(const std::string& name, float volume, float pan);
  /// Starts at no volume.
  void StartLoop(int voice, const std::string& name);
  void SetLoopVolume(int voice, float volume);
  void StopLoop(int voice);
  void SetPaused(bool paused);

  static constexpr int kLoopVoices = 2;

 private:
  Speaker() = default;
  Mix_Chunk* Load(const std::string& name);

  std::map<std::string, Mix_Chunk*> sounds;
};

}  // namespace engine
