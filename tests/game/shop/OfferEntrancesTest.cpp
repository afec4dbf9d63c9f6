/*
 * Checks that offers can be reached by taps alone, for present times and for times beyond 32 bits.
 * A test first writes the records that the offers depend on, then enters the lobby on a given
 * login day, and Follow walks from there to the windows. That order matters, because the lobby is
 * loaded again after the records are set.
 */
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/shop/LobbyOfferTest.h"

namespace game {
namespace {

class OfferEntrancesTest : public LobbyOfferTest {
 protected:
  /// The taps that lead from the home page to a window.
  struct Way {
    List<std::string> taps;
    std::string window;
  };

  // The login day is set before the scene loads, so the lobby is built for it. The wait lets
  // windows that open on entry appear, so that they are closed before the first taps.
  void EnterLobbyOnDay(int loginDay) {
    SetLoginDay(loginDay);
    Do("change-scene LevelScene");
    Do("until scene LevelScene 20");
    Do("wait 3");
    Do("close-windows");
    Tap("MainBtns.OnClickLeftBtn");
    Tap("MainBtns.OnClickRightBtn");
  }

  // Closing the windows after each way brings the next one back to the page beneath. A window that
  // fails to open is named and the remaining ways are still tried.
  void Follow(const List<Way>& ways) {
    for (const auto& [taps, window] : ways) {
      for (const std::string& control : taps) Tap(control);
      EXPECT_TRUE(IsOpen(window)) << window;
      Do("close-windows");
    }
  }
};

TEST_F(OfferEntrancesTest, EachOfferIsReachedByTapsFromTheLobby) {
  // The offers end 3000 seconds from now, long enough to stay open through all the taps.
  const int end = static_cast<int>(UserData::GetTimeStamp()) + 3000;
  for (const auto& offer : {saved::StageGiftEndTime(0), saved::HeroGiftEndTime(1), saved::OptionalGiftEndTime(),
                            NewbieActivityManager::Instance().GodLotteryOpenTime}) {
    offer.Set(end);
  }
  saved::TodayMatchCount().Set(3);
  Do("set StageGift ResetOptionalGiftLevel int 1");

  EnterLobbyOnDay(12);
  const std::string center = "CenterBtn.OnClickButton";
  Follow({{{"FirstGiftBtn.OnClickButton"}, "FirstGiftBagWindow"},
          {{"DayGiftBtn.OnClickButton"}, "ShopDayGiftWindow"},
          {{"HeroGiftBtn.OnClickButton"}, "HeroGiftBagWindow"},
          {{"StageGiftBtn.OnClickButton"}, "StageGiftBagWindow"},
          {{"OptionalGiftBtn.OnClickButton"}, "OptionalGiftBagWindow"},
          {{"GodShopBtn.OnClickButton"}, "GodHeroShopWindow"},
          {{"GodLotteryBtn.OnClickButton"}, "GodHeroLotteryWindow"},
          {{"Main.OnClickGodHeroBtn", "GodHeroWindow.OnClickGodHeroShop"}, "GodHeroShopWindow"},
          {{"Main.OnClickFreeGift"}, "FreeGiftWindow"},
          {{"Main.OnClickShopGift"}, "ShopGiftWindow"},
          {{"Main.OnClickPermanentDiamond"}, "PermanentDiamondWindow"},
          {{center, "GrowGiftBtn.OnClickButton"}, "ShopGrowGiftsWindow"},
          {{center, "WelfareBtn.OnClickButton"}, "RechargeActivityWindow"},
          {{"LevelSceneBtn.OnClickSetting", "SettingWindow.OnClickCDKey"}, "CDKeyWindow"}});

  // Without diamonds the draw on the wheel leads to the window that sells them.
  UserData::SetDiamond(0);
  EnterLobbyOnDay(15);
  // Closing windows does not leave the shop page that the third way opens, so the last two ways
  // start there without a tap of their own. Their order after it matters.
  Follow({{{"WishingBtn.OnClickButton"}, "WishingWindow"},
          {{center, "LotteryBtn.OnClickButton", "LuckyDrawWindow.onClickOneTimeBtn"}, "ShopBuyGemWindow"},
          {{"MainBtn.OnClickBtn 0", "ShopBuyEquip.OnClickPicture"}, "EquipGiftBagWindow"},
          {{"ShopChestItem.OnClickTipsBtn 0"}, "ShopItemTipsWindow"},
          {{"Shop.onClickBuyZhlBtn"}, "ZhuHouLingBuyWindow"}});
}

TEST_F(OfferEntrancesTest, TimedOffersAndTheFreeChestKeepTheirHoursPast2038) {
  PassTo({2040, 3, 1, 12});
  const std::int64_t now = UserData::GetTimeStamp();
  // If the clock had not passed the 32-bit limit, the rest would prove nothing, so the test stops
  // here.
  ASSERT_GT(now, std::numeric_limits<std::int32_t>::max());
  // As the records hold a moment that no longer fits in 32 bits.
  const auto setMoment = [&](const std::string& place, std::int64_t moment) {
    Do(Str("set ", place, " string ", moment));
  };
  for (const char* offer : {"StageGift StageGiftEndTime0", "StageGift HeroGiftEndTime1",
                            "StageGift OptionalGiftEndTime", "NewbieActivity GodLotteryOpen"}) {
    setMoment(offer, now + 3000);
  }
  // A moment ten seconds ago makes the free chest ready to take at once.
  setMoment("Shop FreeBoxTime", now - 10);
  saved::TodayMatchCount().Set(3);
  Do("set StageGift ResetOptionalGiftLevel int 1");

  EnterLobbyOnDay(12);
  Follow({{{"HeroGiftBtn.OnClickButton"}, "HeroGiftBagWindow"},
          {{"StageGiftBtn.OnClickButton"}, "StageGiftBagWindow"},
          {{"OptionalGiftBtn.OnClickButton"}, "OptionalGiftBagWindow"},
          {{"GodLotteryBtn.OnClickButton"}, "GodHeroLotteryWindow"}});

  Tap("MainBtn.OnClickBtn 0");
  Tap("ShopChestItem.OnClickFreeBtn");
  const auto freeAt = TryParseLong(Do("get Shop FreeBoxTime").AsString());
  // Twelve hours are 43200 seconds. One second of tolerance allows for the clock moving on between
  // the claim and this check.
  EXPECT_NEAR(static_cast<double>(freeAt.value_or(0)), static_cast<double>(UserData::GetTimeStamp() + 43200), 1);
  Do("close-windows");
  Tap("MainBtn.OnClickBtn 0");
  // The shop was opened anew, so the button must be gone. The error has to name that control, so
  // that another failure does not pass for it.
  EXPECT_THAT(ErrorOf("tap ShopChestItem.OnClickFreeBtn"), testing::HasSubstr("ShopChestItem.OnClickFreeBtn"))
      << "the next free chest is twelve hours away";
}

}  // namespace
}  // namespace game
