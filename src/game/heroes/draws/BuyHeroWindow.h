#pragma once

#include "game/player/Reasons.h"
#include "game/player/rewards/ChestTyep.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Plays the draw of a hero card bag.
class BuyHeroWindow final : public UIWindowBase {
 public:
  void DoubleVideoCallback() {}  // TODO:
  static inline Ref<BuyHeroWindow> Instance;
  void InitCardBag(ChestTyep /*type*/, OutputWay /*way*/) {}  // TODO:
};

}  // namespace game
