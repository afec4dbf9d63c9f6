/*
 * Shows the stored settings and account, and changes them on clicks. Handlers for sound, vibration
 * and quality write the new value first and then call InitUI, which reads the stores again, so the
 * labels follow what was saved and not what was clicked. The two volume handlers share FlipVolume,
 * and the copy handlers share Copy. User, privacy and identity pages try the publisher SDK before
 * the browser; the other three pages go straight to the browser.
 */
#include "game/services/account/SettingWindow.h"

#include "engine/audio/Audio.h"
#include "game/activities/mail/EmailManager.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/Sdks.h"
#include "game/services/account/WebPages.h"
#include "game/services/host/AndroidManager.h"
#include "game/services/server/ServerData.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

/// By the stored quality, from 1.
const List<std::string> kQualityNames{"标准", "高清", "超清"};

// The default of 1 makes a volume count as on until something has been stored.
const Saved<float> kMusicVolume{"GameSettingData", "MusicVolume", 1};
const Saved<float> kEffectVolume{"GameSettingData", "SFXVolume", 1};
const Saved<float> kTotalVolume{"GameSettingData", "TotleVolume", 1};

// Works as a switch and not as a slider: a stored 0.4 becomes 0, and the next click gives 1, so
// the 0.4 doesn't come back. Which volume is flipped depends on both arguments, so the store and
// the setter must belong together.
void FlipVolume(const Saved<float>& stored, void (*setVolume)(float), const char* logName) {
  const float volume = stored.Get() > 0 ? 0 : 1;
  setVolume(volume);
  Logger::Info(Str("  ", logName, "  ", volume, " "));
  // The music and effect values are read back from Audio after the setter has run, so the stores
  // hold what the engine reports. Reading them before it would save the old state. The total keeps
  // its value.
  kMusicVolume.Set(Audio::MusicVolume());
  kEffectVolume.Set(Audio::EffectVolume());
  kTotalVolume.Set(kTotalVolume.Get());
}

void Copy(const std::string& text, const std::string& tip) {
  ApplicationManager::CopyText(text);
  UIManager::OpenTip(tip);
}

/// Where there is no SDK to show the page, the browser does.
void ShowProtocol(ProtocolPage page, const char* webPage) {
  if (!PublisherSdk::ShowProtocol(page)) web::Open(webPage);
}

}  // namespace

REGISTER_WINDOW(SettingWindow);

void SettingWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_PROPERTIES(btnSprite);
  BIND_FIELDS(musicText, soundText, zhendongText, musicBg, soundBg, zhendongBg, qualityBtn);
  BIND_FIELDS(versionText, accountText, didText, wxBtnText, qqText, emailRed);
  BIND_HANDLERS(OnClickMusic, OnClickSound, OnClickZhendong, OnClickQuality, OnClickAccount, OnClickCopyUserId,
                OnClickDidBtn, OnClickCopyQQ, OnClickJoinQQ, OnClickCDKey, OnClickEmail, OnClickBasicInfo);
  BIND_HANDLERS(OnClickUserProtocol, OnClickPrivacyProtocol, OnClickIdentifyProtocol, OnClickThirdPartySDK,
                OnClickSystemPermissions, OnClickPersonalInformation);
}

void SettingWindow::OnCreated() {
  UIWindowBase::OnCreated();
  Instance = this;
}

void SettingWindow::OnOpen() {
  versionText->SetText("当前版本号：v" + Params::AppVersion);
  didText->SetPlainText("Did:" + PublisherSdk::GetDeviceId());
  qqText->SetText("客服QQ：" + Params::Contact_QQ);
  // The mail mark has its own refresh, as InitUI doesn't touch it.
  RefreshEmailRed();
  InitUI();
}

void SettingWindow::RefreshEmailRed() { emailRed->SetActive(EmailManager::Instance().GetEmailRed()); }

