/*
 * Fills in a dialog's texts and runs the action stored for whichever button is clicked. A caller
 * opens the window, sets the texts, directly or from a response code, and then sets one action or
 * two, which also decides how the buttons are laid out. An empty action makes its button do
 * nothing.
 */
#include "game/shell/windows/ChooseWindow.h"

#include "game/services/server/ServerData.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/Params.h"

namespace game {
namespace {

constexpr float kButtonX = 145;
constexpr float kButtonY = -162;

// A code without a text of its own is shown as a number, so that 500 ends the message with "500".
std::string MessageFor(int responseCode) {
  switch (responseCode) {
    case 100: return "账号不存在!";
    case 1002: return "获取数据异常!";
    case -1: return "网络异常!";
    default: return Str("未知错误! 错误码", responseCode);
  }
}

// By value, as an action may set the next one.
void Run(Action action) {
  if (action) action();
}

}  // namespace

REGISTER_WINDOW(ChooseWindow);

void ChooseWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(titleTxt, descTxt, btnConfirmTxt, btnCancleTxt, closeBtn, confirmBtn, cancleBtn);
  BIND_HANDLERS(OnClickConfirm, OnClickCancle);
}

// Each opening shows the close button again, so a caller that wants it hidden must hide it after
// opening.
void ChooseWindow::OnOpen() { SetCloseBtnShow(true); }

void ChooseWindow::SetViewText(const std::string& desc, const std::string& btnConfirm, const std::string& btnCancle,
                               const std::string& title) {
  descTxt->SetText(desc);
  btnConfirmTxt->SetText(btnConfirm);
  btnCancleTxt->SetText(btnCancle);
  titleTxt->SetText(title);
}

void ChooseWindow::SetViewText(int responseCode, const std::string& btnConfirm, const std::string& btnCancle,
                               const std::string& title) {
  SetViewText(MessageFor(responseCode), btnConfirm, btnCancle, title);
}

void ChooseWindow::SetButtonCallBack(ClickBtnCallback confirm, ClickBtnCallback cancle) {
  // This lays out a single button, centred and with the other hidden, so it has to come before the
  // lines that show both and move them to -145 and 145.
  SetButtonCallBack(std::move(confirm));
  s_OnClickCancleBtn = std::move(cancle);
  cancleBtn->SetActive(true);
  confirmBtn->SetLocalPosition({-kButtonX, kButtonY, 0});
  cancleBtn->SetLocalPosition({kButtonX, kButtonY, 0});
}

void ChooseWindow::SetButtonCallBack(ClickBtnCallback confirm) {
  s_OnClickConfirmBtn = std::move(confirm);
  confirmBtn->SetActive(true);
  confirmBtn->SetLocalPosition({0, kButtonY, 0});
  cancleBtn->SetActive(false);
}

void ChooseWindow::SetCloseBtnShow(bool isShow) { closeBtn->SetActive(isShow); }

void ChooseWindow::CopyQQAndUserId() {
  ApplicationManager::CopyText(Format("ID:{0},客服QQ:{1}", ServerData::Instance().openKey, Params::Contact_QQ));
}

void ChooseWindow::OnClickConfirm() { Run(s_OnClickConfirmBtn); }

void ChooseWindow::OnClickCancle() { Run(s_OnClickCancleBtn); }

}  // namespace game
