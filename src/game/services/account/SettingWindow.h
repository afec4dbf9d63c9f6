#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

struct CloudSave;

/// The switches, the account with its WeChat login, and the ways to help and legal pages.
class SettingWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnOpen() override;
  void InitUI();
  void RefreshEmailRed();

  void OnClickMusic();
  void OnClickSound();
  void OnClickZhendong();
  void OnClickQuality();
  void OnClickAccount();
  void OnClickCopyUserId();
  void OnClickDidBtn();
  void OnClickCopyQQ();
  void OnClickJoinQQ();
  void OnClickCDKey();
  void OnClickEmail();
  void OnClickBasicInfo();
  void OnClickUserProtocol();
  void OnClickPrivacyProtocol();
  void OnClickIdentifyProtocol();
  void OnClickThirdPartySDK();
  void OnClickSystemPermissions();
  void OnClickPersonalInformation();

  // The account switch. Nothing on the device changes until the account's save has arrived.
  void GetPlayerIdByCode(const std::string& code);
  void OnLoginSuccess(const std::string& playerId, const std::string& code);
  void LoginAccount(const std::string& playerId);
  /// For a guest whose account has no save: its progress becomes the account's.
  void LoginAccountAndUpLoad(const std::string& playerId);

  static inline Ref<SettingWindow> Instance;

 private:
  void SetBtnState(const Ref<Image>& image, const Ref<Text>& label, bool on) const;
  void FetchSave(const std::string& playerId, const std::function<void(const CloudSave&)>& onArrival);
  void BindGuestTo(const std::string& playerId);
  void EnterSaveAtSafeMoment(const std::string& playerId, const CloudSave& save);
  void AtSafeMoment(const Action& steps);
  /// Sends every record under that player's id; the rest of the switch waits for this upload to arrive, and is given
  /// what it carried.
  void UploadThen(const std::string& owner, const std::function<void(const CloudSave& sent)>& onArrival);

  List<Sprite> btnSprite;
  Ref<Text> musicText, soundText, zhendongText, qualityBtn, versionText, accountText, didText, wxBtnText, qqText;
  Ref<Image> musicBg, soundBg, zhendongBg;
  Ref<Node> emailRed;
  /// Replies to an earlier login than the latest are ignored.
  int loginCount = 0;
};

}  // namespace game
