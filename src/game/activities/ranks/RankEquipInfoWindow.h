#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Describes a piece of another player's equipment.
class RankEquipInfoWindow final : public UIWindowBase {
 public:
  void InitEuiqpInfo(int /*id*/, const std::string& /*level*/) {}  // TODO:
};

}  // namespace game
