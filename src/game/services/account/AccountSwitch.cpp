// The settings window's switch to a WeChat account.

#include "game/lobby/LevelSceneFX.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/account/SettingWindow.h"
#include "game/services/account/SwitchMoment.h"
#include "game/services/host/AndroidManager.h"
#include "game/services/server/CloudSave.h"
#include "game/services/server/ServerData.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/Log.h"
#include "game/shell/windows/SaveFailedWindow.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

void KeepAccount() { UIManager::OpenTip("服务器连接异常!"); }

/// A save is the account's own when it holds the stars that every player has been given.
bool HoldsStars(const CloudSave& save) {
  const auto stars = saved::GameStar();
  if (!save.Has(stars.record.text, stars.key.text)) return false;
  return TryParseInt(save.records.at(stars.record.text).Find(stars.key.text)->m_content).has_value();
}

/// A save that this guest sent to the account itself, whose switch a kill or a lost reply kept from going over: the
/// device holds all of it, and what was played since.
bool IsThisGuestsUpload(const CloudSave& save) {
  return save.records.contains("UserName") &&
         save.records.at("UserName").GetString("UserId") == ServerData::Instance().openKey;
}

/// The names that the switch gives the device: whose it is, and that it runs under WeChat.
std::map<std::string, RecordTable> Named(std::map<std::string, RecordTable> records, const std::string& playerId) {
  records["UserName"].Set("UserId", SingleField(playerId));
  records["UserName"].Set("platform", SingleField(NameOf(AndroidPlatform::WEIXIN)));
  return records;
}

/// The account's records as the device is to hold them. A save that a guest uploaded still names the guest.
std::map<std::string, RecordTable> RecordsOf(const std::string& playerId, const CloudSave& save) {
  return Named(save.records, playerId);
}

/// What the small uploads of the switch send the account: what its cloud lacks, and the names that the switch gives.
CloudSave OwedTo(const std::string& playerId, const CloudSave& unsent) { return {Named(unsent.records, playerId)}; }

/// Hands all that is on its way to the player to the account that the device holds: the tokens in flight, and what
/// the open windows owe, which they pay as they close. The tokens fly on as a picture.
void SettleWhatIsOwed() {
  UIManager::CloseAllUI();
  if (LevelSceneFX::Instance) LevelSceneFX::Instance->CreditUnlanded();
}

/// The save with the newer values in place of its own.
CloudSave LaidOver(CloudSave save, const CloudSave& newer) {
  for (const auto& [record, table] : newer.records) {
    for (const auto& [key, field] : table) save.records[record].Set(key, field);
  }
  return save;
}

/// The account's save with what this device still owes its cloud laid over it, as that is newer: an account that was
/// left in this run or the last, whose small uploads have not all been taken.
CloudSave WithOwed(const std::string& playerId, const CloudSave& save) {
  return LaidOver(save, ServerData::Instance().StillOwed(playerId));
}

/// The device gives way to the account's records whole, or, when it can't note that down first, stays as it was.
/// What the account's cloud lacks of them follows in the small uploads, and what the clouds are owed stays on the
/// disk until they have taken it.
void EnterAccount(const std::string& playerId, const CloudSave& save, const CloudSave& unsent = {}) {
  const CloudSave owed = OwedTo(playerId, unsent);
  try {
    CloudDebt debt = ServerData::Instance().DebtOfSwitch(playerId, owed);
    // A debt may be on the disk without the note that would have finished the switch. Till the device has gone over,
    // the account's cloud is to go on naming the guest that uploaded to it, as a second login knows its own upload by
    // that.
    debt.owed.erase({playerId, "UserName", "UserId"});
    RecordManager::BeginSwitch(playerId, RecordsOf(playerId, save), debt.Contents());
    ServerData::Instance().Owe(std::move(debt));
  } catch (const std::exception& error) {
    Log::Error(Str("Can't switch the account: ", error.what()));
    // A rename that failed after the debt's may have left the new debt on the disk, and the note is taken back.
    if (!RecordManager::IsSwitchNoted()) ServerData::Instance().Debt().PutBack();
    UIManager::OpenUIWindow<SaveFailedWindow>();
    return;
  }
  if (LevelSceneFX::Instance) LevelSceneFX::Instance->SetEnabled(false);
  ServerData::Instance().ChangeUserId(playerId);
  RecordManager::FinishSwitch();
  ServerData::Instance().UpUserData(owed);
  Scenes::Load(ApplicationManager::MainScene);
}

}  // namespace

void SettingWindow::GetPlayerIdByCode(const std::string& code) {
  const auto onReply = [this](const std::string& playerId, const std::string& wechatCode, int /*result*/) {
    playerId.empty() ? UIManager::OpenTip("获取玩家Id失败") : OnLoginSuccess(playerId, wechatCode);
  };
  ServerData::Instance().RequestLoginId("", code, Weak(onReply));
}

