/*
 * Shows a finished match's result and settles it in two steps. InitGameEnd applies the stars, the
 * item and the spent double card at once, but writes the gold and its multiplier to DataManage
 * unpaid. The buttons may raise that multiplier and then leave through ReturnWithResult, which
 * flags the result and changes scene. GameEndRewardWindow reads the same two fields, credits their
 * product and resets them. OnOpen has to run before InitGameEnd, because it clears the guard on
 * the stars.
 */
#include "game/lobby/results/GameEndWindow.h"

#include "game/battle/GameData.h"
#include "game/battle/teams/PlayerManager.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/lobby/results/StarDisplay.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardManager.h"
#include "game/services/ads/ADManager.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/GameEntry.h"
#include "game/tables/DataManage.h"
#include "game/tables/MatchTables.h"

namespace game {
namespace {

// Places count from 0, so this is the twelfth; InitGameEnd clamps worse ranks to it before
// indexing StarsByPlace.
constexpr int kLastPlace = 11;
constexpr int kVideoGoldTimes = 4;
/// From this level on, training wins no stars.
constexpr int kTrainingStarsEnd = 15;
constexpr int kTutorialPassPoints = 15;

const Saved<bool> kCollectGuided{"Guid", "isGuidGameEndGetReward"};

// Ranked matches count at every level, training counts up to level 14, and the tutorial does not
// count.
bool CountsForStars() {
  if (ApplicationManager::isTutorialScene()) return false;
  return GameData::Instance().gameType != GameType::None || UserData::GetLevel() < kTrainingStarsEnd;
}

}  // namespace

double MatchGold(int place) { return PlayerManager::Instance ? PlayerManager::Instance->GetGold(place) : 0; }

List<int> StarsByPlace() { return DataConfigLevel::Row(UserData::GetLevel()).Ints(ConfigLevelType::SortScores); }

void ReturnWithResult() {
  DataManage::Instance().changeLevelSceneAddGold = true;
  GameEntry::ChangeScene(ApplicationManager::LevelScene);
}

REGISTER_WINDOW(GameEndWindow);

void GameEndWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(starDisplay, randkText, goldText, itemNumText, passText, starText);
  BIND_FIELDS(CloseBtn, VideoBtn, PowerBtn, OKBtn, getBtn, doubleBtn, doubleCoinBtn, zhanHunObj, guidMask);
  BIND_HANDLERS(OnClickOkBtn, OnClickDoubleBtn, OnClickVideoBtn, OnClickPower);
}

void GameEndWindow::OnOpen() {
  Instance = this;
  areStarsSettled = false;
}

void GameEndWindow::InitGameEnd(int rank) {
  const int place = std::min(rank, kLastPlace);
  SettleGold(place);
  SettleWarSoul();
  const int passPoints = UserData::GetZhuhoulingScoreByRank(place);
  DataManage::Instance().addZhlScore = passPoints;
  passText->SetText(Str("+", passPoints));
  randkText->SetText(Str("第", place + 1, "名"));
  isFirstPlace = rank == 0;
  Offer({getBtn});

  // The flag is raised as it is tested, so a second call in the same opening cannot add the stars
  // again.
  if (!std::exchange(areStarsSettled, true)) SettleStars(place);
  if (!ApplicationManager::isTutorialScene()) saved::LobbyGuided().Set(true);
}

// The mask is in the list too, so a call hides it unless asked for; OfferTutorialReward therefore
// sets it afterwards.
void GameEndWindow::Offer(const List<Ref<Node>>& controls) {
  CloseBtn->SetActive(true);
  for (const auto& control : {getBtn, VideoBtn, PowerBtn, OKBtn, doubleBtn, guidMask})
    control->SetActive(controls.Contains(control));
}

