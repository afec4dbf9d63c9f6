#pragma once

#include "game/player/UserData.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// A window that may owe the player something that is paid for. However it goes away, it hands that over first.
class SettlingWindow : public UIWindowBase {
 public:
  void OnClose() override { Settle(); }
  void OnAppQuit() override {
    Settle();
    RecordManager::FlushDirtyRecords();
  }

  void Owe(RewardList rewards, OutputWay way) {
    Settle();
    owed = std::move(rewards);
    owedWay = way;
  }
  /// For a caller that grants them in its own manner.
  RewardList TakeOwed() { return std::exchange(owed, {}); }
  /// Grants what is owed, each with its toast.
  virtual void Settle() {
    for (const RewardStruct& reward : TakeOwed()) UserData::AddReward(reward, owedWay);
  }

 private:
  RewardList owed;
  OutputWay owedWay = OutputWay::Default;
};

}  // namespace game
