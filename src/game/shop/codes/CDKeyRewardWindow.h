#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Shows and grants what a gift code gave.
class CDKeyRewardWindow final : public UIWindowBase {
 public:
  void InitView(const Json& /*rewards*/) {}  // TODO:
};

}  // namespace game
