#pragma once

#include "game/Game.h"

namespace engine {
class WorldSprite;
}

namespace game {

/// The life bar and the star badge over a unit.
class CharacterUI final : public Component {
 public:
  static constexpr int kPlayerColor = 1;
  static constexpr int kComputerColor = 2;

  void Bind(Binder& bind) override;

  /// A full bar is hidden.
  void SetLifeProgress(float progress);
  /// 0 for none; there are no more than three.
  void SetStar(int star);
  void SetTeamColor(int index);

 private:
  Ref<WorldSprite> livesSpriteBG, livesSprite;
  Ref<Node> start1, start2, start3;
};

}  // namespace game
