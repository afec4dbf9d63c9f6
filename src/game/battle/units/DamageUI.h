#pragma once

#include "game/Game.h"

namespace engine {
class WorldText;
}

namespace game {

/// A number that pops up over a unit, drifts and is gone within a second.
class FloatingNumber : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnFrame() override;

  /// Until it has shrunk away.
  bool IsShowing() const;

 protected:
  void Show(std::string text);

 private:
  void Pose();

  Ref<WorldText> damageText;
  float age = 0;
  float drift = 0;
};

/// The number of "GameScene/DamageUI" and "GameScene/CritDamageUI".
class DamageUI final : public FloatingNumber {
 public:
  void ShowDamage(std::string text) { Show(std::move(text)); }
};

/// The number of "GameScene/AddLifeUI".
class AddLifeUI final : public FloatingNumber {
 public:
  void AddLife(std::string text) { Show(std::move(text)); }
};

}  // namespace game
