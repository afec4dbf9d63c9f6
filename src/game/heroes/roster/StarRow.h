#pragma once

#include "game/Game.h"

namespace game {

/// Five stars in their sockets: the layout `UI/Common/StarRow`.
class StarRow final : public Component {
 public:
  void Bind(Binder& bind) override { BIND_FIELDS(starbg, star); }

  /// One star, in the quality's look, for each awakening stage.
  void ShowStage(int quality, int stage);
  /// Star-ups climb three tiers of five; the full row of the tier below shows through.
  void ShowStarUps(int count);

  static constexpr int kMostStarUps = 15;

 private:
  void Show(int slot, int tier, bool isLit);

  List<Ref<Image>> starbg, star;
};

/// The three moons that count the star-ups beyond the stars, in five tiers.
class MoonRow final : public Component {
 public:
  void Bind(Binder& bind) override { BIND_FIELDS(moonbg, moon); }
  /// Hides the row while the stars are enough.
  void ShowStarUps(int count);

 private:
  List<Ref<Image>> moonbg, moon;
};

}  // namespace game
