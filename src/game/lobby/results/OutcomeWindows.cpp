/*
 * Presents a win or a loss through one shared base. Each window's OnOpen works out its gold and
 * stars and hands them to Present, which shows the gold and starts RunLevel to apply the stars and
 * move the bar. The gold waits in addGold until Leave puts it in DataManage and returns to the
 * lobby, doubled if VideoCallBack ran.
 */
#include "game/lobby/results/OutcomeWindows.h"

#include "engine/audio/Audio.h"
#include "game/battle/GameData.h"
#include "game/lobby/Ladder.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/results/GameEndWindow.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/ApplicationManager.h"
#include "game/tables/DataManage.h"

namespace game {
namespace {

constexpr int kLastLevelWithBar = 79;
constexpr float kLevelDelay = 0.1F;
/// A loss pays the gold of this place, less a share for each place below the first.
constexpr int kFailGoldPlace = 5;
constexpr float kGoldPerPlace = -0.05F;

// The share of the level already climbed: if it starts at 20 stars and the next at 30, a score of
// 25 gives 0.5. Above the last level with a bar it is full, and no next row is read.
float LevelProgress() {
  const auto firstStar = [](int level) { return DataConfigLevelG::Row(level).Int(ConfigLevelGType::Score); };
  const int level = UserData::GetLevel();
  if (level > kLastLevelWithBar) return 1;
  const int from = firstStar(level);
  return static_cast<float>(UserData::GetScore() - from) / static_cast<float>(firstStar(level + 1) - from);
}

}  // namespace

void OutcomeWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(playBtn, videoBtn, bgObj, coin, scoreTxt, levelTxt, levelImg, levelProgress);
  BIND_HANDLERS(OnClickOkBtn, OnClickVideoBtn);
}

void OutcomeWindow::Present(const std::string& sound, double gold, int score) {
  GameData::Instance().isGameGuid = false;
  Audio::StopMusic();
  bgObj->SetActive(true);
  Audio::Play(sound);
  addGold = gold;
  coin->SetText("+" + NumberHelper::DoubleToStringScientific(gold));
  scoreTxt->SetText("");
  StartRoutine(RunLevel(score));
  levelProgress->SetFill(LevelProgress());
}

Routine OutcomeWindow::RunLevel(int score) {
  // The score is added after this pause, so Present can first set the bar to the old progress.
  co_await Seconds(kLevelDelay);
  ShowLevel();
  const int before = UserData::GetLevel();
  UserData::AddScore(score);
  const int climbed = UserData::GetLevel() - before;
  const auto showScore = [this, score] {
    scoreTxt->SetText(ScoreText(score));
    ShowLevel();
  };
  if (climbed == 0) {
    tween::Fill(levelProgress, LevelProgress(), 1.5F).OnComplete(showScore);
    co_return;
  }
  // A level change takes two moves. On a climb the bar fills to 1, jumps to 0 and rises to the new
  // progress; on a drop it empties to 0, jumps to 1 and falls. Several levels at once still make
  // one turn.
  const float end = climbed > 0 ? 1 : 0;
  tween::Fill(levelProgress, end, 1).OnComplete([this, end, showScore] {
    levelProgress->SetFill(1 - end);
    showScore();
  });
  // The delay equals the first tween's length, so this one begins when the bar has reached its
  // end.
  tween::Fill(levelProgress, LevelProgress(), 1).SetDelay(1);
}

void OutcomeWindow::ShowLevel() {
  levelTxt->SetText(Str(UserData::GetRealLevel()));
  levelImg->SetSprite(Ladder::SmallEmblem(UserData::GetLevel()));
}

void OutcomeWindow::VideoCallBack() {
  playBtn->SetLocalPosition({0, playBtn->LocalPosition().y, 0});
  videoBtn->SetActive(false);
  Leave(2 * addGold);
}

void OutcomeWindow::Leave(double gold) {
  // Stored before leaving, since the lobby pays from this field.
  DataManage::Instance().addGoldNum = gold;
  bgObj->SetActive(false);
  ReturnWithResult();
}

REGISTER_WINDOW(WinWindow);

void WinWindow::OnOpen() {
  Instance = this;
  GameData::Instance().failCount = 0;
  Present("GameWin", MatchGold(0), StarsByPlace()[0]);
  playBtn->SetActive(ApplicationManager::isTutorialScene());
  videoBtn->SetActive(!ApplicationManager::isTutorialScene());
}

void WinWindow::OnClickVideoBtn() { ADManager::Instance().ShowRewardVideoAD(ADType::ADWin); }

REGISTER_WINDOW(FailWindow);

void FailWindow::Bind(Binder& bind) {
  OutcomeWindow::Bind(bind);
  BIND_FIELDS(randkText);
  BIND_HANDLERS(OnClickAddSoldier);
}

void FailWindow::OnOpen() {
  Instance = this;
  ++GameData::Instance().failCount;
  const int place = DataManage::Instance().iRanking;
  randkText->SetText(Str("第", place + 1, "名"));
  // Place 0 gets the full share and place 3 gets 1 - 0.15 = 0.85 of the gold.
  const float share = 1 + static_cast<float>(place) * kGoldPerPlace;
  Present("GameLose", MatchGold(kFailGoldPlace) * share, StarsByPlace()[place]);
}

void FailWindow::OnClickVideoBtn() { ADManager::Instance().ShowRewardVideoAD(ADType::ADFail); }

void FailWindow::OnClickAddSoldier() {
  DataManage::Instance().PageNum = LevelScene::kFollowerPage;
  OnClickOkBtn();
}

}  // namespace game
