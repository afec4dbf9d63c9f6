#pragma once

#include "game/Game.h"

namespace game {

class UpSoldierBox;

/// The lobby's follower page.
class Soldier final : public Component {
 public:
  static inline Ref<Soldier> Instance;

  void UpSoldier() {}                                                         // TODO:
  void UpBox() {}                                                             // TODO:
  Ref<UpSoldierBox> GetSoldierBoxByIndex(int /*index*/) const { return {}; }  // TODO:
};

}  // namespace game
