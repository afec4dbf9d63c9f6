#include "game/battle/GameData.h"
#include "game/player/UserData.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/CountDownTimerManager.h"
#include "game/shell/scenes/MainScene.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/DataManage.h"

namespace game {
namespace {

constexpr int kMatchPlayers = 12;
constexpr int kLastTrainingLevel = 14;
constexpr float kDotSeconds = 0.5F;
constexpr float kPauseBeforeCountdown = 0.2F;
/// How long each of 3, 2 and 1 shows.
constexpr std::array kCountdownSeconds{0.8F, 0.8F, 0.5F};
// The share of the load that each of its last frames stands for.
constexpr float kPlainStep = 0.01F;
constexpr float kBattleStep = 0.05F;

const List<std::string> kTips{
    "小提示:升级小弟可以快速提升战力",       "小提示:升级大哥可以提升战力",
    "小提示:在适当的时机释放技能可改变战局", "小提示:击败对手大哥可以获得敌方全部小弟",
    "小提示:武将碎片可用于大哥解锁和进阶",   "小提示:宝箱和段位提升可以获取装备，装备提升大哥战力",
    "小提示:大哥和小弟进阶后将会解锁技能",   "小提示:队伍壮大后，移速将会下降",
    "小提示:钻石可以用于购买技能",
};

void ClearPreviousScene() {
  UIManager::CloseAllUI(false);
  EventBus::RemoveAll();
  Timers::DestroyAll();
  Pools::Clear();
}

std::string DrawOpponent() { return DataManage::Instance().userName.emplace_back(DataManage::GetRandmoName()); }

}  // namespace

/// Stands between two scenes: it clears what the last one left, and before a battle gathers the players and counts
/// down.
class LoadingScene final : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELDS(matchBg, matchText, matchNumText, matchNameText, tipText, matchTipText);
  }
  void OnCreated() override { CountDownTimerManager::Instance().ClearAllCountDown(); }
  void OnFirstRun() override;

 private:
  Routine LoadScene(std::string scene);
  Routine StartMatch();
  Routine StartGame();
  Routine CountDownToBattle(std::string headline);
  Routine WaitForLoad();
  Routine Activate(float step);

  Ref<Node> matchBg;
  Ref<Text> matchText, matchNumText, matchNameText, tipText, matchTipText;
  std::shared_ptr<SceneLoad> async;
};

REGISTER_COMPONENT(LoadingScene);

void LoadingScene::OnFirstRun() {
  matchTipText->SetText("");
  ClearPreviousScene();
  const std::string target = ApplicationManager::SceneName;
  const bool isTutorial = target == ApplicationManager::TutorialScene;
  const bool isBattle = isTutorial || target == ApplicationManager::GameScene;
  matchBg->SetActive(isBattle);
  matchNumText->SetActive(false);
  DataManage::Instance().userName.clear();
  async = Scenes::LoadInBackground(target, false);
  if (isBattle) {
    StartRoutine(isTutorial || GameData::Instance().gameType == GameType::Match ? StartMatch() : StartGame());
  } else {
    StartRoutine(LoadScene(target));
  }
  tipText->SetText(Random::Pick(kTips));
}

Routine LoadingScene::LoadScene(std::string scene) {
  if (scene != ApplicationManager::DefenseScene) {
    for (int opponent = 1; opponent < kMatchPlayers; ++opponent) DrawOpponent();
  }
  co_await WaitForLoad();
  co_await Activate(kPlainStep);
}

Routine LoadingScene::StartMatch() {
  for (int joined = 2; joined <= kMatchPlayers; ++joined) {
    co_await Seconds(static_cast<float>(Random::Int(40, 90)) / 100);
    matchText->SetText(Str("正在等待玩家加入", joined, "/", kMatchPlayers));
    matchNameText->SetText(Str("<color=#ffdb4c>", DrawOpponent(), "</color>加入战斗"));
    matchNameText->SetActive(true);
  }
  co_await CountDownToBattle("集合完毕");
}

Routine LoadingScene::StartGame() {
  if (GameData::Instance().gameType == GameType::None && UserData::GetLevel() > kLastTrainingLevel) {
    matchTipText->SetText("训练场已毕业，训练不再增加段位积分");
  }
  const float endTime = Time::Now() + static_cast<float>(Random::Int(3, 5));
  for (int step = 0; Time::Now() < endTime; ++step) {
    matchText->SetText(WithDots("正在加载战场", step));
    co_await Seconds(kDotSeconds);
  }
  co_await CountDownToBattle("加载完成");
}

Routine LoadingScene::CountDownToBattle(std::string headline) {
  co_await WaitForLoad();
  matchNameText->SetActive(false);
  co_await Seconds(kPauseBeforeCountdown);
  matchText->SetText(headline);
  matchNumText->SetActive(true);
  for (auto digit = kCountdownSeconds.size(); const float seconds : kCountdownSeconds) {
    matchNumText->SetText(Str(digit--));
    co_await Seconds(seconds);
  }
  matchNumText->SetActive(false);
  co_await Activate(kBattleStep);
}

Routine LoadingScene::WaitForLoad() {
  while (async->progress < SceneLoad::kReady) co_await NextFrame();
}

Routine LoadingScene::Activate(float step) {
  for (int frame = RoundToInt((1 - async->progress) / step); frame > 0; --frame) co_await NextFrame();
  async->allowActivation = true;
}

}  // namespace game
