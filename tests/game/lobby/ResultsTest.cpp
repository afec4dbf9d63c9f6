/*
 * Plays out the end of a battle and the rewards of the lobby, checking stars, coins, diamonds and
 * hero debris. Tests of the result screen go through Finish, which opens a GameEndWindow for a
 * place, and then read UserData, DataManage or the window's texts. The others drive lobby windows
 * by tap commands, where ErrorOf marks a tap that must be refused.
 */
#include "game/battle/GameData.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/lobby/results/GameEndWindow.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/ServicesTest.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/DataManage.h"

namespace game {
namespace {

using testing::Contains;
using testing::Not;

class Results : public ServicesTest {
 protected:
  Results() : ServicesTest({}) {}

  // Places count from 0, the winner. Closing every window first keeps an earlier result from being
  // the one that OpenOrGet finds.
  static void Finish(int place) {
    UIManager::CloseAllUI();
    UIManager::OpenOrGet<GameEndWindow>()->InitGameEnd(place);
  }
};

TEST_F(Results, ThePlaceMovesTheStarsWithinTheLadder) {
  // The scores written below pay 3 stars in place 0 and take 2 in place 11, and a place past the
  // twelve entries takes the last one: 51 becomes 49. The result stays within 1 and 580, so 2 - 2
  // gives 1 and 579 + 3 gives 580. Outside a match a win lifts 70 to 73, but 71 stays.
  const struct {
    GameType type;
    int before, place, after;
    const char* shown;
  } cases[] = {{GameType::Match, 4, 0, 7, "青铜2"},  {GameType::Match, 51, 40, 49, "青铜10"},
               {GameType::Match, 2, 11, 1, "青铜1"}, {GameType::Match, 579, 0, 580, nullptr},
               {GameType::None, 70, 0, 73, "白银5"}, {GameType::None, 71, 0, 71, "白银5"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.before);
    saved::GameStar().Set(each.before);
    GameData::Instance().gameType = each.type;
    Do(Str("cell ConfigLevel A", UserData::GetLevel(), " SortScores 3|0|0|0|0|0|0|0|0|0|0|-2"));
    Finish(each.place);
    EXPECT_EQ(UserData::GetScore(), each.after);
    Do("wait 4");
    if (each.shown != nullptr) EXPECT_THAT(Texts("GameEndWindow"), Contains(each.shown));
  }
}

TEST_F(Results, SavingTheStarsOffersALoserMorePowerInPlaceOfCollecting) {
  Finish(3);
  GameEndWindow::Instance->SaveStar(42);
  EXPECT_EQ(UserData::GetScore(), 42);
  ErrorOf("tap getBtn");
  Do("tap GameEndWindow.OnClickPower");
  EXPECT_EQ(DataManage::Instance().PageNum, 3);
}

TEST_F(Results, EachResultSpendsADoubleCardWhileThereIsOne) {
  // The two cards go to the first two results, the one in place 11 included, so the third falls
  // back to a multiplier of 1.
  UserData::SetItemNum(UserDataKey::DoubleCoins, 2);
  Finish(11);
  EXPECT_THAT(Texts("GameEndWindow"), Contains("x1"));
  EXPECT_EQ(DataManage::Instance().addZhlScore, 1);
  Finish(0);
  EXPECT_THAT(Texts("GameEndWindow"), Not(Contains("x1")));
  EXPECT_EQ(DataManage::Instance().addGoldTimes, 2);
  Finish(0);
  EXPECT_EQ(DataManage::Instance().addGoldTimes, 1);
}

TEST_F(Results, AWarSoulIsGrantedOnlyWhileItsStripHasRoom) {
  Finish(0);
  EXPECT_EQ(UserData::GetItemNum(UserDataKey::ZhanHun), 1);
  // This fills the strip, so the next win neither adds the item nor names it in the window.
  LevelSceneManager::Instance().SetZhanHunData({1, 2});
  Finish(0);
  EXPECT_EQ(UserData::GetItemNum(UserDataKey::ZhanHun), 1);
  EXPECT_THAT(Texts("GameEndWindow"), Not(Contains("战魂")));
}

TEST_F(Results, AHighMultiplierIsPaidThroughItsOwnWindow) {
  UserData::SetCoin(0);
  Finish(0);
  DataManage::Instance().addGoldNum = 1000;
  GameEndWindow::Instance->OnClickVideoBtn();
  Do("until control GameEndRewardWindow.OnClickGetBtn 30");
  EXPECT_EQ(UserData::GetCoin(), 0);
  Do("tap GameEndRewardWindow.OnClickGetBtn");
  Do("wait 3");
  // 1000 coins times 8, paid only on the second window's button.
  EXPECT_EQ(UserData::GetCoin(), 8000);
  EXPECT_EQ(DataManage::Instance().addGoldTimes, 1);
}

TEST_F(Results, ALadderRewardIsClaimedOnceAndLevelsAreComparedWhole) {
  saved::GameStar().Set(1);
  UserData::SetDiamond(0);
  // Level 11 is already claimed. A plain text search for "1," would find it inside "11," and take
  // level 1 for claimed too.
  Do("set LevelReward RewardIdList string 11,");
  Do("cell ConfigLevelG A1 GemNum 20");
  Do("tap LevelSceneBtn.OnClikLevelReward");
  Do("tap LevelRewardObj.OnClickGetBtn");
  EXPECT_EQ(UserData::GetDiamond(), 20);
  EXPECT_EQ(Do("get LevelReward RewardIdList"), Json("11,1,"));
  Do("tap LevelRewardWindow.OnClickClose");
  Do("tap LevelSceneBtn.OnClikLevelReward");
  ErrorOf("tap LevelRewardObj.OnClickGetBtn");
}

TEST_F(Results, MilestonesAreClaimedInOrderFromTheirLevel) {
  UserData::SetDiamond(0);
  UserData::SetHeroDebris(CharacterProfession::ZhaoYun, 0);
  Do("tap LevelSceneBtn.OnClickDanGrading");
  Do("tap DangradingWindow.OnClickReward");
  Do("wait 3");
  EXPECT_EQ(UserData::GetDiamond(), 50);
  EXPECT_EQ(UserData::GetHeroDebris(CharacterProfession::ZhaoYun), 2);
  Do("tap LevelSceneBtn.OnClickDanGrading");
  EXPECT_THAT(Texts("DangradingWindow"), Contains("x100"));
  ErrorOf("tap DangradingWindow.OnClickReward");
}

TEST_F(Results, MatchingNeedsTheNetworkToTheEnd) {
  Do("show MatchingWindow");
  Do("network off");
  Do("wait 1.2");
  EXPECT_FALSE(UIManager::GetUI("MatchingWindow"));
  Do("network on");
  Do("show MatchingWindow");
  Do("until scene GameScene 60");
}

}  // namespace
}  // namespace game