// Must run after each change of a setting shown here, since nothing else in this class updates
// these labels. It writes to no store, so calling it again is harmless.
void SettingWindow::InitUI() {
  SetBtnState(musicBg, musicText, kMusicVolume.Get() > 0);
  SetBtnState(soundBg, soundText, kEffectVolume.Get() > 0);
  SetBtnState(zhendongBg, zhendongText, UserData::GetZhenDong());
  // Stored qualities start at 1 and the list at 0: a stored 2 gives index 1, "高清". A value outside
  // 1 to 3 leaves the button's text as it was.
  const int quality = saved::GameQuality().Get() - 1;
  if (kQualityNames.HasIndex(quality)) qualityBtn->SetText(kQualityNames[quality]);
  accountText->SetPlainText("ID:" + ServerData::Instance().openKey);
  wxBtnText->SetText(AndroidManager::IsWeChatAccount() ? "切换账号" : "微信登录");
}

void SettingWindow::SetBtnState(const Ref<Image>& image, const Ref<Text>& label, bool on) const {
  // The order of btnSprite matters: the first sprite means on, the second off. The list needs both
  // before InitUI runs.
  image->SetSprite(btnSprite[on ? 0 : 1]);
  label->SetText(on ? "开启" : "关闭");
  label->outlineColor = on ? Color::Bytes(0, 102, 0) : Color::Bytes(143, 50, 53);
}

void SettingWindow::OnClickMusic() {
  FlipVolume(kMusicVolume, Audio::SetMusicVolume, "SetMusic");
  InitUI();
}

void SettingWindow::OnClickSound() {
  FlipVolume(kEffectVolume, Audio::SetEffectVolume, "SetSFX");
  InitUI();
}

void SettingWindow::OnClickZhendong() {
  UserData::SetZhenDong(!UserData::GetZhenDong());
  InitUI();
}

void SettingWindow::OnClickQuality() {
  const int quality = saved::GameQuality().Get();
  // Steps through the qualities and wraps: 1 % 3 + 1 = 2, 2 gives 3, and 3 % 3 + 1 = 1. A stored
  // value outside that range is left alone.
  if (kQualityNames.HasIndex(quality - 1)) saved::GameQuality().Set(quality % kQualityNames.Count() + 1);
  InitUI();
  // SetQuality takes no argument, so the new value is stored before this call.
  ApplicationManager::SetQuality();
}

void SettingWindow::OnClickAccount() { AndroidManager::Instance().LoginWeiXin(); }
void SettingWindow::OnClickCopyUserId() { Copy(ServerData::Instance().openKey, "ID复制成功"); }
void SettingWindow::OnClickCopyQQ() { Copy(Params::Contact_QQ, "QQ复制成功"); }

void SettingWindow::OnClickDidBtn() {
  const std::string id = PublisherSdk::GetDeviceId();
  Logger::Info("----did " + id);
  Copy(id, "已获取到粘贴板");
}

void SettingWindow::OnClickJoinQQ() {
  // A false result is the only sign that the group could not be opened, and the tip tells the
  // player so.
  if (!AndroidManager::Instance().JoinQQGroup(Params::QQGroupKey)) UIManager::OpenTip("未安装手Q或安装的版本不支持");
}

void SettingWindow::OnClickCDKey() { UIManager::OpenUIWindow("CDKeyWindow"); }
void SettingWindow::OnClickBasicInfo() { UIManager::OpenUIWindow("SettingBasicInfoWindow"); }

void SettingWindow::OnClickEmail() {
  // The settings are closed before the mail opens, unlike the code and basic-info windows, which
  // open without closing this one. Nothing after this line uses a member of the window.
  OnClickClose();
  UIManager::OpenUIWindow("EmailWindow");
}

void SettingWindow::OnClickUserProtocol() { ShowProtocol(ProtocolPage::User, web::kAgreement); }
void SettingWindow::OnClickPrivacyProtocol() { ShowProtocol(ProtocolPage::Privacy, web::kPrivacy); }
void SettingWindow::OnClickIdentifyProtocol() { ShowProtocol(ProtocolPage::Identify, web::kIdentity); }
void SettingWindow::OnClickThirdPartySDK() { web::Open(web::kThirdPartySdks); }
void SettingWindow::OnClickSystemPermissions() { web::Open(web::kPermissions); }
void SettingWindow::OnClickPersonalInformation() { web::Open(web::kPersonalInformation); }

}  // namespace game
