#pragma once

#include "game/activities/buttons/FuncEnum.h"

namespace game {

/// A function button of the main screen.
class FuncBtn : public Component {
 public:
  // TODO: register in LevelSceneManager::funcBtnDic, and keep the red dot and the tick.
  virtual void RefreshBtn() {}
};

}  // namespace game
