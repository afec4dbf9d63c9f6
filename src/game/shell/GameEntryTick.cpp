/*
 * The once-a-second work of the running game. InitData loads the stored day and settings and
 * starts the timer; each tick then checks the network, counts online time and compares the day
 * with the one last handled. When the day differs, the new one is stored first and the daily
 * resets follow. Counting and resets wait for the server's time, while the network check does not.
 */
#include "engine/audio/Audio.h"
#include "game/activities/arena/ArenaManager.h"
#include "game/activities/tasks/DayTaskManager.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/battle/GameData.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/lobby/activity/LevelSceneActivity.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/services/server/ServerData.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/LanguageManager.h"
#include "game/shell/Params.h"
#include "game/shell/windows/ChooseWindow.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/page/Shop.h"
#include "game/shop/recharge/RechargeManager.h"

namespace game {
namespace {

constexpr int kOnlineReportSeconds = 60;
constexpr int kNetworkLostCode = -1;

void ApplyStoredVolumes() {
  // Full volume applies when the player has no stored setting.
  Audio::SetMusicVolume(RecordManager::GetFloatRecord("GameSettingData", "MusicVolume", 1));
  Audio::SetEffectVolume(RecordManager::GetFloatRecord("GameSettingData", "SFXVolume", 1));
}

/// A player who stays in the lobby over midnight sees what the new day brings, as one who starts the game does.
void ShowTheNewDay() {
  // The lobby's buttons are refreshed in any case, but the activity panel and the shop only if
  // they exist at the moment.
  LevelSceneManager::Instance().RefreshFuncBtns();
  if (LevelSceneActivity::Instance) LevelSceneActivity::Instance->Refresh();
  if (Shop::Instance) Shop::Instance->RefreshAdCoins();
}

/// The day is already stored and will not come again, so one failing reset must not cost the others.
void RunDailyResets() {
  const List<Action> resets{
      [] { saved::LeftLuckDrawAdCount().Set(Constant::LuckDrawAdCount); },
      [] { saved::TodayLifeBuyCount().Set(0); },
      [] { saved::DefenceCount().Set(0); },
      [] { saved::MeleeCount().Set(0); },
      [] { saved::TodayMatchCount().Set(0); },
      [] { UserData::SetTodayShowADCount(0); },
      [] { LevelSceneManager::Instance().Reset(); },
      [] { ArenaManager::Instance().ResetArenaData(); },
      [] { RechargeManager::Instance().ResetDayActivity(); },
      [] { DayTaskManager::Instance().Reset(); },
      [] { NewbieActivityManager::Instance().Reset(); },
  };
  for (const Action& reset : resets) Guard("Daily reset: ", reset);
  // Comes after the resets, so that the views are drawn from the new day's values.
  Guard("Daily reset: ", ShowTheNewDay);
}

}  // namespace

void GameEntry::InitData() {
  // Taken from the record, so a day that changed while the game was closed is noticed by the tick
  // as well.
  refreshDay = saved::RefreshDay().Get();
  ApplyStoredVolumes();
  LanguageManager::Init();
  // An account switch boots again without passing the loading scene.
  if (tick) Timers::Destroy(*tick);
  // The id is kept so that the next InitData can stop this timer; two running at once would count
  // each second twice.
  tick = Timers::Every(1, Weak([this] { UpdatePerSecond(); }));
}

void GameEntry::UpdatePerSecond() {
  CheckNetwork();
  if (!GameData::Instance().initGameTime) return;
  CountOnlineSecond();
  // Any difference counts as a new day, not only a later date. The resets also wait until InitEnd
  // holds.
  if (!ServerData::Instance().InitEnd() || UserData::GetDay() == refreshDay) return;
  Logger::Info("----day refresh");
  refreshDay = UserData::GetDay();
  // Stored before the resets run, so that the next tick does not start them again.
  saved::RefreshDay().Set(refreshDay);
  RunDailyResets();
}

void GameEntry::CountOnlineSecond() {
  ++totalTime;
  // A report sets currentTime back to 0, so a pause after 25 seconds reports 25 and the next
  // regular report comes 60 counted seconds later.
  if (++currentTime % kOnlineReportSeconds == 0) ReportOnlineTime();
}

// The exchange hands over the count and clears it in one step, so no second is reported twice;
// totalTime goes on.
void GameEntry::ReportOnlineTime() { SensorsManager::Instance().TotalOnlineTime(std::exchange(currentTime, 0)); }

void GameEntry::CheckNetwork() {
  if (!ApplicationManager::isLevelScene() || GetDevice().networkReachable) return;
  const auto dialog = UIManager::OpenUIWindow<ChooseWindow>();
  // Without a dialog there is nothing to fill in, and the next tick tries again if the network is
  // still gone.
  if (!dialog) return;
  dialog->SetViewText(kNetworkLostCode);
  dialog->SetButtonCallBack([dialog] { UIManager::CloseUIWindow(dialog); });
}

}  // namespace game
