#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The window of one hero of the lobby's strip.
class LevelSceneHeroWindow final : public UIWindowBase {
 public:
  static inline Ref<LevelSceneHeroWindow> Instance;

  void RefreshEquip() {}  // TODO:
};

}  // namespace game
