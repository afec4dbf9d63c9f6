// The corrected clock, time spent away, the play history and the player's settings.

#include "engine/platform/Preferences.h"
#include "game/battle/GameData.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/analytics/AliyunLog.h"
#include "game/services/analytics/SensorsManager.h"

namespace game {
namespace {

constexpr const char* kDayFormat = "yyyy-MM-dd";

constexpr const char* kLeavingTime = "OfflineTime";
// Used when the saved leaving time lies ahead of the present one, so a clock set back yields a
// small fixed absence rather than a negative one.
constexpr double kSecondsAwayIfClockWentBack = 30;
constexpr int kMostOfflineMinutes = 120;
/// Offline coins buy one upgrade of the weakest follower in this many minutes, at a price within these bounds.
constexpr double kMinutesPerUpgrade = 20, kLowestUpgradePrice = 500, kHighestUpgradePrice = 500'000;

// The saved difficulty stays between this and 0.
constexpr int kEasiestDifficulty = -60;
/// No one logs in on more days than a century has; a damaged count is read within that.
constexpr int kMostLoginDays = 36'500;

/// When something first happened, happened the time before last, and last happened.
struct Occasions {
  // The order matters: previous must take over latest before latest is overwritten, or both would
  // hold the present moment. The first time is written once and then kept.
  void Stamp() const {
    const std::string now = UserData::GetDateTimeString();
    if (first.Get().empty()) first.Set(now);
    previous.Set(latest.Get());
    latest.Set(now);
  }

