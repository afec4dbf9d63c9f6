#include "game/activities/buttons/FuncBtn.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/gifts/GiftClaims.h"

// The buttons of the gift offers, which also start those offers.

namespace game {
namespace {

std::int64_t Now() { return UserData::GetTimeStamp(); }

/// Sets the flag; true when it was not set before.
bool Claim(const saved::Flag& flag) {
  if (flag.Get()) return false;
  flag.Set(true);
  return true;
}

}  // namespace

/// The first-purchase gift, until its three parts are taken.
class FirstGiftBtn final : public FuncBtn {
 public:
  FirstGiftBtn() : FuncBtn(FuncEnum::FirstGift, "FirstGiftBagWindow") {}

  void RefreshBtn() override {
    const int level = UserData::GetLevel();
    SetActive(level >= kShownFromLevel && FreeGifts::AnyLeft());
    if (level < kShownFromLevel) return;
    const bool isBought = saved::Bought(ShopItemKey::BuyFirst1).Get();
    SetRedActive(isBought && FreeGifts::CanClaimToday());
    if (!isBought && level == kOfferedAtLevel && Claim({"Gift", "isShowFirstGift"})) OnClickButton();
  }

 private:
  static constexpr int kShownFromLevel = 3;
  static constexpr int kOfferedAtLevel = 5;
};

/// The daily packs, while one of today's is unbought.
class DayGiftBtn final : public FuncBtn {
 public:
  DayGiftBtn() : FuncBtn(FuncEnum::DayGift, "ShopDayGiftWindow") {}

  void RefreshBtn() override { SetActive(IsCandidate() && NextDayPack()); }

  void OnClickButton() override {
    FuncBtn::OnClickButton();
    SensorsManager::Instance().ClickActivity("每日礼包");
  }

 private:
  using enum ShopItemKey;

  static bool IsCandidate() {
    const auto isBought = [](ShopItemKey product) { return saved::Bought(product).Get(); };
    return UserData::GetTotalLoginDay() > 2 ||
           std::ranges::any_of(std::array{BuyFirst1, BuyXinshou1, BuyGrow1}, isBought);
  }
};

/// An offer that runs for a time; the button counts it down and goes when it ends.
class TimedOfferBtn : public FuncBtn {
 public:
  using FuncBtn::FuncBtn;

  void Bind(Binder& bind) override {
    FuncBtn::Bind(bind);
    BIND_FIELDS(timeText);
  }

  void RefreshBtn() override {
    secondsLeft = RunOffer();
    ShowTime();
  }

  void UpdateSecond() override {
    ShowTime();
    --secondsLeft;
  }

 protected:
  static constexpr int kHour = 3600;

  /// Starts the offer if it is due, and gives the seconds that it still runs.
  virtual int RunOffer() = 0;

  void StartOffer(const saved::Stamp& endTime, const saved::Flag& shown, int seconds) {
    endTime.Set(Now() + seconds);
    shown.Set(true);
    OnClickButton();
  }

  static int SecondsUntil(const saved::Stamp& endTime) { return UserData::SecondsUntil(endTime.Get()); }

 private:
  void ShowTime() {
    SetActive(secondsLeft >= 1);
    timeText->SetText(Format("{0:D2}:{1:D2}:{2:D2}", secondsLeft % DateTime::kSecondsPerDay / kHour,
                             secondsLeft % kHour / 60, secondsLeft % 60));
  }

  Ref<Text> timeText;
  int secondsLeft = 0;
};

/// Three hero gifts a day, each after a number of battles.
class HeroGiftBtn final : public TimedOfferBtn {
 public:
  HeroGiftBtn() : TimedOfferBtn(FuncEnum::HeroGift, "HeroGiftBagWindow") {}

 private:
  static constexpr int kGifts = 3;

  int RunOffer() override {
    const List<int> thresholds = UserData::GetTotalLoginDay() == 1 ? List<int>{11, 16, 21} : List<int>{5, 10, 15};
    OfferUpTo(thresholds.IndexOf(saved::TodayMatchCount().Get()) + 1);
    for (int gift = kGifts; gift >= 1; --gift) {
      const int seconds = SecondsUntil(saved::HeroGiftEndTime(gift));
      if (!saved::HeroGiftBought(gift).Get() && seconds > 0) return seconds;
    }
    return 0;
  }

  // A gift that was bought without being shown does not count.
  void OfferUpTo(int due) {
    for (int gift = 1; gift <= kGifts && due > 0; ++gift) {
      const bool wasShown = saved::HeroGiftShown(gift).Get();
      if (!wasShown && saved::HeroGiftBought(gift).Get()) continue;
      if (!wasShown) StartOffer(saved::HeroGiftEndTime(gift), saved::HeroGiftShown(gift), 3 * kHour);
      --due;
    }
  }
};

/// The pick-one gift: armed by certain levels, and offered after the day's third battle until it is bought.
class OptionalGiftBtn final : public TimedOfferBtn {
 public:
  OptionalGiftBtn() : TimedOfferBtn(FuncEnum::OptionalGift, "OptionalGiftBagWindow") {}

 private:
  static constexpr int kBattlesNeeded = 3;

  int RunOffer() override {
    const saved::Int armedAtLevel{"StageGift", "ResetOptionalGiftLevel"};
    const int level = UserData::GetLevel();
    const auto isThisLevel = [level](const auto& row) { return row.Int(PushGiftType::Level) == level; };
    if (level != armedAtLevel.Get() && std::ranges::any_of(DataPushGift::Rows(), isThisLevel)) {
      saved::OptionalGiftBought().Set(false);
      armedAtLevel.Set(level);
    }
    if (saved::TodayMatchCount().Get() < kBattlesNeeded || armedAtLevel.Get() == 0 || saved::OptionalGiftBought().Get())
      return 0;
    if (!saved::OptionalGiftShown().Get())
      StartOffer(saved::OptionalGiftEndTime(), saved::OptionalGiftShown(), 3 * kHour);
    return SecondsUntil(saved::OptionalGiftEndTime());
  }
};

/// The gift of an hour on reaching certain levels.
class StageGiftBtn final : public TimedOfferBtn {
 public:
  StageGiftBtn() : TimedOfferBtn(FuncEnum::StageGift, "StageGiftBagWindow") {}

 private:
  int RunOffer() override {
    for (const auto& row : DataStageGift::Rows()) {
      const saved::Flag shown{"StageGift", Str("isShowStageGift", row.Position())};
      if (row.Int(StageGiftType::Level) != UserData::GetLevel() || shown.Get()) continue;
      StartOffer(saved::StageGiftEndTime(row.Position()), shown, kHour);
      return kHour;
    }
    // The newest offer decides, even when it is over and an older one is not.
    for (int index = DataStageGift::RowCount() - 1; index >= 0; --index) {
      const auto endTime = saved::StageGiftEndTime(index);
      if (!saved::StageGiftBought(index).Get() && endTime.Get() != 0) return SecondsUntil(endTime);
    }
    return 0;
  }
};

REGISTER_COMPONENT(FirstGiftBtn);
REGISTER_COMPONENT(DayGiftBtn);
REGISTER_COMPONENT(HeroGiftBtn);
REGISTER_COMPONENT(OptionalGiftBtn);
REGISTER_COMPONENT(StageGiftBtn);

}  // namespace game
