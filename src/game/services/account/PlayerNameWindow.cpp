/*
 * Offers a name to edit and stores it once BadWordFilter has no findings. The saved isRename flag
 * joins the two ends: OnClikRename sets it after the first accepted name, and OnOpen reads it to
 * show the close button and to choose between the current name and a random one.
 */
#include "engine/ui/InputField.h"
#include "game/lobby/LevelScene.h"
#include "game/player/UserData.h"
#include "game/services/account/BadWordFilter.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/DataManage.h"

namespace game {
namespace {

const Saved<bool> kHasChosenName{"Guid", "isRename"};

}  // namespace

/// Lets the player choose a name. The first time, only a valid name closes it.
class PlayerNameWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void OnClickRandomName() { renamText->SetText(DataManage::GetRandmoName()); }
  void OnClikRename();

 private:
  Ref<InputField> renamText;
  Ref<Node> closeBtn;
};

REGISTER_WINDOW(PlayerNameWindow);

void PlayerNameWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(renamText, closeBtn);
  BIND_HANDLERS(OnClickRandomName, OnClikRename);
}

void PlayerNameWindow::OnOpen() {
  renamText->SetText(UserData::GetUserName());
  closeBtn->SetActive(kHasChosenName.Get());
  if (!kHasChosenName.Get()) OnClickRandomName();
}

void PlayerNameWindow::OnClikRename() {
  // A Chinese keyboard types the wide space.
  const std::string name = Replace(Trim(Replace(renamText->GetText(), "\u3000", " ")), " ", "");
  // Inner spaces are gone by now, so "ab cd" is checked and saved as "abcd", and spaces can't
  // split a banned word.
  const auto findings = BadWordFilter::Search(name, BadWordFilter::Sources());
  for (const std::string& finding : findings) Logger::Info(" ====== " + finding);
  // A name typed as nothing but spaces is empty by this point.
  if (name.empty() || !findings.empty()) return UIManager::OpenTip("请输入正确的名字");

  Logger::Info("==================  name === " + name);
  UserData::SetUserName(name);
  if (LevelScene::Instance) LevelScene::Instance->RefreshName();
  kHasChosenName.Set(true);
  OnClickClose();
}

}  // namespace game
