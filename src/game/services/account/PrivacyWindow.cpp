/*
 * Lets the player read the two web pages, then go on or leave. Refusing exits the game.
 */
#include "game/services/account/PrivacyWindow.h"

#include "game/services/account/WebPages.h"
#include "game/shell/ApplicationManager.h"

namespace game {

REGISTER_WINDOW(PrivacyWindow);

void PrivacyWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_HANDLERS(OnClickAgree, OnClickDisagree, OnClickPrivacy, OnClickAgreement);
}

void PrivacyWindow::OnClickAgree() {
  OnClickClose();
  // The callback is optional, and runs after the window has been told to close.
  if (agreeCallback) agreeCallback();
}

void PrivacyWindow::OnClickDisagree() { ApplicationManager::ExitGame(); }
void PrivacyWindow::OnClickPrivacy() { web::Open(web::kPrivacy); }
void PrivacyWindow::OnClickAgreement() { web::Open(web::kAgreement); }

}  // namespace game
