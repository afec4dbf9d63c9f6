/*
 * Plays through the monthly pass: buying it, claiming from its free and paid tracks, buying levels
 * and crossing into a new season. Score, claims and purchases live in saved records, which the
 * tests set before opening the window and read back after taps. Fifteen points make a level, and a
 * month's end clears the season once the lobby's tick or a purchase notices it.
 */
#include "game/lobby/LevelSceneManager.h"
#include "game/player/rewards/RewardManager.h"
#include "game/shop/LobbyOfferTest.h"
#include "game/shop/pass/PassWindow.h"

namespace game {
namespace {

class PassTest : public LobbyOfferTest {
 protected:
  // The score is written first because the window is drawn from it on opening.
  void OpenAt(int score) {
    saved::PassScore().Set(score);
    Open("ZhuHouLingWindow");
  }
  // The second tap takes the reward window away, so that the next claim can reach the buttons
  // beneath.
  void Claim(const std::string& handler) {
    Tap("ZhuhoulingObj." + handler);
    Tap("RewardWindow.OnClickReward");
  }
};

TEST_F(PassTest, IsBoughtAndClaimedByTapsAndStartsAnewNextMonth) {
  Tap("ZhlBtn.OnClickButton");
  Tap("ZhuHouLingWindow.onClickBuyBtn");
  Tap("ZhuHouLingBuyWindow.onClickBuyBtn");
  PayAtCheckout();
  // The purchase itself brings 75 points, five levels of 15.
  EXPECT_EQ(saved::PassScore().Get(), 75);
  EXPECT_TRUE(saved::PassUnlockPlayed().Get());

  const int fragments = UserData::GetHeroDebris(CharacterProfession::GuanYu);
  Claim("onClickUpRewardBtn");
  Claim("onClickFreeRewardBtn");
  Claim("onClickFreeRewardBtn");
  EXPECT_EQ(UserData::GetHeroDebris(CharacterProfession::GuanYu), fragments + 1);
  // Claimed ids are kept as text with a comma after each: two claims on the free track, one on the
  // paid.
  EXPECT_EQ(saved::PassRewardIdList().Get(), "1,2,");
  EXPECT_EQ(saved::PassRewardUpIdList().Get(), "1,");

  // The buttons of the old month are still on the screen.
  PassTo({2030, 6, 1, 1});
  // The tap on the old button makes the game notice the new season, which empties the claims
  // without paying out.
  Tap("ZhuhoulingObj.onClickUpRewardBtn");
  EXPECT_FALSE(IsOpen("RewardWindow"));
  EXPECT_EQ(saved::PassRewardUpIdList().Get(), "");
  Tap("ZhuHouLingWindow.onClickBuyBtn");
  // At one o'clock on the first of a month of thirty days, 29 days and 22 whole hours are left, as
  // the season ends just short of midnight.
  EXPECT_TRUE(Shows("赛季剩余时间：29天22小时"));
  EXPECT_FALSE(Shows("已购买", "ZhuHouLingBuyWindow"));
}

TEST_F(PassTest, TheLobbyButtonShinesAsSoonAsTheBoughtTrackHasRewardsToClaim) {
  const auto shines = [this] { return Do("tree").Dump().find("seasonPass/rays") != std::string::npos; };
  saved::PassScore().Set(20);
  // With 20 points and the first ten free rewards taken, the free track has nothing to offer, so
  // the later shine must come from the paid one.
  saved::PassRewardIdList().Set("1,2,3,4,5,6,7,8,9,10,");
  LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::ZhlBtn, false);
  ASSERT_FALSE(shines());

