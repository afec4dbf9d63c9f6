/*
 * Decides which feature buttons show, when their red dots light and what a click does, judging by
 * unlock state, login day and saved records. FuncBtn::Register runs RefreshBtn once on creation,
 * and features run it again when their state changes. Refreshing is not always read-only: the
 * god-hero shop, the god-hero wheel and the merge activity clear their saved state when they find
 * themselves closed. The buttons of the activity centre share LockableBtn, which handles the lock
 * and asks its subclasses for HasNews and Open. CenterBtn tests the same news conditions itself,
 * so a change to one of them has to be made in both places.
 */
#include "game/activities/buttons/FuncBtn.h"
#include "game/activities/tasks/DayTaskManager.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/shell/LanguageManager.h"
#include "game/shop/gifts/GiftClaims.h"
#include "game/shop/recharge/RechargeManager.h"

namespace game {
namespace {

/// The login day on which the daily tasks take over from the newbie activity.
constexpr int kFirstVeteranDay = 11;

bool IsUnlocked(MenuKey function) { return LevelSceneManager::FunctionIsUnLock(function); }
NewbieActivityManager& Newbie() { return NewbieActivityManager::Instance(); }
bool HasWheelAdsLeft() { return saved::LeftLuckDrawAdCount().Get() > 0; }

// True as soon as one reward row meets all conditions: its fund is bought, its key is not in the
// comma-separated claimed list, and the player's level has reached the row's. With the coin fund
// bought, an unclaimed type 1 row for level 20 counts at level 20 but not at 19.
bool IsFundRewardReady() {
  const auto claimed = Split(saved::GrowGiftRewardIdList().Get(), ',');
  return std::ranges::any_of(DataShopGrowGift::Rows(), [&claimed](const auto& row) {
    const int type = row.Int(ShopGrowGiftType::GiftType);
    // Without this guard, a row of another type would be judged by the gem fund, because the
    // choice below sends everything except type 1 there.
    if (type != 0 && type != 1) return false;
    return saved::GrowFundBought(type == 1 ? ShopItemKey::BuyGrowCoin : ShopItemKey::BuyGrowGem).Get() &&
           !claimed.Contains(row.Key()) && UserData::GetLevel() >= row.Int(ShopGrowGiftType::Level);
  });
}

}  // namespace

/// The wishing well, on its open days.
class WishingBtn final : public FuncBtn {
 public:
  WishingBtn() : FuncBtn(FuncEnum::Wishing, "WishingWindow") {}
  void RefreshBtn() override { SetActive(UserData::GetTotalLoginDay() >= 10 && Newbie().GetWishingIsOpen()); }
};

/// The activity centre, whose dot gathers those of the buttons inside it.
class CenterBtn final : public FuncBtn {
 public:
  CenterBtn() : FuncBtn(FuncEnum::Center, "ActivityCenterWindow") {}

  void RefreshBtn() override {
    SetActive(IsUnlocked(MenuKey::Center));
    // One waiting item is enough. The wheel and the sign-in count only once unlocked, since their
    // own buttons show no news while locked.
    SetRedActive((IsUnlocked(MenuKey::LuckDraw) && HasWheelAdsLeft()) ||
                 (IsUnlocked(MenuKey::SignIn) && !UserData::GetTodySignin()) || RechargeManager::Instance().GetRed() ||
                 IsFundRewardReady());
  }
};

/// The newbie activity of the first ten login days.
class NewbieBtn final : public FuncBtn {
 public:
  NewbieBtn() : FuncBtn(FuncEnum::NewbieActivity, "NewbieActivityWindow") {}

  void RefreshBtn() override {
    // TaskBtn tests the same constant from the other side, so day 10 shows this button and day 11
    // the daily tasks, with neither overlap nor gap.
    SetActive(IsUnlocked(MenuKey::Newbie) && UserData::GetTotalLoginDay() < kFirstVeteranDay);
    // The dot also stays lit while today's day gift is unbought, even if there is nothing to
    // claim.
    SetRedActive(Newbie().FirstClaimableDay() || !IsBoughtToday(ShopItemKey::BuyDayGift) || CanClaimFirstGift());
  }

