/*
 * Declares a dialog whose texts, buttons and close button are set by its caller after it has
 * opened.
 */
#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The confirm dialog, with one button or two. It never closes itself: the buttons' actions decide.
class ChooseWindow final : public UIWindowBase {
 public:
  using ClickBtnCallback = Action;

  void Bind(Binder& bind) override;
  void OnOpen() override;

  void SetViewText(const std::string& desc, const std::string& btnConfirm = "确认",
                   const std::string& btnCancle = "取消", const std::string& title = "提示");
  // Takes the description from the response code; the other texts work as above.
  void SetViewText(int responseCode, const std::string& btnConfirm = "确认", const std::string& btnCancle = "取消",
                   const std::string& title = "提示");
  // The last call of either overload decides the layout: two buttons side by side, or one in the
  // middle.
  void SetButtonCallBack(ClickBtnCallback confirm, ClickBtnCallback cancle);
  void SetButtonCallBack(ClickBtnCallback confirm);
  void SetCloseBtnShow(bool isShow);
  static void CopyQQAndUserId();

  void OnClickConfirm();
  void OnClickCancle();

 private:
  Ref<Text> titleTxt, descTxt, btnConfirmTxt, btnCancleTxt;
  Ref<Node> closeBtn, confirmBtn, cancleBtn;
  // Kept until replaced; opening the window doesn't clear them.
  ClickBtnCallback s_OnClickConfirmBtn, s_OnClickCancleBtn;
};

}  // namespace game
