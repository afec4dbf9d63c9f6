#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Asks for consent to the privacy policy.
class PrivacyWindow final : public UIWindowBase {
 public:
  Action agreeCallback;
};

}  // namespace game
