#include "game/shell/scenes/MainScene.h"

#include "engine/ui/Canvas.h"
#include "game/activities/arena/ArenaManager.h"
#include "game/activities/mail/EmailManager.h"
#include "game/activities/ranks/RankManager.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/player/UserData.h"
#include "game/player/records/RecordManager.h"
#include "game/services/account/AgeTipsWindow.h"
#include "game/services/server/ServerData.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/CountDownTimerManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/LanguageManager.h"
#include "game/shell/Params.h"
#include "game/shell/windows/ChooseWindow.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

constexpr float kDesignAspect = 0.5625F;
constexpr float kDotSeconds = 0.5F;
constexpr float kFullUploadWait = 0.1F;

const Saved<std::string> kStoredVersion{"UserName", "Version"};

/// These hold what they read for one player, and the next login may be another's. So does the mailbox, whose new list
/// may never come.
void DropPlayerSingletons() {
  EquipData::DropInstance();
  CountDownTimerManager::DropInstance();
  LevelSceneManager::DropInstance();
  NewbieActivityManager::DropInstance();
  RankManager::DropInstance();
  ArenaManager::DropInstance();
  EmailManager::DropInstance();
}

}  // namespace

REGISTER_COMPONENT(MainScene);

void MainScene::Bind(Binder& bind) {
  BIND_FIELDS(loadingLoadingProgress, loadinText, loadinCSVText);
  BIND_HANDLERS(OnClickAgeTips);
}

void MainScene::OnFirstRun() {
  FitCanvas();
  DropPlayerSingletons();
  isLoadCsv = true;
  startTime = Time::Now();
  // The caption is read before the login chooses the language, so a first start shows the default one.
  StartRoutine(LoadingText());
  StartRoutine(UpdateProgress());
  Login();
}

void MainScene::FitCanvas() {
  const Vec2 screen = GetDevice().screenSize;
  GetNode().Get<Canvas>()->scaleMode = screen.x / screen.y > kDesignAspect ? ScaleMode::Expand : ScaleMode::Shrink;
}

Routine MainScene::LoadingText() {
  const std::string text = LanguageManager::GetTxt(LanguageKey::MS_Loading);
  for (int step = 0;; ++step) {
    loadinText->SetText(WithDots(text, step));
    co_await Seconds(kDotSeconds);
  }
}

Routine MainScene::UpdateProgress() {
  while (beginProgress < 1) {
    beginProgress = std::min(beginProgress + addProgress, endProgress);
    loadingLoadingProgress->SetFill(beginProgress);
    co_await NextFrame();
  }
}

void MainScene::ToProgress(float end, float add) {
  endProgress = end;
  addProgress = add;
}

void MainScene::Login() {
  // An account switch that a kill cut short.
  RecordManager::FinishSwitch();
  const RecordTable device = RecordManager::GetTempData(STR::Player);
  std::string userId = device.GetString("UserId", "");
  // A damaged device record must not orphan the player's records, which still say whose they are. One that names
  // nobody has been cleared.
  if (device.Find("UserId") == nullptr) userId = RecordManager::FindUserId();
  if (userId.empty()) userId = Str(UserData::GetTimeStamp());
  ToProgress(0.1F, 0.005F);
  ServerData::Instance().SetUserId(userId);
  StartRoutine(LoadUserData());
}

Routine MainScene::LoadUserData() {
  ToProgress(0.8F, 0.007F);
  ServerData::Instance().isLoadFinish = true;
  const std::string version = kStoredVersion.Get();
  if (!version.empty() && version != Params::AppVersion) {
    ServerData::Instance().UpLoadAllData();
    co_await Seconds(kFullUploadWait);
  }
  kStoredVersion.Set(Params::AppVersion);
  GameEntry::Instance->InitData();
  UserData::SetLoginTime();
  co_await EndOfFrame();
  loadSceneCor.Stop();
  loadSceneCor = StartRoutine(LoadScene());
}

Routine MainScene::LoadScene() {
  ApplicationManager::SceneName = ApplicationManager::LevelScene;
  const auto lobby = Scenes::LoadInBackground(ApplicationManager::LevelScene, false);
  ToProgress(0.9F, 0.005F);
  while (lobby->progress < SceneLoad::kReady) co_await NextFrame();
  ToProgress(1, 0.005F);
  while (beginProgress < 1) co_await NextFrame();
  Logger::Info(Str("----loginTime ", Time::Now() - startTime));
  lobby->allowActivation = true;
}

void MainScene::ShowLoginError(int code) {
  const auto dialog = UIManager::OpenOrGet<ChooseWindow>();
  dialog->SetCloseBtnShow(false);
  ChooseWindow::CopyQQAndUserId();
  dialog->SetViewText(code, "退出", "重新登录");
  dialog->SetButtonCallBack(&ApplicationManager::ExitGame, [dialog] {
    UIManager::CloseUIWindow(dialog);
    if (Instance) Instance->Login();
  });
}

void MainScene::OnClickAgeTips() { UIManager::OpenUIWindow<AgeTipsWindow>(); }

}  // namespace game