  Tap("ZhlBtn.OnClickButton");
  Tap("ZhuHouLingWindow.onClickBuyBtn");
  Tap("ZhuHouLingBuyWindow.onClickBuyBtn");
  PayAtCheckout();
  Do("close-windows");
  EXPECT_TRUE(shines());
}

TEST_F(PassTest, APurchaseAfterAnUnnoticedMonthEndBelongsToTheNewSeason) {
  saved::PassScore().Set(300);
  // No frame runs between the new time and the purchase, so the purchase has to start the season
  // itself. The tick that follows must not wipe it, and the old 300 points are gone.
  SetServerTime({2030, 6, 1, 1});
  RewardManager::BuyZhlSuccess();
  Do("wait 1.1");
  EXPECT_TRUE(saved::PassBought().Get());
  EXPECT_EQ(saved::PassScore().Get(), 75);
}

TEST_F(PassTest, LevelsAreSoldUpToTheLastAndAgainNextSeason) {
  // A level costs 30 diamonds, so 29 fall one short.
  UserData::SetDiamond(29);
  OpenAt(1199);
  EXPECT_TRUE(Shows("14/15"));
  Tap("ZhuHouLingWindow.onClickAddLevelBtn");
  EXPECT_TRUE(Shows("钻石不足"));
  UserData::SetDiamond(30);
  Tap("ZhuHouLingWindow.onClickAddLevelBtn");
  EXPECT_EQ(UserData::GetDiamond(), 0);
  EXPECT_EQ(saved::PassBuyScore().Get(), 15);
  EXPECT_TRUE(Shows("15/15"));
  // At the last level the button can no longer be tapped, and ErrorOf takes the failure. With the
  // score back at zero the tap works again.
  ErrorOf("tap ZhuHouLingWindow.onClickAddLevelBtn");
  OpenAt(0);
  Tap("ZhuHouLingWindow.onClickAddLevelBtn");
}

TEST_F(PassTest, BagsPastTheLastLevelForfeitAnOddLevel) {
  UserData::SetItemNum(ItemKey::A1007, 0);
  // The bags add up over the rows, counted from 1200 at 30 points each. At 1275 two are paid and
  // the odd 15 points are lost, so 1290 adds none. Those 15 points are kept, since no bag was
  // paid, and 1305 gives the third.
  for (const auto [score, bags] : {std::pair{1215, 0}, {1275, 2}, {1290, 2}, {1305, 3}}) {
    OpenAt(score);
    Tap("ZhuhoulingThesaurus.onClickGetThesaurus");
    EXPECT_EQ(UserData::GetItemNum(ItemKey::A1007), bags) << score;
  }
}

TEST_F(PassTest, TheTileSellsOnce) {
  Tap("MainBtn.OnClickBtn 0");
  Do("wait 1");
  Tap("ShopBuyZhl.OnClickBuyBtn");
  PayAtCheckout();
  EXPECT_TRUE(Shows("已购买", "ShopBuyZhl"));
}

TEST_F(PassTest, TheSummaryAddsLikeToLikeAndLeadsWithTheBest) {
  PassSeason season = UIManager::OpenUIWindow("ZhuHouLingWindow").As<PassWindow>()->Season();
  season.free.rewards = {RewardStruct::Coins(2), RewardStruct::Equipment(8, 1)};
  season.paid.rewards = {RewardStruct::Fragments(8, 1), RewardStruct::Coins(5)};
  // The coins of both tracks merge into 2 + 5 = 7, while fragments and equipment stay apart
  // although both carry the number 8.
  EXPECT_EQ(season.Summary(),
            (RewardList{RewardStruct::Fragments(8, 1), RewardStruct::Equipment(8, 1), RewardStruct::Coins(7)}));
  // Ids are compared whole: a claimed 10 must not count as a claimed 1.
  saved::PassRewardIdList().Set("10,");
  EXPECT_FALSE(season.free.IsClaimed(1));

  // Hours are rounded down and days are shown from one upwards. Below an hour the text changes,
  // and the last half minute already counts as ended.
  for (const auto& [now, text] : {std::pair{DateTime(2030, 12, 30, 21, 30), "1天2小时"},
                                  {DateTime(2030, 12, 31, 21, 30), "2小时"},
                                  {DateTime(2030, 12, 31, 23, 10), "不足1小时"},
                                  {DateTime(2030, 12, 31, 23, 59, 30), "已结束"}}) {
    SetServerTime(now);
    EXPECT_EQ(PassSeason::TimeLeftText(), text);
  }
}

}  // namespace
}  // namespace game