void GameEndWindow::SettleGold(int place) {
  auto& result = DataManage::Instance();
  const int cards = UserData::GetItemNum(UserDataKey::DoubleCoins);
  const bool isDoubled = cards >= 1;
  // Gold and multiplier stay apart so that the buttons can still raise the latter: a card gives 2,
  // and a video on top makes it 8.
  result.addGoldNum = MatchGold(place);
  result.addGoldTimes = isDoubled ? 2 : 1;
  goldText->SetText(Str("+", NumberHelper::DoubleToStringScientific(result.addGoldNum), isDoubled ? " x 2" : ""));
  if (isDoubled) UserData::DelItemNum(UserDataKey::DoubleCoins, 1, ConsumeWay::BattleFinish);
  // The count was read before one card was spent: with 3 held the label reads x2, with 1 the
  // button is hidden.
  doubleCoinBtn->SetActive(cards > 1);
  if (cards > 1) itemNumText->SetText(Str("x", cards - 1));
}

void GameEndWindow::SettleWarSoul() {
  const bool hasRoom = !LevelSceneManager::Instance().isZhunHunFull();
  zhanHunObj->SetActive(hasRoom);
  if (!hasRoom) return;
  UserData::AddItemByIdAndType(NameOf(ItemKey::A1008), RewardType::Item, 1, OutputWay::BattleFinish, false);
}

void GameEndWindow::SettleStars(int place) {
  const int before = UserData::GetScore();
  if (CountsForStars()) {
    // The total stays between 1 and the maximum: 2 stars with a change of -3 come to -1 and are
    // stored as 1.
    saved::GameStar().Set(Clamp(SaturatingAdd(before, StarsByPlace()[place]), 1, UserData::maxStar));
  }
  // Read back after the clamp, so the text and the animation show the change that took effect, not
  // the table's figure.
  const int change = UserData::GetScore() - before;
  starText->SetText(change == 0 ? "星级不变" : Str("星级 ", change > 0 ? "+" : "", change));
  starDisplay->Play(before, change);
}

void GameEndWindow::SaveStar(int total) {
  saved::GameStar().Set(total);
  if (ApplicationManager::isTutorialScene()) return OfferTutorialReward();
  if (saved::LobbyGuided().Get()) return Offer({isFirstPlace ? getBtn : PowerBtn, VideoBtn});
  Offer({getBtn, doubleBtn});
  saved::LobbyGuided().Set(true);
}

void GameEndWindow::OfferTutorialReward() {
  Offer({getBtn, VideoBtn});
  guidMask->SetActive(!kCollectGuided.Get());
  kCollectGuided.Set(true);
  DataManage::Instance().addZhlScore = kTutorialPassPoints;
  passText->SetText(Str("+", kTutorialPassPoints));
  SensorsManager::Instance().Guide(12, "点击领取");
}

void GameEndWindow::OnClickDoubleBtn() {
  DataManage::Instance().addGoldTimes *= 2;
  OnClickOkBtn();
}

void GameEndWindow::OnClickVideoBtn() { ADManager::Instance().ShowRewardVideoAD(ADType::ADWin); }

void GameEndWindow::VideoCallBack() {
  DataManage::Instance().addGoldTimes *= kVideoGoldTimes;
  OnClickOkBtn();
}

void GameEndWindow::OnClickPower() {
  // The page is chosen first, as OnClickOkBtn already starts the scene change.
  DataManage::Instance().PageNum = LevelScene::kFollowerPage;
  OnClickOkBtn();
}

REGISTER_WINDOW(GameEndRewardWindow);

void GameEndRewardWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(goldText);
  BIND_HANDLERS(OnClickGetBtn);
}

void GameEndRewardWindow::OnOpen() {
  const auto& result = DataManage::Instance();
  goldText->SetText(Str(NumberHelper::DoubleToStringScientific(result.addGoldNum), " x", result.addGoldTimes));
}

void GameEndRewardWindow::OnClickGetBtn() {
  OnClickClose();
  auto& result = DataManage::Instance();
  RewardManager::CreditCoins(result.addGoldNum * result.addGoldTimes, OutputWay::BattleFinish);
  // Cleared once credited, so another press would pay 0 coins.
  result.addGoldNum = 0;
  result.addGoldTimes = 1;
}

}  // namespace game
