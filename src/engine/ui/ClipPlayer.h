#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/scene/Node.h"

namespace engine {

class UiClip;

NAMED_ENUM(WhenDone, Stay, Hide, Destroy);

/// Plays key-framed clips on the UI nodes below it; see docs/controls.md. It rests while it is not running.
class ClipPlayer : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  /// Starts the clip from its beginning, in place of the one on that channel; throws for an unknown name.
  /// Higher channels play over lower ones.
  void Play(const std::string& name, bool looping = false, int channel = 0);
  void Stop(int channel = 0) { channels.erase(channel); }
  bool Has(const std::string& name) const { return clips.contains(name); }
  float LengthOf(const std::string& name) const;
  /// The clip last started on the channel, also once it has ended; empty when there is none.
  std::string Current(int channel = 0) const;
  bool IsPlaying(int channel = 0) const;
  /// Throws for an unknown name.
  void SetSkin(const std::string& name);
  const std::string& Skin() const { return skin; }

  float speed = 1;
  bool unscaled = false;
  /// What becomes of the node when a clip that does not loop ends and no other has been started.
  WhenDone whenDone = WhenDone::Stay;
  /// With the clip's name, at its end and at the end of each loop.
  Event<std::string> onComplete;
  /// With the event's name, exactly once each time that the clip passes it.
  Event<std::string> onEvent;

 private:
  friend struct ClipPlayers;
  struct Playback {
    std::shared_ptr<UiClip> clip;
    int channel = 0;
    bool isLooping = false, hasEnded = false;
    float time = 0;
    int nextEvent = 0;
  };

  void AttachClips();
  void Step();
  void Advance(Playback& playback);
  bool IsCurrent(const Playback& playback) const;
  void Finish(Playback& playback);

  std::map<std::string, std::shared_ptr<UiClip>> clips, skins;
  std::map<int, std::shared_ptr<Playback>> channels;
  std::string autoplay, skin;
  /// Whether the `autoplay` clip loops.
  bool loop = false;
};

}  // namespace engine