void SettingWindow::OnLoginSuccess(const std::string& playerId, const std::string& /*code*/) {
  ++loginCount;
  if (playerId == ServerData::Instance().openKey) return UIManager::OpenTip("登录相同账号");
  if (AndroidManager::IsWeChatAccount()) return LoginAccount(playerId);

  const auto onAnswer = [this, playerId, login = loginCount](const std::optional<std::string>& stars) {
    if (login != loginCount) return;
    if (!stars) return KeepAccount();
    Logger::Info("---SettingWindow 查询数据成功 " + *stars);
    stars->empty() ? BindGuestTo(playerId) : LoginAccount(playerId);
  };
  const auto stars = saved::GameStar();
  ServerData::Instance().SearchUserData(playerId, stars.record.text, stars.key.text, ServerDataType::Int,
                                        Weak(onAnswer));
}

/// A refused search answers as an empty one does, so the save itself is asked before it is overwritten.
void SettingWindow::BindGuestTo(const std::string& playerId) {
  FetchSave(playerId, [this, playerId](const CloudSave& save) {
    HoldsStars(save) && !IsThisGuestsUpload(save) ? EnterSaveAtSafeMoment(playerId, save)
                                                  : LoginAccountAndUpLoad(playerId);
  });
}

/// The device's records give way only to a save of the account that has arrived whole. A guest's progress is on this
/// device alone, so it gives way only to a save that holds the account's stars. An account that is left keeps its
/// progress in the cloud alone, where an upload that failed in an earlier run never arrived: so it is sent whole first.
void SettingWindow::LoginAccount(const std::string& playerId) {
  const bool isGuest = !AndroidManager::IsWeChatAccount();
  FetchSave(playerId, [this, playerId, isGuest](const CloudSave& save) {
    if (isGuest && IsThisGuestsUpload(save)) return LoginAccountAndUpLoad(playerId);
    if (isGuest) return HoldsStars(save) ? EnterSaveAtSafeMoment(playerId, save) : KeepAccount();
    UploadThen(ServerData::Instance().openKey,
               [this, playerId, save](const CloudSave&) { EnterSaveAtSafeMoment(playerId, save); });
  });
}

void SettingWindow::EnterSaveAtSafeMoment(const std::string& playerId, const CloudSave& save) {
  AtSafeMoment([playerId, save] {
    SettleWhatIsOwed();
    EnterAccount(playerId, WithOwed(playerId, save));
  });
}

/// A switch that arrives in a battle, or before its result has been paid, waits for the lobby; a later login takes
/// its place.
void SettingWindow::AtSafeMoment(const Action& steps) {
  SwitchMoment::Await(Weak([this, steps, login = loginCount] {
    if (login == loginCount) steps();
  }));
}

/// What the cloud takes of this device's values while the save is on its way is no longer owed when it arrives, and
/// not in the save either: so it is laid over the save as it was owed when the save was asked for.
void SettingWindow::FetchSave(const std::string& playerId, const std::function<void(const CloudSave&)>& onArrival) {
  const auto ifLatest = [this, onArrival, login = loginCount,
                         owed = ServerData::Instance().StillOwed(playerId)](const CloudSave& save) {
    if (login == loginCount) onArrival(LaidOver(save, owed));
  };
  CloudSave::Fetch(playerId, Weak(ifLatest), KeepAccount);
}

void SettingWindow::LoginAccountAndUpLoad(const std::string& playerId) {
  // Play goes on while the upload is on its way, and until the moment for the switch has come: the device then goes
  // over with all that it holds, and the account is sent what the upload did not carry.
  UploadThen(playerId, [this, playerId](const CloudSave& sent) {
    AtSafeMoment([playerId, sent] {
      SettleWhatIsOwed();
      const CloudSave now = CloudSave::OfDevice();
      EnterAccount(playerId, now, now.ChangesSince(sent));
    });
  });
}

/// Another upload's arrival says nothing of this one's.
void SettingWindow::UploadThen(const std::string& owner, const std::function<void(const CloudSave& sent)>& onArrival) {
  const auto onResult = [this, onArrival, login = loginCount](UploadOutcome outcome, const CloudSave& sent) {
    if (login != loginCount) return;
    // The server client tries again by itself.
    if (outcome == UploadOutcome::Failed) return Logger::Info("数据同步失败");
    if (outcome == UploadOutcome::Refused) return KeepAccount();
    Logger::Info("数据同步成功");
    onArrival(sent);
  };
  ServerData::Instance().UpLoadAllData(owner, Weak(onResult));
}

}  // namespace game
