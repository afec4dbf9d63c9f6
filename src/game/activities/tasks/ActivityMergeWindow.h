#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The server-merge activity.
class ActivityMergeWindow final : public UIWindowBase {
 public:
  void RefreshGift() {}  // TODO:
};

}  // namespace game
