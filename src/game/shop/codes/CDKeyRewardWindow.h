#pragma once

#include "game/player/rewards/SettlingWindow.h"

namespace game {

class RewardRow;

/// Shows what a gift code gave, and grants it on closing.
class CDKeyRewardWindow final : public SettlingWindow {
 public:
  void Bind(Binder& bind) override;
  /// From a list of {id, type, num}; an entry that can't be granted is logged and left out.
  void InitView(const Json& entries);
  void OnClickOkBtn() { OnClickClose(); }

 private:
  Ref<RewardRow> rewardParent;
  Ref<Node> emptyNote;
};

}  // namespace game
