#pragma once

#include "game/Game.h"

namespace game {

/// Lays out the arena of the map that the player's ladder level has reached: one band of ten levels a map, the
/// last map from its first level on.
class BattleMap final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;

  /// The arena layout of the map that the level belongs to.
  const std::string& ArenaOf(int level) const;

 private:
  /// One for each map, in the gallery's order.
  List<std::string> arenas;
};

}  // namespace game
