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

  /// Steps aside from the `others`, and off what `covers` a room in the plane of the camera; false when there is no
  /// room for it near its unit.
  bool FindRoom(const List<Ref<FloatingNumber>>& others, const Node& camera,
                const std::function<bool(const Rect&)>& covers);
  /// True when as many of the `others` as can be read at once already show around its spot.
  bool Crowded(const List<Ref<FloatingNumber>>& others, const Node& camera) const;
  /// The nearest of the `others` around its spot that is young and of its kind, and could take its figure.
  Ref<FloatingNumber> NearestSum(const List<Ref<FloatingNumber>>& others, const Node& camera) const;
  /// Shows `text` for a figure that has grown, and swells again if it is still rising.
  void Absorb(std::string text);
  bool IsShowing() const;
  void Hide();

  /// What it counts, and the kind of count: only numbers of one kind add up.
  float figure = 0;
  std::string kind;

 protected:
  void Show(std::string text);

 private:
  void Pose();
  /// The room that it takes on its way up from its unit to where it comes to rest, in the plane of the camera.
  Rect Extent(const Node& camera) const;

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
