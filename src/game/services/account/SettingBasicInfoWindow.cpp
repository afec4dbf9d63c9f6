/*
 * Fills one read-only page: name, id, app name and version come from local values when the window
 * opens, while the real-name line waits for the publisher SDK's reply.
 */
#include "game/player/UserData.h"
#include "game/services/Sdks.h"
#include "game/services/server/ServerData.h"
#include "game/shell/Params.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Who is playing what, and whether this device has passed the real-name check.
class SettingBasicInfoWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;

 private:
  Ref<Text> roleName, roleId, realName, appName, version;
};

REGISTER_WINDOW(SettingBasicInfoWindow);

void SettingBasicInfoWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(roleName, roleId, realName, appName, version);
}

void SettingBasicInfoWindow::OnOpen() {
  roleName->SetPlainText(UserData::GetUserName());
  roleId->SetPlainText(ServerData::Instance().openKey);
  appName->SetText(Params::AppName);
  version->SetText(Params::AppVersion);
  // Of the reply's two flags only isVerified reaches the screen; isAdult is just logged.
  const auto onSuccess = [this](bool isAdult, bool isVerified) {
    Logger::Info(Str("get device Verified onSuc isRealNameVerified:", isVerified, "---isAdult:", isAdult));
    realName->SetText(isVerified ? "已实名" : "未实名");
  };
  // The other four texts don't depend on this query. On failure only the log changes, and realName
  // keeps the text it had.
  PublisherSdk::QueryRealName(Weak(onSuccess), [](int number, const std::string& message) {
    Logger::Info(Str("get device Verified info OnFail:", number, ",errMsg:", message));
  });
}

}  // namespace game