  void OnClickButton() override {
    FuncBtn::OnClickButton();
    SensorsManager::Instance().ClickActivity("新人活动");
  }
};

/// The season pass, with the time left in its month; it sparkles while a reward waits.
class ZhlBtn final : public FuncBtn {
 public:
  ZhlBtn() : FuncBtn(FuncEnum::ZhlBtn, "ZhuHouLingWindow") {}

  void Bind(Binder& bind) override {
    // The base binds the red dot and the click handler, so an override that skips this call loses
    // both.
    FuncBtn::Bind(bind);
    BIND_FIELDS(zhlLeftTime, zhlFx);
    // This text may be absent from a layout, hence the null check in RefreshBtn. The two fields
    // above are used there unchecked and must exist.
    BIND_OPTIONAL_FIELDS(matchTimeText);
  }

  void RefreshBtn() override {
    SetActive(IsUnlocked(MenuKey::ZhuHouLing));
    const DateTime now = UserData::GetDateTime();
    // Minutes until midnight on the first of next month. At 22:30 on 30 April, 90 are left.
    // Counting from day 1 keeps the differing month lengths out of the sum.
    const int minutes = ToInt((DateTime(now.Year(), now.Month(), 1).AddMonths(1) - now) / 60);
    zhlLeftTime->SetText(TimeLeftText(minutes));
    // Whole days, rounded down, so the last 24 hours read as 0.
    if (matchTimeText)
      matchTimeText->SetText(
          Replace(LanguageManager::GetTxt(LanguageKey::Shop_LeftDay), "#", Str(minutes / kDayMinutes)));
    // Switching the effect off before setting it means that a refresh with a reward waiting turns
    // it off and on again instead of leaving it as it was.
    zhlFx->SetActive(false);
    // The second reward list counts only once the pass is bought; the first counts for everyone.
    zhlFx->SetActive(HasUnclaimed(saved::PassRewardIdList()) ||
                     (saved::PassBought().Get() && HasUnclaimed(saved::PassRewardUpIdList())));
  }

 private:
  static constexpr int kDayMinutes = 24 * 60;

  // Shows the two largest units at most: 1500 minutes give 1 day and 1 hour, 95 give 1 hour with
  // the rest dropped, 45 give minutes, and less than one gives an empty text.
  static std::string TimeLeftText(int minutes) {
    std::string hours = Str(minutes % kDayMinutes / 60, LanguageManager::GetTxt(LanguageKey::LS_Hours));
    if (minutes >= kDayMinutes) return Str(minutes / kDayMinutes, LanguageManager::GetTxt(LanguageKey::LS_Days), hours);
    if (minutes >= 60) return hours;
    return minutes >= 1 ? Str(minutes, LanguageManager::GetTxt(LanguageKey::LS_Minutes)) : "";
  }

  // Looks for a reached level that is missing from the claimed list. At level 3 with "1,3"
  // claimed, level 2 is missing and the result is true. At level 0 the loop does not run and
  // nothing is waiting.
  static bool HasUnclaimed(const saved::String& claimedList) {
    const auto claimed = Split(claimedList.Get(), ',');
    for (int level = UserData::GetZhuhoulingLevel(); level >= 1; --level) {
      if (!claimed.Contains(Str(level))) return true;
    }
    return false;
  }

  Ref<Text> zhlLeftTime, matchTimeText;
  Ref<Node> zhlFx;
};

/// The daily tasks, once the newbie activity is over.
class TaskBtn final : public FuncBtn {
 public:
  TaskBtn() : FuncBtn(FuncEnum::TaskBtn, "DayTaskWindow") {}

