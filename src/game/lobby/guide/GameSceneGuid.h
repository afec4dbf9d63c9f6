#pragma once

#include "game/Game.h"

namespace game {

/// Teaches the skill button in the first match that shows one.
class GameSceneGuid final : public Component {
 public:
  static inline Ref<GameSceneGuid> Instance;

  void StartGuid() {}     // TODO: start the guide.
  void SetStartMove() {}  // TODO: show the overlay.
  void OnClickSkill() {}  // TODO: end the guide.
  int GetCurrentGuideIndex() const { return isGuiding ? guideIndex : 0; }

  bool isGuiding = false;
  int guideIndex = 0;
};

}  // namespace game
