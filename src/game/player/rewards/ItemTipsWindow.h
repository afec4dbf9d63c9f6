#pragma once

#include "game/player/rewards/RewardItem.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Describes a reward and says how many the player has, for three seconds or until the next press.
class ItemTipsWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnFrame() override;

  void InitTips(RewardType type, const std::string& id);
  /// Near that point of the world, and on the screen.
  void SetPosition(Vec3 position);

 private:
  Ref<Node> bg;
  Ref<Text> numText, infoText;
  Ref<RewardItem> rewardItem;
  float showTime = 0;
};

}  // namespace game
