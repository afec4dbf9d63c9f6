#pragma once

#include "game/shell/Singleton.h"
#include "game/tables/ShopTables.h"

namespace game {

/// The recharge tasks: one payment (A), today's total (B), the lifetime total (C) and today's ads (D).
NAMED_ENUM(RechargeActivityKey, A1, A2, A3, A4, A5, B1, B2, B3, B4, B5, B6, C1, C2, C3, C4, C5, C6, C7, C8, C9, C10,
           C11, C12, C13, C14, D1, D2, D3, D4, D5, D6, D7, D8, D9, D10, D11, D12, D13, D14, D15, D16);

/// What the player has paid and what that has earned. It keeps nothing itself, so a switch of account leaves no trace.
class RechargeManager final : public Singleton<RechargeManager> {
 public:
  // The kinds of task.
  static constexpr int kSinglePayment = 0, kDailyTotal = 1, kLifetimeTotal = 2, kDailyAds = 3;
  // The states of a task, in the order in which they are listed.
  static constexpr int kClaimable = 0, kRunning = 1, kClaimed = 2;

  static DataRechargeActivity::RowType RowOf(RechargeActivityKey key) { return DataRechargeActivity::Row(NameOf(key)); }

  // In yuan.
  int GetTotalRecharge() const;
  int GetTodayRecharge() const;
  /// Books one completed purchase.
  void AccumulativeMonetary(ShopItemKey key);
  /// Books one finished rewarded ad.
  void SetTodayShowADCount();
  /// Rewards that were reached and not taken are lost, except the lifetime ones.
  void ResetDayActivity();

  int GetActivityCount(int kind) const;
  /// `count` tasks from the key with the value `begin`, in the order of display.
  List<RechargeActivityKey> GetKeyList(int begin, int count) const;
  int GetActivityItemState(RechargeActivityKey key) const;
  /// Marks it claimed.
  void SaveActivityItemState(RechargeActivityKey key);
  bool GetRed() const;
  void RefreshRed();

  // The lantern exchange; offers count from 0.
  /// On Saturday and Sunday.
  static bool IsExchangeOpen();
  int GetKmCount(int index) const;
  void AddKmCount(int index);
  void ResetKmCount();
  bool GetKmRed() const;

  /// Whether the shop offers to reset the double gems: for three login days, starting two after it is first asked.
  bool GetGemResetRed();

 private:
  template <class Reached>
  void MarkReached(int kind, Reached reached);
};

}  // namespace game
