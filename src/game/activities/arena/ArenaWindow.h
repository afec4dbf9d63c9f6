#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The arena.
class ArenaWindow final : public UIWindowBase {
 public:
  void AddCup(int /*cups*/) {}  // TODO:
};

}  // namespace game
