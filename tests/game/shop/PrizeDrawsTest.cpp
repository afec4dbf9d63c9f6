/*
 * Tests the paid and free draws: two wheels, god packs, the wishing well, chests and card bags.
 * Random prizes are made predictable by rewriting table cells, so balances tell exactly how many
 * draws were paid and granted. Many tests break off an animation by closing, changing scene or
 * restarting, because a draw must be charged once and granted once however it ends. Prices and
 * prizes are read from the player's saved amounts after the taps.
 */
#include "game/activities/tasks/DayTaskManager.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/player/rewards/RewardManager.h"
#include "game/shop/LobbyOfferTest.h"
#include "game/shop/draws/LuckyDrawWindow.h"
#include "game/shop/draws/TreasureCardWindow.h"
#include "game/shop/draws/TreasureChestWindow.h"
#include "game/shop/recharge/RechargeManager.h"

namespace game {
namespace {

using enum CharacterProfession;

class PrizeDrawsTest : public LobbyOfferTest {
 protected:
  /// Makes the rows from 1 to `count` give one coin each.
  void PayCoins(const std::string& rowPrefix, int count, const std::string& countColumn) {
    for (int row = 1; row <= count; ++row) {
      for (const std::string& cell : {Str("RewardType 0"), Str("RewardId A1001"), countColumn + " 1"}) {
        Do(Str("cell ", rowPrefix, row, " ", cell));
      }
    }
    UserData::SetCoin(0);
  }
  static int EquipmentCount() {
    int count = 0;
    // An entry can stand for several pieces, so the amounts are added up and not the entries.
    for (const EquipEntry& entry : EquipData::Instance().GetBackpackEquip()) count += entry.num;
    return count;
  }
};

TEST_F(PrizeDrawsTest, WheelSpinsArePaidGrantedAndCountedEvenWhenCutShort) {
  saved::WheelWeek().Set(1);
  PayCoins("ActivityLuckyDraw A", 12, "Num");
  // One spin costs 60 and five cost 300, so the sum covers exactly six.
  UserData::SetDiamond(360);
  Open("LuckyDrawWindow");
  Tap("LuckyDrawWindow.onClickOneTimeBtn");
  // This tap and the next come while the wheel is turning. Neither takes effect: the balance falls
  // by 60 alone, and the wheel stays open for the later spins.
  Tap("LuckyDrawWindow.onClickFiveTimeBtn");
  Tap("LuckyDrawWindow.onClickCloseBtn", 3);
  EXPECT_EQ(UserData::GetDiamond(), 300);
  Tap("LuckyRewardWindow.OnClickClose");
  Tap("LuckyDrawWindow.onClickFiveTimeBtn");
  // Reopening cuts the five spins short, yet their five coins arrive with the first one, six in
  // all.
  Open("LuckyDrawWindow");
  EXPECT_EQ(UserData::GetDiamond(), 0);
  EXPECT_EQ(UserData::GetCoin(), 6);
  EXPECT_EQ(DayTaskManager::Instance().GetTaskProgress(DayTaskKey::A6), 6);

  // Four video spins are free and the fifth is refused. They count towards the boxes as well: 6 +
  // 4 reach the first at 10, so the next stands at 0 of 15.
  for (int spin = 0; spin < 4; ++spin) {
    Tap("LuckyDrawWindow.OnClickVideoBtn", 4);
    Tap("LuckyRewardWindow.OnClickClose");
  }
  Tap("LuckyDrawWindow.OnClickVideoBtn");
  EXPECT_TRUE(Shows("免费次数不足"));
  EXPECT_EQ(UserData::GetCoin(), 10);
  EXPECT_TRUE(Shows("0/15"));

  // A video that ends after the wheel was closed.
  Tap("LuckyDrawWindow.onClickCloseBtn");
  RewardManager::VideoLuckDraw();
  EXPECT_EQ(UserData::GetCoin(), 11);
}

TEST_F(PrizeDrawsTest, TheWheelKeepsHeroSlotsFiveCountedSpinsApart) {
  saved::WheelWeek().Set(1);
  const auto wheel = UIManager::OpenUIWindow<LuckyDrawWindow>();
  std::set<int> steps;
  // Starting at five allows a hero on the very first spin. After a hero, at least five other
  // results must pass before the next.
  int sinceHero = 5;
  for (int spin = 0; spin < 400; ++spin) {
    bool isHero = false;
    steps.insert(wheel->getRandomIndex(false, isHero));
    EXPECT_TRUE(!isHero || sinceHero >= 5);
    sinceHero = isHero ? 0 : sinceHero + 1;
  }
  // Four hundred spins are enough for all eleven results to turn up, and 0 is never among them.
  EXPECT_EQ(steps, (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(PrizeDrawsTest, AWheelBoxPaysOnceAWeekOnAnyWayOut) {
  saved::WheelWeek().Set(1);
  PayCoins("ActivityLuckyDraw B", 2, "Num");
  Do("cell ActivityLuckyDraw D1 Num 77");
  // The boxes fall due at 10, 25 and 50 spins. With 37 the first two are ready, and 12 of the 25
  // spins to the third are done.
  saved::WheelDrawTime().Set(37);
  Open("LuckyDrawWindow");
  EXPECT_TRUE(Shows("12/25"));
  Tap("LuckyDrawWindow.onClickBox 0");
  Tap("LuckyRewardWindow.onClickCenterBtn");
  Tap("LuckyDrawWindow.onClickBox 0");
  EXPECT_TRUE(Shows("金币x1"));
  // The previewed box has come to the front, so the second is now found first.
  Tap("LuckyDrawWindow.onClickBox 0");
  // One box was paid by its button and the other is paid by this closing, so two coins show that
  // each paid once.
  Do("close-windows");
  EXPECT_EQ(UserData::GetCoin(), 2);

  // A new week has begun, so the count starts again at 0 of 10.
  PassTo({2030, 6, 3, 1});
  Open("LuckyDrawWindow");
  EXPECT_TRUE(Shows("0/10"));
  Tap("LuckyDrawWindow.onClickBox 4");
  EXPECT_TRUE(Shows("x77"));
}

TEST_F(PrizeDrawsTest, TheGodWheelScriptsItsFirstAndThirdSpin) {
  PayCoins("GodHeroLottery A", 24, "RewardNum");
  // With a weight of 0 these two rows cannot come by chance, so their 100 and 1000 coins prove
  // scripted draws.
  for (const char* cell : {"A6 Weight 0", "A6 RewardNum 100", "A18 Weight 0", "A18 RewardNum 1000"}) {
    Do(Str("cell GodHeroLottery ", cell));
  }
  UserData::SetDiamond(300 + 300 + 2888);
  Tap("Main.OnClickGodHeroBtn");
  Tap("GodHeroWindow.OnClickGodHeroLottery");
  // The first spin gives the scripted 100 and the second adds 1. The ten then open with the third
  // spin: 1000 + 9 × 1 on top of 101 makes 1110.
  for (const auto& [button, coins] : {std::pair{"One", 100}, {"One", 101}, {"Ten", 1110}}) {
    Tap(Str("GodHeroLotteryWindow.OnClick", button));
    // The coins are checked right after the tap, as the prize is granted before the wheel's show
    // is over.
    EXPECT_EQ(UserData::GetCoin(), coins);
    Tap("GodHeroLotteryWindow.OnClickClose");
    Do("until control GodLotteryRewardWindow.OnClickClose 20");
    Tap("GodLotteryRewardWindow.OnClickClose");
  }
  EXPECT_EQ(UserData::GetDiamond(), 0);
}

TEST_F(PrizeDrawsTest, EveryGodPackIsBoughtByTaps) {
  const List<CharacterProfession> gods = {GGuanYu, End, GLvBu, GZhaoYun};
  for (const CharacterProfession god : gods) {
    UserData::SetHeroUnlock(god, 1);
    UserData::SetSoldierLevel(god, 1);
  }
  UserData::SetHeroDebris(GGuanYu, 0);
  Open("GodHeroShopWindow");
  for (int tab = 0; tab < gods.Count(); ++tab) {
    Tap(Str("GodHeroShopWindow.OnClickTab ", tab));
    const int paid = RechargeManager::Instance().GetTotalRecharge();
    // The first pack sells once, and its button goes.
    for (const int button : {4, 3, 2, 1, 0}) {
      // Buying from the highest number down keeps the numbers valid, because button 0, which
      // disappears, comes last.
      Tap(Str("GodHeroItem.OnClickBuyBtn ", button));
      PayAtCheckout();
    }
    EXPECT_EQ(RechargeManager::Instance().GetTotalRecharge() - paid, 30 + 68 + 128 + 328 + 648);
    Tap("GodHeroItem.OnClickFreeBtn");
    // With one button gone, number 4 now falls on the one that was sixth. Each purchase there adds
    // 50 levels, and at 300 that button goes too.
    for (int level = 50; level < 300; level += 50) {
      EXPECT_EQ(UserData::GetSoldierLevel(gods[tab]), level);
      Tap("GodHeroItem.OnClickBuyBtn 4");
      PayAtCheckout();
    }
    ErrorOf("tap GodHeroItem.OnClickBuyBtn 4");
  }
  EXPECT_EQ(UserData::GetHeroDebris(GGuanYu), 3 + 5 + 10 + 28 + 60);
  EXPECT_GT(NewbieActivityManager::Instance().GodLotteryOpenTime.Get(), UserData::GetTimeStamp());
}

TEST_F(PrizeDrawsTest, AWishPaysOnceHoweverTheWellIsLeft) {
  for (const char* ending : {"wait 2", "close-windows", "change-scene LevelScene", "restart"}) {
    SetLoginDay(15);
    // Equal bounds fix the prize at 50 diamonds. A wish costs 20, so 200 - 20 + 50 gives 230; a
    // second charge or payment would show.
    Do("cell ActivityWishing A1 RealityNum 50|50");
    NewbieActivityManager::Instance().SetWishingKeys("A2,");
    UserData::SetDiamond(200);
    Open("WishingWindow");
    Tap("WishingActivity.OnClickBuyBtn", 0);
    Tap("WishingActivity.OnClickBuyBtn", 0);
    Do(ending);
    // The long wait gives a late second payment time to arrive before the balance is checked.
    Do("wait 6");
    EXPECT_EQ(UserData::GetDiamond(), 230) << ending;
  }
}

TEST_F(PrizeDrawsTest, TheWellSaysWhenItOpensAndWhenItIsDry) {
  // The well opens on days 8 and 15, so day 2 has six days to wait and day 14 one.
  for (const auto [day, wait] : {std::pair{2, 6}, {7, 1}, {9, 6}, {14, 1}}) {
    SetLoginDay(day);
    Open("WishingWindow");
    EXPECT_TRUE(Shows(Str(wait, "天后开启"))) << day;
  }
  SetLoginDay(8);
  // On an open day with all seven wishes used, the button cannot be tapped.
  NewbieActivityManager::Instance().SetWishingKeys("A1,A2,A3,A4,A5,A6,A7,");
  Open("WishingWindow");
  ErrorOf("tap WishingActivity.OnClickBuyBtn");
}

TEST_F(PrizeDrawsTest, AChestReplayIsPaidOnceAndGrantedEvenWhenCutShort) {
  const int before = EquipmentCount();
  UserData::SetCoin(0);
  UserData::SetDiamond(400);
  UserData::SetItemNum(UserDataKey::VioletBox, 1);
  UIManager::OpenTreasureChest(ChestTyep::Chest3);
  Do("until control TreasureChestWindow.OnClickOpenItemBoxChest 9");
  const double coins = UserData::GetCoin();
  EXPECT_NEAR(coins, 45 * UserData::GetOfflineMinutesCoin(), 1);
  // The chest is opened three times: on arrival, with the one box owned, and for 200 diamonds.
  // Hence three times the coins and six pieces of equipment.
  Tap("TreasureChestWindow.OnClickOpenItemBoxChest", 0);
  Do("until control TreasureChestWindow.OnClickBuyChest 9");
  Tap("TreasureChestWindow.OnClickBuyChest", 1);
  // A tap on the window speeds up game time, so closing it halfway has to restore the normal
  // scale.
  Tap("TreasureChestWindow.OnClickWindow", 0.6F);
  EXPECT_FLOAT_EQ(Time::Scale(), 1.6F);
  Do("close-windows");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(UserData::GetDiamond(), 200);
  EXPECT_EQ(EquipmentCount(), before + 6);
  EXPECT_EQ(UserData::GetCoin(), 3 * coins);
}

TEST_F(PrizeDrawsTest, AClosingChestSellsNoReplay) {
  UserData::SetDiamond(200);
  UserData::SetItemNum(UserDataKey::VioletBox, 0);
  UIManager::OpenTreasureChest(ChestTyep::Chest3);
  Do("until control TreasureChestWindow.OnClickCloseChest 9");
  // The two calls follow each other within one frame, before the closing is done. There are
  // diamonds enough, so the refusal comes from the closing alone.
  TreasureChestWindow::Instance->OnClickCloseChest();
  TreasureChestWindow::Instance->OnClickBuyChest();
  Do("wait 1");
  EXPECT_FALSE(IsOpen("TreasureChestWindow"));
  EXPECT_EQ(UserData::GetDiamond(), 200);
}

TEST_F(PrizeDrawsTest, TheGuidesChestIsAlwaysTheSame) {
  // While the lobby guide is unfinished, the chest has fixed contents: two pieces of equipment 2
  // and two fragments for LB.
  saved::LobbyGuided().Set(false);
  const int axes = EquipData::Instance().GetEquipDataByKey(2, "num"), fragments = UserData::GetHeroDebris(LB);
  UIManager::OpenTreasureChest(ChestTyep::Chest2);
  Do("until control TreasureChestWindow.OnClickCloseChest 9");
  Tap("TreasureChestWindow.OnClickCloseChest", 1);
  EXPECT_FALSE(IsOpen("TreasureChestWindow"));
  EXPECT_EQ(EquipData::Instance().GetEquipDataByKey(2, "num"), axes + 2);
  EXPECT_EQ(UserData::GetHeroDebris(LB), fragments + 2);
}

TEST_F(PrizeDrawsTest, ACardBagAvoidsBlockedHeroesUnlessAllAre) {
  // Without the weights of rows 2 to 7, the first row is the one left to draw.
  for (int row = 2; row <= 7; ++row) Do(Str("cell ConfigCardBag A", row, " Weight 0"));
  const auto limit = [](CharacterProfession hero) { return Saved<int>{"TreasureCard", Str(hero, "_LimitTime")}; };
  const auto fragments = [] {
    int sum = 0;
    for (const CharacterProfession hero : AllHeroes()) sum += UserData::GetHeroDebris(hero);
    return sum;
  };
  // DW alone is free to be drawn. The first bag then raises its limit to 5, so the second bag
  // finds all heroes blocked and must still give something.
  for (const CharacterProfession hero : AllHeroes()) limit(hero).Set(hero == DW ? 0 : 9);
  RecordManager::SaveRecord("TreasureCard", "Hero_DW", 9999);
  const int before = fragments();
  UserData::SetItemNum(UserDataKey::NormalCardBag, 0);
  UserData::SetDiamond(60);
  UIManager::OpenOrGet<TreasureCardWindow>()->InitCardBag(ChestTyep::CardBag1);
  EXPECT_EQ(limit(DW).Get(), 5);
  Do("wait 2");
  Tap("TreasureCardWindow.OnClickBuyBtn");
  EXPECT_EQ(UserData::GetDiamond(), 0);
  // The sum runs over all heroes because the second bag may pick any of them.
  EXPECT_EQ(fragments(), before + 2);
}

}  // namespace
}  // namespace game