  void RefreshBtn() override {
    SetActive(IsUnlocked(MenuKey::DayTask) && UserData::GetTotalLoginDay() >= kFirstVeteranDay);
    SetRedActive(DayTaskManager::Instance().GetRedState());
  }

  void OnClickButton() override {
    FuncBtn::OnClickButton();
    SensorsManager::Instance().ClickActivity("每日任务");
  }
};

/// The god-hero shop: three login days in seven, from the fifth.
class GodShopBtn final : public FuncBtn {
 public:
  GodShopBtn() : FuncBtn(FuncEnum::GodShop, "GodHeroShopWindow") {}

  void RefreshBtn() override {
    const int sinceFirstOpening = UserData::GetTotalLoginDay() - 5;
    // Open on login days 5 to 7, 12 to 14 and so on: day 7 gives 2 and is open, day 8 gives 3 and
    // is closed. The first test is needed because the remainder of a negative number is negative
    // in C++, so day 4 would give -1 and pass the second.
    SetActive(sinceFirstOpening >= 0 && sinceFirstOpening % 7 <= 2);
    // Clearing the flag while closed makes the dot light again at the next opening.
    if (!IsActive()) return Newbie().IsShowGodShop.Set(false);
    constexpr auto kHero = CharacterProfession::GGuanYu;
    // Opening the shop settles only the second reason. The first keeps the dot lit, however often
    // the player clicks, until the hero reaches level 50.
    SetRedActive((UserData::GetHeroUnlock(kHero) == 1 && UserData::GetSoldierLevel(kHero) < 50) ||
                 !Newbie().IsShowGodShop.Get());
  }

  void OnClickButton() override {
    Newbie().IsShowGodShop.Set(true);
    FuncBtn::OnClickButton();
  }
};

/// The god-hero wheel, for as long as it is open.
class GodLotteryBtn final : public FuncBtn {
 public:
  GodLotteryBtn() : FuncBtn(FuncEnum::GodLottery, "GodHeroLotteryWindow") {}

  void RefreshBtn() override {
    // GodLotteryOpenTime holds the moment at which the wheel closes, not the one at which it
    // opens.
    SetActive(UserData::GetTimeStamp() < Newbie().GodLotteryOpenTime.Get());
    if (IsActive()) return SetRedActive(!Newbie().IsShowGodLottery.Get());
    // Zero keeps the wheel closed on later refreshes, and the cleared flag lets the dot light when
    // a new closing time is set.
    Newbie().GodLotteryOpenTime.Set(0);
    Newbie().IsShowGodLottery.Set(false);
  }

  void OnClickButton() override {
    // The dot is put out directly, as setting the flag alone would show only at the next refresh.
    SetRedActive(false);
    Newbie().IsShowGodLottery.Set(true);
    FuncBtn::OnClickButton();
  }
};

/// The server-merge activity; finding it closed, it clears it for the next merge.
class MergeBtn final : public FuncBtn {
 public:
  MergeBtn() : FuncBtn(FuncEnum::Merge, "ActivityMergeWindow") {}

  void RefreshBtn() override {
    SetActive(Newbie().IsMergeActivityOpen());
    // Runs on every refresh that finds the activity closed, not just the first, so the reset must
    // bear repeating.
    if (!IsActive()) return Newbie().ResetMergeActivity();
    SetRedActive(Newbie().GetMergeActivityRed().Contains(true));
  }
};

/// The leaderboards.
class RankBtn final : public FuncBtn {
 public:
  RankBtn() : FuncBtn(FuncEnum::Rank, "RankListWindow") {}
  void RefreshBtn() override { SetActive(IsUnlocked(MenuKey::Rank)); }
};

/// A button of the activity centre: always shown, with a lock until its function opens.
class LockableBtn : public FuncBtn {
 public:
  LockableBtn(FuncEnum kind, const char* windowClass, MenuKey key) : FuncBtn(kind, windowClass), function(key) {}

  void Bind(Binder& bind) override {
    FuncBtn::Bind(bind);
    BIND_FIELDS(lockImg);
  }

