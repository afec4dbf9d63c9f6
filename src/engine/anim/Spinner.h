#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Turns, bobs and swells its node, and fades a model on it, from the moment it is shown.
class Spinner final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;

  /// Degrees a second about each axis.
  Vec3 spin{0};
  /// The seconds that the curves below take.
  float period = 1;
  bool loop = true;
  /// Evenly spaced keys: factors of the authored scale, fractions of `travel`, and the model's alpha.
  List<float> sizes, moves, alphas;
  Vec3 travel{0, 1, 0};

 private:
  void Apply();

  float time = 0;
  Vec3 restPosition{0}, restScale{1};
  Quat restRotation = kNoRotation;
};

}  // namespace engine
