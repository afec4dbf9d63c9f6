/*
 * Runs the application's life cycle: start-up, the server's clock, and leaving and returning.
 * Going to the background or losing focus records the moment and suspends the clock; coming back
 * asks the server for its time again. An accepted reply stores the clock difference, sets the
 * clock going and, on a return, applies the rules for the time away, which differ between lobby
 * and battle. A failed or unlikely reply leads to another request a few seconds later.
 */
#include "game/shell/GameEntry.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Input.h"
#include "game/battle/GameData.h"
#include "game/battle/match/GameView.h"
#include "game/player/UserData.h"
#include "game/player/records/RecordManager.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/services/server/ServerData.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/Log.h"
#include "game/shell/Params.h"
#include "game/shell/windows/ExitGameWindow.h"
#include "game/shell/windows/SaveFailedWindow.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

constexpr float kTimeRetrySeconds = 3;

// What happens after more than so many seconds away.
constexpr double kAwayUntilRelogin = 1800;
constexpr double kAwayUntilOfflineGold = 300;
constexpr double kAwayUntilDefeat = 30;

// A server time outside these years is a wrong one: the game did not exist before the first.
constexpr int kFirstServerYear = 2024;
constexpr int kLastServerYear = 2099;

/// The Unix milliseconds in a time reply; nothing when it holds no time that the game can have been played at.
std::optional<double> ReadServerTime(const std::string& text) {
  const auto reply = Json::TryParse(text);
  if (!reply || !reply->Has("timestamp")) return std::nullopt;
  const auto time = TryParseDouble((*reply)["timestamp"].Text());
  // The reply is in milliseconds. A value sent in seconds, such as 1750000000, would come out as a
  // day in January 1970 and be refused. The upper bound is the start of the year after the last,
  // so that whole year counts.
  const bool isLikely = time && *time / 1000 >= DateTime(kFirstServerYear, 1, 1).UnixSeconds() &&
                        *time / 1000 < DateTime(kLastServerYear + 1, 1, 1).UnixSeconds();
  return isLikely ? time : std::nullopt;
}

// With initGameTime false, the tick counts no online seconds and starts no new day until
// AcceptServerTime sets it again.
void SuspendClockAndUpload() {
  GameData::Instance().initGameTime = false;
  if (!ApplicationManager::isMainScene()) ServerData::Instance().UpData(true);
}

void ReturnToLobby(double away) {
  // The longest absence is tested first, as it passes the second test too. Both limits are
  // exclusive: exactly 1800 seconds still opens the reward window, and exactly 300 does nothing.
  if (away > kAwayUntilRelogin) {
    GameEntry::ChangeScene(ApplicationManager::MainScene);
  } else if (away > kAwayUntilOfflineGold) {
    UIManager::OpenUIWindow("OfflineRewardWindow");
  }
}

void ReturnToBattle(double away) {
  // Being without network on return loses the battle however short the absence was.
  const bool hasForfeited = away > kAwayUntilDefeat || !GetDevice().networkReachable;
  if (hasForfeited && GameView::Instance) GameView::Instance->GameLose(GameData::Instance().allTeam.Count(), false);
}

}  // namespace

RESET_EACH_RUN(GameEntry::isButtonDown);
RUN_AT_LOAD(0, &GameEntry::Init);

void GameEntry::Init() {
  const Ref<Node> object = Node::Create("[GameEntry]");
  object->KeepAcrossScenes();
  object->Add<GameEntry>();
  UIManager::Init();
}

void GameEntry::ChangeScene(const std::string& sceneName) {
  // Only the destination is noted here; the scene that loads now is the loading scene.
  ApplicationManager::SceneName = sceneName;
  Scenes::Load(ApplicationManager::LoadingScene);
}

void GameEntry::OnFirstRun() {
  // Both calls share one handler, so that the watch follows the flush within the same frame.
  ApplicationManager::s_OnApplicationLateUpdate.Add([] {
    RecordManager::FlushDirtyRecords();
    SaveFailedWindow::Watch();
  });
  ApplicationManager::s_OnApplicationLateUpdate.Add(&RecordManager::SettleSwitch);
  ApplicationManager::s_OnApplicationQuit.Add(&SaveFailedWindow::StopWatching);
  ApplicationManager::s_OnApplicationLateUpdate.Add([] { ServerData::Instance().LateUpdate(); });
  if (IsAndroid()) GetDevice().keepScreenAwake(true);
  ApplicationManager::Init();
  // A start is not a return, so the rules for time away are not applied.
  GetTime(false);
}

void GameEntry::OnFrame() {
  if (Input::KeyWentDown(KeyCode::Escape) && ApplicationManager::isLevelScene()) {
    UIManager::OpenUIWindow<ExitGameWindow>();
  }
}

void GameEntry::OnAppPause(bool paused) {
  Logger::Info(paused ? "=== 切到后台 Pause" : "=== 返回到游戏 Pause");
  if (paused) {
    UserData::SetOfflineTime();
    // Reported on a pause but not on a loss of focus; the unreported count starts again from 0.
    ReportOnlineTime();
    SuspendClockAndUpload();
  } else {
    Audio::ClearPlayTimes();
    GetTime(true);
  }
}

void GameEntry::OnAppFocus(bool focused) {
  Logger::Info(focused ? "==== 返回到游戏 Focus" : "==== 离开游戏 Focus");
  if (focused) return GetTime(true);
  UserData::SetOfflineTime();
  SuspendClockAndUpload();
}

void GameEntry::GetTime(bool isrecover) {
  const auto onReply = [this, isrecover](NetState state, const std::string& text) {
    const auto time = state == NetState::Success ? ReadServerTime(text) : std::nullopt;
    // A failed request and a reply without a likely time are handled alike.
    if (!time) return RetryGetTime(text);
    AcceptServerTime(*time, isrecover);
  };
  ServerData::Instance().StartGetRequest(Params::time_url, Weak(onReply));
}

void GameEntry::AcceptServerTime(double serverMilliseconds, bool isrecover) {
  GameData& data = GameData::Instance();
  // Device minus server, in seconds: a device that is 5 seconds ahead gives 5.
  data.networkTimeDifference = (static_cast<double>(DateTime::UtcNow().UnixMilliseconds()) - serverMilliseconds) / 1000;
  Logger::Info(Str("服务器时差 成功  ", data.networkTimeDifference));
  data.initGameTime = true;
  // CheckOfflineTime reads this field, so it has to be filled before that call.
  data.OfflineTime = UserData::GetOfflineTime();
  CheckOfflineTime(isrecover);
}

void GameEntry::RetryGetTime(const std::string& reply) {
  // Passes false, so a reply that arrives through a retry sets the clock without applying the
  // rules for time away.
  Timers::After(kTimeRetrySeconds, Weak([this] { GetTime(false); }));
  Log::Error("GetTime Error：" + reply);
}

void GameEntry::CheckOfflineTime(bool isrecover) {
  if (!isrecover) return;
  const double away = GameData::Instance().OfflineTime;
  if (ApplicationManager::isLevelScene()) ReturnToLobby(away);
  if (ApplicationManager::isGameScene()) ReturnToBattle(away);
}

void GameEntry::AppQuitHandle() const { SensorsManager::Instance().AppQuit(totalTime); }

void GameEntry::LoginCheck() {
  if (!ApplicationManager::isMainScene()) ServerData::Instance().LoginCheck();
}

}  // namespace game
