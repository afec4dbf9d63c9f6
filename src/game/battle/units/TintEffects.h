#pragma once

#include "game/Game.h"

namespace engine {
class Model;
}

namespace game {

/// Lays a colour over the model on its node for a while. It is added when first needed.
class TintEffect : public Component {
 public:
  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override;

  /// Starts it afresh, for a fifth of a second.
  void Active();
  void SetColor(Color value) { color = value; }
  void SetLifeTime(float time) { mLife = time; }

 protected:
  explicit TintEffect(Color tint) : color(tint) {}
  /// From 0 to 1.
  virtual float Strength() const = 0;

  /// The seconds left.
  float mLife = 0;

 private:
  Ref<Model> model;
  Color color;
};

/// The red flicker of a unit that is hit.
class HittedMatEffect final : public TintEffect {
 public:
  HittedMatEffect() : TintEffect({1, 0, 0}) {}

 private:
  float Strength() const override;
};

/// The steady yellow of a slowed unit.
class JiansuMatEffect final : public TintEffect {
 public:
  JiansuMatEffect() : TintEffect(Color::Bytes(255, 235, 4)) {}

 private:
  float Strength() const override;
};

/// Blends the clothes of a unit that has changed colours from the old colour to the new, with a flash as they turn.
class DyeChange final : public Component {
 public:
  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override;

  void Start(Color from, Color to);

 private:
  Ref<Model> model;
  Color before, after;
  float age = 0;
  bool isTurning = false;
};

}  // namespace game
