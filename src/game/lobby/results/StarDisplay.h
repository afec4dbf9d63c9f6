#pragma once

#include "game/Game.h"

namespace engine {
class ClipPlayer;
}

namespace game {

/// The tier's emblem over the stars of the level, which it lights or puts out one by one. It stores nothing.
class StarDisplay final : public Component {
 public:
  void Bind(Binder& bind) override;
  /// Starts from a total of `stars` and runs through `change` more, or fewer.
  void Play(int stars, int change);

 private:
  Routine StartAdd(int stars, int count);
  Routine StartDel(int stars, int count);
  Routine TurnToLevelOf(int stars, int lit);
  void ShowLevelOf(int stars, int lit);

  Ref<ClipPlayer> emblem;
  Ref<Image> emblemImg;
  Ref<Text> levelName;
  List<Ref<ClipPlayer>> slots;
};

}  // namespace game