  saved::String first, previous, latest;
};

const Occasions kLogins{{"UserData", "registerTime"}, {"UserData", "lastLoginTime"}, {"UserData", "currentLoginTime"}};
const Occasions kAds{
    {"UserData", "firstShowADTime"}, {"UserData", "lastShowADTime"}, {"UserData", "currentShowADTime"}};
const Occasions kPurchases{
    {"UserData", "firstPurchaseTime"}, {"UserData", "lastPurchaseTime"}, {"UserData", "currentPurchaseTime"}};
const saved::Int kLoginDays{"UserData", "totalLoginDay"};
const saved::Int kLoginsToday{"UserData", "todayLoginCount"};
const saved::Int kAdsWatched{"UserData", "showADTotalCount"};
const saved::Int kAdsWatchedToday{"UserData", "todayShowADCount"};
const Saved<float> kMoneySpent{"UserData", "purchaseTotalAmount"};
const saved::Int kDifficulty{"UserData", "AITeam_N"};
const saved::Flag kFirstGuideDone{"UserData", "IsGuid1"};
const saved::String kPlayerName{"UserName", "Name", "我"};
const saved::Flag kVibration{"GameData", "ZhenDong", true};
const saved::String kSigninDay{"SigninDay", "SigninTime"};
const saved::String kSigninOfferDay{"SigninDay", "isShow"};

void ReportState(EAppState state, float price = 0) { AliyunLog::Instance().SendAppstateLog(state, price); }

// A "peace" outcome is settled by a roll: below 30 gives 6, from 30 to 59 gives -3, and 60 or more
// leaves the difficulty alone. An outcome that isn't listed changes nothing.
int DifficultyChange(std::string_view outcome) {
  if (outcome == "win") return 12;
  if (outcome == "faild") return -6;
  if (outcome == "recharge") return -15;
  if (outcome != "peace") return 0;
  const int roll = Random::Int(1, 100);
  return roll < 30 ? 6 : roll < 60 ? -3 : 0;
}

}  // namespace

// The difference is in seconds and is subtracted, so with a difference of 90 a device clock at
// 12:01:30 reads as 12:00:00.
DateTime UserData::GetDateTime() { return DateTime::Now().AddSeconds(-GameData::Instance().networkTimeDifference); }

std::string UserData::GetDateTimeString(std::string_view format) {
  return format.empty() ? GetDateTime().ToString() : GetDateTime().ToString(format);
}

// While initGameTime is false, the day comes from the saved refresh day instead of the clock, and
// the sign-in checks below follow it.
std::string UserData::GetDay() {
  return GameData::Instance().initGameTime ? GetDateTimeString(kDayFormat) : saved::RefreshDay().Get();
}

// The clock is rounded to the nearest second, but the difference is cut towards zero: a clock of
// 1000.6 and a difference of 2.9 give 1001 - 2 = 999.
std::int64_t UserData::GetTimeStamp() {
  return ToLong(std::nearbyint(GetDevice().clock()) - std::trunc(GameData::Instance().networkTimeDifference));
}

// Negative once the moment has passed. Subtracting as doubles keeps extreme moments from
// overflowing a 64-bit integer.
int UserData::SecondsUntil(std::int64_t moment) {
  return ToInt(static_cast<double>(moment) - static_cast<double>(GetTimeStamp()));
}

// A leaving time that is absent, unreadable or "0" counts as no time away.
double UserData::GetOfflineTime() {
  const std::int64_t leftAt = TryParseLong(Preferences::GetString(kLeavingTime)).value_or(0);
  if (leftAt == 0) return 0;
  const double away = static_cast<double>(GetTimeStamp()) - static_cast<double>(leftAt);
  return away < 0 ? kSecondsAwayIfClockWentBack : away;
}

void UserData::SetOfflineTime() {
  // Without a network, "0" is stored, which GetOfflineTime reads as no absence, so that spell
  // earns no time.
  Preferences::SetString(kLeavingTime, GetDevice().networkReachable ? Str(GetTimeStamp()) : "0");
  Preferences::Save();
}

// Coins for one minute away. The weakest follower is the one of lowest level, the first of them on
// a tie. A price of 2000 gives 2000 / 20 = 100, and the price bounds keep the result between 25
// and 25,000.
double UserData::GetOfflineMinutesCoin() {
  const CharacterProfession weakest = std::ranges::min(AllFollowers(), {}, GetSoldierLevel);
  const double price = GetUpCoinByProfession(weakest, GetSoldierLevel(weakest));
  return Clamp(price, kLowestUpgradePrice, kHighestUpgradePrice) / kMinutesPerUpgrade;
}

// Only whole minutes pay: 125 seconds count as 2 minutes and 59 seconds as none. Beyond 120
// minutes the sum stops growing. The seconds come from GameData, not from a fresh call to
// GetOfflineTime.
double UserData::GetOfflineGold() {
  return GetOfflineMinutesCoin() * std::min(ToInt(GameData::Instance().OfflineTime) / 60, kMostOfflineMinutes);
}

void UserData::SetLoginTime() {
  // This check has to come before Stamp, which fills in the register time and would hide a new
  // player.
  if (GetRegisterTime().empty()) ReportState(EAppState::APPNEW);
  kLogins.Stamp();
  // After Stamp, the last login time is that of the login before this one. Its date part is
  // compared with today's.
  const bool isSameDay = Split(GetLastLoginTime(), ' ').front() == GetDateTimeString(kDayFormat);
  // A login on the same day only raises today's count. If the day count has been lost and reads
  // below 1, the login still goes on to count as a first day.
  if (isSameDay && GetTotalLoginDay() >= 1) return kLoginsToday.Add(1);
  kLoginDays.Set(std::min(GetTotalLoginDay() + 1, kMostLoginDays));
  kLoginsToday.Set(1);
  ReportState(EAppState::APPADU);
}

std::string UserData::GetRegisterTime() { return kLogins.first.Get(); }
std::string UserData::GetLastLoginTime() { return kLogins.previous.Get(); }
std::string UserData::GetCurrentLoginTime() { return kLogins.latest.Get(); }
int UserData::GetTotalLoginDay() { return Clamp(kLoginDays.Get(), 0, kMostLoginDays); }
int UserData::GetTodayLoginCount() { return kLoginsToday.Get(); }

// Records only the moment. The total and today's count of ads are kept by separate calls.
void UserData::SetShowADTime() {
  kAds.Stamp();
  SensorsManager::Instance().SetUserProperties();
  ReportState(EAppState::APPADV);
}

std::string UserData::GetFirstShowADTime() { return kAds.first.Get(); }
std::string UserData::GetLastShowADTime() { return kAds.previous.Get(); }
std::string UserData::GetCurrentShowADTime() { return kAds.latest.Get(); }
void UserData::AddShowADTotalCount() { kAdsWatched.Add(1); }
int UserData::GetShowADTotalCount() { return kAdsWatched.Get(); }
int UserData::GetTodayShowADCount() { return kAdsWatchedToday.Get(); }
void UserData::SetTodayShowADCount(int count) { kAdsWatchedToday.Set(count); }

// The time and the new total are saved before the analytics calls, so anything those read from
// here already includes this purchase.
void UserData::SetPurchaseTime(float price) {
  kPurchases.Stamp();
  kMoneySpent.Set(kMoneySpent.Get() + price);
  SensorsManager::Instance().SetUserProperties();
  ReportState(EAppState::APPPAY, price);
}

std::string UserData::GetFirstPurchaseTime() { return kPurchases.first.Get(); }
std::string UserData::GetLastPurchaseTime() { return kPurchases.previous.Get(); }
std::string UserData::GetCurrentPurchaseTime() { return kPurchases.latest.Get(); }
float UserData::GetPurchaseTotalAmount() { return kMoneySpent.Get(); }

std::string UserData::GetUserName() { return kPlayerName.Get(); }
void UserData::SetUserName(const std::string& name) { kPlayerName.Set(name); }
bool UserData::GetZhenDong() { return kVibration.Get(); }
void UserData::SetZhenDong(bool on) { kVibration.Set(on); }
bool UserData::GetIsGuid1() { return kFirstGuideDone.Get(); }
void UserData::SetGuid1() { kFirstGuideDone.Set(true); }
// Nothing has to be reset overnight: the saved day simply stops matching when GetDay changes.
bool UserData::GetTodySignin() { return kSigninDay.Get() == GetDay(); }
void UserData::SetTodySignin() { kSigninDay.Set(GetDay()); }

// Asking has a side effect: it marks the day as offered, even if the player has already signed in.
// A second call on the same day therefore gives false.
bool UserData::GetSigninCanShow() {
  if (kSigninOfferDay.Get() == GetDay()) return false;
  kSigninOfferDay.Set(GetDay());
  return !GetTodySignin();
}

int UserData::GetAITeamDifficulty() { return kDifficulty.Get(); }

// Takes an outcome, not a value, and adds its change within the bounds. From -5 a "win" adds 12
// and stops at 0; from -58 a "recharge" stops at -60.
void UserData::SetAITeamDifficulty(std::string_view type) {
  kDifficulty.Set(Clamp(SaturatingAdd(kDifficulty.Get(), DifficultyChange(type)), kEasiestDifficulty, 0));
}

// Only text with an exponent is parsed: "1.5E3" gives 1500, while "1500" gives 0.
double UserData::ChangeDataToD(std::string_view text) { return Contains(text, "E") ? ParseDouble(text) : 0; }

}  // namespace game
