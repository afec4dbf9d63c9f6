#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The desktop developer's panel.
class DebugPCWindow final : public UIWindowBase {
 public:
  static inline bool IsPCGM = false;
};

}  // namespace game
