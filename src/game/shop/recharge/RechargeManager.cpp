/*
 * Books payments and watched ads against the recharge tasks, and keeps the lantern exchange counts
 * and the days of the gem reset. A booking first raises the saved totals, then MarkReached turns
 * running tasks of the matching kind claimable, and RefreshRed refreshes the lobby's Welfare
 * button. A task goes from running to claimable to claimed; the daily reset returns single
 * payments, daily totals and ads to running, while lifetime tasks keep their state. The values
 * live in saved records, which the methods read anew when called.
 */
#include "game/shop/recharge/RechargeManager.h"

#include "game/lobby/LevelSceneManager.h"
#include "game/player/UserData.h"
#include "game/player/records/NumberList.h"
#include "game/tables/ActivityTables.h"

namespace game {
namespace {

constexpr const char* kRecord = "RechargeActivity";
constexpr int kGemResetDelay = 2;
constexpr int kGemResetDays = 3;
constexpr int kSunday = 0, kSaturday = 6;

const Saved<int> kTodayRecharge{kRecord, "TodayRecharge"};
const Saved<int> kTotalRecharge{kRecord, "TotalRecharge"};
const Saved<int> kGemResetDay{kRecord, "GemResetDay"};
const Saved<std::string> kLanternCounts{kRecord, "KongMingCount"};
const Saved<bool> kGemResetUsed{"Shop", "DoubleGemReset"};

// A task without a saved state counts as running, so new rows need no setup.
Saved<int> StateOf(RechargeActivityKey key) { return {kRecord, Str(key, "_State"), RechargeManager::kRunning}; }

List<RechargeActivityKey> KeysOfKind(int kind) {
  List<RechargeActivityKey> keys = MembersOf<RechargeActivityKey>();
  std::erase_if(keys,
                [&](auto key) { return RechargeManager::RowOf(key).Int(RechargeActivityType::ActivityType) != kind; });
  return keys;
}

List<int> LanternCounts() { return ReadNumberList(kLanternCounts.Get(), DataActivityKongming::RowCount()); }

}  // namespace

int RechargeManager::GetTotalRecharge() const { return kTotalRecharge.Get(); }

int RechargeManager::GetTodayRecharge() const { return kTodayRecharge.Get(); }

template <class Reached>
void RechargeManager::MarkReached(int kind, Reached reached) {
  for (const RechargeActivityKey key : KeysOfKind(kind)) {
    // Claimable and claimed tasks are passed over, so a second payment of the same price cannot
    // reopen a reward already taken.
    if (StateOf(key).Get() != kRunning) continue;
    if (reached(RowOf(key).Int(RechargeActivityType::RechargeAmount))) StateOf(key).Set(kClaimable);
  }
}

void RechargeManager::AccumulativeMonetary(ShopItemKey key) {
  const int price = DataShopItem::Row(key).Int(ShopItemType::Price);
  // The totals rise before the marks because the tests below read them back through
  // GetTodayRecharge and GetTotalRecharge.
  kTodayRecharge.Add(price);
  kTotalRecharge.Add(price);
  // A single payment has to match exactly: a price of 30 reaches a row of 30 but not one of 6,
  // whereas a total of 30 reaches both.
  MarkReached(kSinglePayment, [&](int amount) { return price == amount; });
  MarkReached(kDailyTotal, [&](int amount) { return GetTodayRecharge() >= amount; });
  MarkReached(kLifetimeTotal, [&](int amount) { return GetTotalRecharge() >= amount; });
  RefreshRed();
}

void RechargeManager::SetTodayShowADCount() {
  const int watched = SaturatingAdd(UserData::GetTodayShowADCount(), 1);
  UserData::SetTodayShowADCount(watched);
  MarkReached(kDailyAds, [&](int amount) { return watched >= amount; });
  RefreshRed();
}

void RechargeManager::ResetDayActivity() {
  for (const int kind : {kSinglePayment, kDailyTotal, kDailyAds}) {
    for (const RechargeActivityKey key : KeysOfKind(kind)) StateOf(key).Reset();
  }
  kTodayRecharge.Reset();
}

int RechargeManager::GetActivityCount(int kind) const { return KeysOfKind(kind).Count(); }

List<RechargeActivityKey> RechargeManager::GetKeyList(int begin, int count) const {
  List<RechargeActivityKey> keys;
  for (int value = begin; value < begin + count; ++value) keys.push_back(static_cast<RechargeActivityKey>(value));
  // Sorts by state number, so claimable tasks come first and claimed ones last; ties keep key
  // order. States 1, 0, 2, 0 for keys 5 to 8 give 6, 8, 5, 7.
  std::ranges::stable_sort(keys, {}, [](RechargeActivityKey key) { return StateOf(key).Get(); });
  return keys;
}

int RechargeManager::GetActivityItemState(RechargeActivityKey key) const { return StateOf(key).Get(); }

void RechargeManager::SaveActivityItemState(RechargeActivityKey key) { StateOf(key).Set(kClaimed); }

bool RechargeManager::GetRed() const {
  return std::ranges::any_of(MembersOf<RechargeActivityKey>(),
                             [](auto key) { return StateOf(key).Get() == kClaimable; });
}

void RechargeManager::RefreshRed() { LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::Welfare, false); }

int RechargeManager::GetKmCount(int index) const { return LanternCounts()[index]; }

void RechargeManager::AddKmCount(int index) {
  List<int> counts = LanternCounts();
  counts[index] = SaturatingAdd(counts[index], 1);
  kLanternCounts.Set(WriteNumberList(counts));
}

void RechargeManager::ResetKmCount() { kLanternCounts.Reset(); }

bool RechargeManager::IsExchangeOpen() {
  const int weekday = UserData::GetDateTime().DayOfWeek();
  return weekday == kSaturday || weekday == kSunday;
}

bool RechargeManager::GetKmRed() const {
  if (!IsExchangeOpen()) return false;
  // Position counts from 0, as the lantern counts do, so offer A1 is checked against count 0.
  return std::ranges::any_of(DataActivityKongming::Rows(), [this](const auto& offer) {
    return UserData::GetItemNum(offer[ActivityKongmingType::ItemId]) >= offer.Int(ActivityKongmingType::ItemNum) &&
           GetKmCount(offer.Position()) < offer.Int(ActivityKongmingType::LimitCount);
  });
}

bool RechargeManager::GetGemResetRed() {
  const int today = UserData::GetTotalLoginDay();
  // Zero means that no day is set yet. A first call on login day 1 stores 3, so the offer stands
  // on days 3, 4 and 5 unless it is used earlier.
  if (kGemResetDay.Get() == 0) kGemResetDay.Set(today + kGemResetDelay);
  const int start = kGemResetDay.Get();
  return today >= start && today < SaturatingAdd(start, kGemResetDays) && !kGemResetUsed.Get();
}

}  // namespace game
