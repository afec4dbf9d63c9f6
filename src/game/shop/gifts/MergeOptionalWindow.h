#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Where the player picks the hero of a merge gift, and pays.
class MergeOptionalWindow final : public UIWindowBase {
 public:
  void InitView(int /*index*/) {}  // TODO:
};

}  // namespace game
