#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The settings and the account.
class SettingWindow final : public UIWindowBase {
 public:
  void OnLoginSuccess(const std::string& /*playerId*/, const std::string& /*code*/) {}  // TODO:
  static inline Ref<SettingWindow> Instance;
};

}  // namespace game
