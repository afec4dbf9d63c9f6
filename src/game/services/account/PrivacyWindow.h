#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Asks for consent to the privacy policy; to refuse is to quit.
class PrivacyWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnClickAgree();
  void OnClickDisagree();
  void OnClickPrivacy();
  void OnClickAgreement();

  Action agreeCallback;
};

}  // namespace game
