#include "engine/ui/Font.h"
#include "engine/ui/InputField.h"
#include "game/lobby/LevelScene.h"
#include "game/player/UserData.h"
#include "game/services/account/BadWordFilter.h"
#include "game/shell/LanguageManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/DataManage.h"

namespace game {
namespace {

const Saved<bool> kHasChosenName{"Guid", "isRename"};
const std::string kEnterAName = "请输入正确的名字";

std::string Why(Objection objection) {
  const std::size_t longestRun = BadWordFilter::kLongestRun + 1;
  switch (objection) {
    case Objection::Word: return LanguageManager::GetTxt(LanguageKey::LS_CorrectName);
    case Objection::Address: return "名字里不能有网址";
    case Objection::Capitals: return Format("名字里不能连用{0}个以上的大写字母", longestRun);
    case Objection::Punctuation: return Format("名字里不能连用{0}个以上的标点", longestRun);
  }
  return kEnterAName;
}

/// Why the name can't be taken, or nothing. A name kept from an older game may hold what the field now refuses.
std::optional<std::string> RefusalOf(const std::string& name) {
  if (name.empty()) return kEnterAName;
  if (!std::ranges::all_of(DecodeUtf8(name), Font::Inks)) return "名字里有显示不出来的字";
  const auto findings = BadWordFilter::Search(name, BadWordFilter::Sources());
  for (const auto& finding : findings) Logger::Info(" ====== " + finding.part);
  if (!findings.empty()) return Why(findings.front().objection);
  return std::nullopt;
}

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
  if (const auto refusal = RefusalOf(name)) return UIManager::OpenTip(*refusal);

  Logger::Info("==================  name === " + name);
  UserData::SetUserName(name);
  if (LevelScene::Instance) LevelScene::Instance->RefreshName();
  kHasChosenName.Set(true);
  OnClickClose();
}

}  // namespace game
