/*
 * Plays the follower page: levels bought with coins, breaks every so often that cost diamonds or
 * time, stages, marks on affordable rows, and the war souls claimed in the lobby. Tests write
 * levels, coins or table cells first, restart so that the page is built from the saved state, then
 * tap and compare with the tables. Tests that depend on the server's time use the fixture with a
 * sandbox; the others run without it.
 */
#include "game/activities/tasks/DayTaskManager.h"
#include "game/heroes/VeteranTest.h"
#include "game/heroes/followers/Soldier.h"
#include "game/heroes/followers/SoldierMgr.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/player/NumberHelper.h"
#include "game/tables/PlayerTables.h"

namespace game {
namespace {

using testing::Contains;

constexpr auto kDrunkard = CharacterProfession::ZuiHan;
constexpr const char* kRows = "soldierBoxParent";

class Followers : public VeteranTest {
 protected:
  using VeteranTest::VeteranTest;

  // The level is set before the restart, so the page draws its rows from it.
  void StartAtLevel(int level) {
    UserData::SetSoldierLevel(kDrunkard, level);
    RestartOnPage(LevelScene::kFollowerPage);
  }
  static int Level() { return UserData::GetSoldierLevel(kDrunkard); }

  // Counts the dots in the dumped object tree by their path, one for each marked row. Renaming the
  // button or the dot in the scene would make this read 0.
  int Marks() {
    const std::string tree = Do("tree").Dump();
    int count = 0;
    for (auto at = tree.find("upCoinBtn/dot"); at != std::string::npos; at = tree.find("upCoinBtn/dot", at + 1))
      ++count;
    return count;
  }
  bool TabIsMarked() { return Do("tree").Dump().find("settingBtn/button/Image/dot") != std::string::npos; }
};

class FollowersWithAClock : public Followers {
 protected:
  FollowersWithAClock() : Followers({.sandbox = true}) {}
};

TEST_F(Followers, OneGoesThroughABreakAndAStageAndKeepsBoth) {
  StartAtLevel(19);
  // Exactly the price of one level, so the purchase leads from 19 to the break at 20 and leaves no
  // coins.
  UserData::SetCoin(UserData::GetUpCoinByProfession(kDrunkard, 19));
  const int gems = UserData::GetDiamond();
  Tap("UpSoldierBox.OnClickUpLevelByCoin");
  EXPECT_EQ(UserData::GetCoin(), 0);

  Tap("UpSoldierBox.OnClickDiamondBreak");
  EXPECT_TRUE(Shows("3阶", "UpSoldierStageWindow"));
  // One for the level bought with coins and two for the break.
  EXPECT_EQ(DayTaskManager::Instance().GetTaskProgress(DayTaskKey::A2), 3) << "a paid break counts twice";
  Tap("UpSoldierStageWindow.OnClickClose");
  Tap("UpSoldierBox.OcClickUpStage");
  Tap("AwakenWindow.OnClickClose");

  RestartOnPage(LevelScene::kFollowerPage);
  EXPECT_EQ(Level(), 21);
  EXPECT_EQ(saved::FollowerStage(kDrunkard).Get(), 2);
  // The break is priced by the level it starts from, 20, and the stage up by the first stage's
  // row.
  EXPECT_EQ(gems - UserData::GetDiamond(), DataSoldierLevel::Row(20).Int(SoldierLevelType::BreakUp) +
                                               DataConfigStage::Row(1).Int(ConfigStageType::Debris));
  // The row shows the root of attack times life over AttackSpeed, followed by what the next level
  // adds.
  const float power = std::sqrt(DataSoldierAttack::Row(21).Float(SoldierAttackType::AttackWarrior) *
                                DataSoldierLife::Row(21).Float(SoldierLifeType::LifeWarrior) /
                                DataSoldiersConfig::Row(0).Float(SoldiersConfigType::AttackSpeed));
  EXPECT_THAT(Texts(kRows), Contains(testing::StartsWith(NumberHelper::ToStringScientific(power) + " + ")));
}

// A row is marked while the coins pay for its next level, and so is the page's tab.
TEST_F(FollowersWithAClock, ARowIsMarkedWhileTheCoinsPayForItsNextLevel) {
  StartAtLevel(10);
  // Raised far above level 10, so that the coins for the first row's next level pay for none of
  // these.
  for (const auto kind : {CharacterProfession::DaMa, CharacterProfession::ChuShi, CharacterProfession::XiongHaiZi,
                          CharacterProfession::Giant}) {
    UserData::SetSoldierLevel(kind, 200);
  }
  RestartOnPage(LevelScene::kFollowerPage);
  UserData::SetCoin(UserData::GetUpCoinByProfession(kDrunkard, 10));
  // Long enough for the tick that redraws the rows.
  Do("wait 1.5");
  EXPECT_EQ(Marks(), 1);
  EXPECT_TRUE(TabIsMarked());
  // One coin short of the price is enough to lose the mark.
  UserData::DelCoin(1, ConsumeWay::SoliderUp);
  Do("wait 1.5");
  EXPECT_EQ(Marks(), 0);
}

// The rows are redrawn by a tick that waits for the server's time, which the plain edition never learns.
TEST_F(Followers, WithoutTheServersTimeNoRowIsMarked) {
  StartAtLevel(10);
  UserData::SetCoin(UserData::GetUpCoinByProfession(kDrunkard, 10));
  // Twice as long as the marks need when the time is known.
  Do("wait 3");
  EXPECT_EQ(Marks(), 0);
  EXPECT_FALSE(TabIsMarked());
}

// The follower card gives attack and life as they are, with their fractions.
TEST_F(Followers, TheInfoCardShowsAttackAndLifeUnrounded) {
  const int level = UserData::GetSoldierLevel(CharacterProfession::DaMa);
  Do("show SoldierInfoWindow");
  const auto info = SoldierMgr::GetSoldierInfoByID(1, level);
  for (const float figure : {info.Damage, info.Life}) {
    // A whole number would look the same rounded or not, and the check below would prove nothing.
    ASSERT_NE(figure, std::floor(figure)) << "a fraction to show at level " << level;
    EXPECT_THAT(Texts("SoldierInfoWindow"), Contains(Str(figure)));
  }
}

TEST_F(Followers, TheGuideLeadsThroughTheFirstTwoRows) {
  // Level 2 is reached from zero stars, as a new player would, and the flag is cleared so that the
  // guide runs again.
  saved::GameStar().Set(0);
  while (UserData::GetLevel() < 2) saved::GameStar().Add(1);
  saved::FollowerUpGuided().Set(false);
  const int before = Level();
  RestartOnPage(LevelScene::kFollowerPage);
  for (const int row : {0, 1}) Tap("UpSoldierBox.OnClickUpLevelByCoin", row);
  Tap("MainBtn.OnClickBtn", LevelScene::kMainPage);
  EXPECT_TRUE(saved::FollowerUpGuided().Get());
  EXPECT_EQ(Level(), before + 1);
  EXPECT_EQ(UserData::GetSoldierLevel(CharacterProfession::DaMa), before + 1);
}

TEST_F(FollowersWithAClock, ABreakRunsOutOrYieldsToAVideo) {
  StartAtLevel(20);
  Do("wait " + DataSoldierLevel::Row(20)[SoldierLevelType::CDTime]);
  // One second beyond the countdown, so the tap cannot fall on its last moment.
  Do("wait 1");
  Tap("UpSoldierBox.OnClickUpLevelByGem");
  EXPECT_EQ(Level(), 21);

  StartAtLevel(40);
  // With this purchase recorded, the tap alone ends the break at 40; no video window has to be
  // closed.
  saved::Bought(ShopItemKey::BuyAdVIP).Set(true);
  Tap("UpSoldierBox.OnClickUpLevelAD");
  EXPECT_EQ(Level(), 41);
}

TEST_F(Followers, TheLastLevelAndStageSellNothingMore) {
  for (const CharacterProfession follower : AllFollowers()) {
    saved::FollowerStage(follower).Set(5);
    // One above the top, which must read back as 6000.
    UserData::SetSoldierLevel(follower, 6001);
  }
  RestartOnPage(LevelScene::kFollowerPage);
  EXPECT_EQ(Level(), 6000);
  EXPECT_FALSE(Shows("进阶", kRows) || Shows("升级", kRows));

  saved::FollowerStage(kDrunkard).Set(4);
  // The page was drawn at stage 5 and offers no button, so the handler is called directly. At the
  // last level it must refuse even though the record now says 4.
  Soldier::Instance->GetSoldierBoxByIndex(0)->OcClickUpStage();
  EXPECT_EQ(saved::FollowerStage(kDrunkard).Get(), 4);
}

TEST_F(Followers, ThePageEndsWithTheNextOneToUnlock) {
  Do("cell SoldiersConfig A1 UnLockLevel 99");
  RecordManager::SaveRecord("Hero", "UnLock_1", false);
  // The preset runs again over the changed table, and must leave follower 1 locked, as the last
  // check confirms.
  Do("preset veteran");
  Do("wait 1");
  EXPECT_TRUE(Shows("未解锁", kRows));
  // Only the first locked follower gets a row; the one after it stays hidden.
  EXPECT_FALSE(Shows(SoldierMgr::GetName(2), kRows));
  EXPECT_FALSE(RecordManager::GetBoolRecord("Hero", "UnLock_1", false));
}

TEST_F(Followers, SkillTextsGrowEveryTenLevelsFromThirty) {
  const struct {
    const char *text, *figures;
    int level;
    // Each # takes one figure. Level 30 brings the first step of 0.02 and level 100 the eighth:
    // 0.5 + 8 * 0.02 = 66%, which is also the ceiling. A single figure above 1 stays plain, and a
    // pair is shown in percent without growth, even at level 90.
    const char* shown;
  } cases[] = {{"a#b", "0.5", 29, "a50%b"},  {"a#b", "0.5", 30, "a52%b"}, {"a#b", "0.5", 100, "a66%b"},
               {"a#b", "0.5", 900, "a66%b"}, {"a#b", "1.5", 1, "a1.5b"},  {"a#b#c", "0.1|2", 90, "a10%b200%c"}};
  Do("cell SoldiersConfig A0 AddProperty 0.02");
  for (const auto& each : cases) {
    Do(Str("cell ConfigStage A1 SkillInfo ", each.text));
    Do(Str("cell ConfigStage A1 Damage ", each.figures));
    EXPECT_EQ(SoldierMgr::GetSkillText(kDrunkard, 1, each.level), each.shown);
  }
}

TEST(FollowerPrices, KeepTwoDigitsAndSaturate) {
  // The ceiling of 2'100'000'000 keeps the price within a 32-bit int.
  for (const auto& [level, gold] : {std::pair(1, 500), {9, 120'000}, {30, 2'100'000'000}, {6000, 2'100'000'000}}) {
    EXPECT_EQ(SoldierMgr::GetBuySoldierGold(level), gold);
  }
}

TEST_F(Followers, TheCardPickAllowsOneSecondChoice) {
  Do("show BuySoldierWindow");
  Tap("BuySoldierCard.OnClickOpenCard");
  Tap("BuySoldierWindow.OnClickVideo");
  Tap("BuySoldierCard.OnClickOpenCard");
  Do("wait 1");
  EXPECT_FALSE(Shows("收下")) << "the first card is out";
  // Another card can still be taken, and after it no further choice is offered.
  Tap("BuySoldierCard.OnClickOpenCard", 3);
  Do("wait 1");
  EXPECT_TRUE(Shows("收下") && !Shows("重选"));
}

using WarSouls = VeteranTest;

void GrantSouls(int count) {
  UserData::AddItemByIdAndType("A1008", RewardType::Item, count, OutputWay::Default, false);
}

TEST_F(WarSouls, FillTwoSlotsAndAreSpentOnClaiming) {
  Tap("ZhanHun.OnClickReward");
  EXPECT_TRUE(Shows("战魂不足，每对战1次获得1个战魂"));
  GrantSouls(1);
  // The first slot can be claimed while the second starts counting from 0, so one soul fills one
  // slot.
  EXPECT_THAT(Texts("mainObj"), testing::IsSupersetOf({"点击领取", "0/1"}));
  GrantSouls(1);
  EXPECT_TRUE(LevelSceneManager::Instance().isZhunHunFull());

  // The second slot is claimed first, to show that the order is free; the stored list keeps the
  // order of claiming, A2 before A1.
  Tap("ZhanHun.OnClickReward", 1);
  Do("until control BuyHeroWindow.OnClickClose 5");
  EXPECT_FALSE(Shows("再来一次"));
  Tap("BuyHeroWindow.OnClickClose");
  // Read after the card window is closed, so that the difference holds only the first slot's
  // coins.
  const double coins = UserData::GetCoin();
  Tap("ZhanHun.OnClickReward");
  EXPECT_EQ(UserData::GetCoin() - coins, DataZhanHun::Row(1).Int(ZhanHunType::RewardNum));
  EXPECT_EQ(saved::ZhanHunStateList().Get(), "A2,A1,");
  EXPECT_EQ(UserData::GetItemNum(UserDataKey::ZhanHun), 0);
}

TEST_F(WarSouls, TheLastMilestoneRepeatsAfterAVideo) {
  // The list ends with a comma after its last entry, as the game itself writes it.
  const std::string claimed = Join(NumberedRows(1, 36), ",") + ",";
  saved::ZhanHunStateList().Set(claimed);
  Do("cell ZhanHun A37 RewardId A1001");
  const int price = DataZhanHun::Row(37).Int(ZhanHunType::District);
  // Souls for two rounds: the first claim takes one price, and the remaining one fills the slot
  // again.
  GrantSouls(2 * price);
  Tap("ZhanHun.OnClickReward");
  EXPECT_EQ(UserData::GetItemNum(UserDataKey::ZhanHun), price);
  // The last milestone is not added to the list, which is what lets it be claimed again.
  EXPECT_EQ(saved::ZhanHunStateList().Get(), claimed);
  EXPECT_TRUE(Shows("广告领取"));
}

}  // namespace
}  // namespace game