  void RefreshBtn() override {
    // Only the lock and the dot change here; the button's own visibility is left alone. While the
    // function is locked, the dot keeps its last state.
    lockImg->SetActive(!IsUnlocked(function));
    if (IsUnlocked(function)) SetRedActive(HasNews());
  }

  void OnClickButton() override {
    // A click on a locked button does nothing. Subclasses add to a click by overriding Open,
    // because overriding this method would bypass the lock check.
    if (IsUnlocked(function)) Open();
  }

 protected:
  virtual bool HasNews() const = 0;
  virtual void Open() { FuncBtn::OnClickButton(); }

 private:
  MenuKey function;
  Ref<Node> lockImg;
};

/// The growth funds.
class GrowGiftBtn final : public LockableBtn {
 public:
  GrowGiftBtn() : LockableBtn(FuncEnum::GrowGift, "ShopGrowGiftsWindow", MenuKey::GrowthGift) {}

 private:
  bool HasNews() const override { return IsFundRewardReady(); }
  void Open() override {
    LockableBtn::Open();
    SensorsManager::Instance().ClickActivity("成长大礼包");
  }
};

/// The lucky wheel.
class LotteryBtn final : public LockableBtn {
 public:
  LotteryBtn() : LockableBtn(FuncEnum::Lottery, "LuckyDrawWindow", MenuKey::LuckDraw) {}

 private:
  bool HasNews() const override { return HasWheelAdsLeft(); }
};

/// The recharge activities.
class WelfareBtn final : public LockableBtn {
 public:
  WelfareBtn() : LockableBtn(FuncEnum::Welfare, "RechargeActivityWindow", MenuKey::Welfare) {}

 private:
  bool HasNews() const override { return RechargeManager::Instance().GetRed(); }
};

/// The daily sign-in, with a line on the hero that it gives next.
class SigninBtn final : public LockableBtn {
 public:
  SigninBtn() : LockableBtn(FuncEnum::Signin, "SigninWindow", MenuKey::SignIn) {}

  void Bind(Binder& bind) override {
    LockableBtn::Bind(bind);
    BIND_FIELDS(signinTips);
  }

  void RefreshBtn() override {
    LockableBtn::RefreshBtn();
    // The line is set whether or not the function is unlocked.
    signinTips->SetText(LanguageManager::GetTxt(TipKey()));
  }

 private:
  bool HasNews() const override { return !UserData::GetTodySignin(); }

  // The order of the tests matters. On 6 days, a player who has yet to sign in today gets
  // Sign_Title4, while one who has signed in falls through to Sign_Title3. Likewise 1 day gives
  // Sign_Title2 before today's sign-in and Sign_Title1 after it.
  LanguageKey TipKey() const {
    const int days = saved::SigninDays().Get();
    if (days >= 7) return LanguageKey::Sign_Title;
    if (days == 6 && HasNews()) return LanguageKey::Sign_Title4;
    if (days >= 2) return LanguageKey::Sign_Title3;
    return days == 1 && HasNews() ? LanguageKey::Sign_Title2 : LanguageKey::Sign_Title1;
  }

  Ref<Text> signinTips;
};

// LockableBtn is not registered, as its pure virtual HasNews makes it abstract.
REGISTER_COMPONENT(WishingBtn);
REGISTER_COMPONENT(CenterBtn);
REGISTER_COMPONENT(NewbieBtn);
REGISTER_COMPONENT(ZhlBtn);
REGISTER_COMPONENT(TaskBtn);
REGISTER_COMPONENT(GodShopBtn);
REGISTER_COMPONENT(GodLotteryBtn);
REGISTER_COMPONENT(MergeBtn);
REGISTER_COMPONENT(RankBtn);
REGISTER_COMPONENT(GrowGiftBtn);
REGISTER_COMPONENT(LotteryBtn);
REGISTER_COMPONENT(WelfareBtn);
REGISTER_COMPONENT(SigninBtn);

}  // namespace game
