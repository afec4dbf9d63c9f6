#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/render/Model.h"

namespace engine {

struct Clip;

/// Plays the clips of the model on its node. Clip events fire in `Phase::Animation`, whether or not anything is drawn.
class Animator final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override { Restart(); }
  void OnEnabled() override;
  /// A hidden animator goes back to its first clip; one that is only switched off keeps its place.
  void OnDisabled() override;

  /// Starts the clip of that name from its beginning; an unknown name is ignored.
  void Trigger(std::string_view name);
  /// In seconds at speed 1; 0 for an unknown name.
  float ClipLength(std::string_view name) const;
  /// Empty without clips.
  std::string_view ClipName() const;
  /// Goes back to the first clip, with no blend.
  void Restart();

  /// Fills in each part's transform, from the model at rest to the model now.
  void Pose(std::span<Mat4> parts) const;

  float speed = 1;
  /// Gets the name of each clip event; a listener may call `Trigger`.
  Event<std::string> onEvent;

 private:
  friend class Roster<Animator>;
  friend struct Animators;

  void Play(const Clip& next);
  void Advance(float seconds);
  bool FireDueEvents();

  /// The clip to begin with, if not the model's first.
  std::string start;
  ModelFile model;
  const Clip* clip = nullptr;
  const Clip* fadingClip = nullptr;
  float time = 0, fadingTime = 0, fadeLeft = 0;
  std::size_t nextEvent = 0;
  unsigned playCount = 0;
  bool isOnRoster = false;
};

}  // namespace engine
