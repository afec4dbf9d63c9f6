/*
 * Opens the reward windows with sample rewards passed as text.
 */
#include "drive/Show.h"
#include "game/player/rewards/ItemTipsWindow.h"
#include "game/player/rewards/RewardWindow.h"
#include "game/player/rewards/VideoRewardWindow.h"

namespace game {

DRIVE_SHOW(RewardWindow) {
  // The three lists run in step, so they need equal lengths: the third entries, 2, A8 and 5,
  // describe one reward.
  UIManager::OpenOrGet<RewardWindow>()->InitRewards("0|0|2|1|0", "A1001|A1002|A8|A5|A1010", "12500|50|5|1|8",
                                                    OutputWay::SignIn);
}

DRIVE_SHOW(VideoRewardWindow) {
  UIManager::OpenOrGet<VideoRewardWindow>()->InitView(RewardType::Item, "A1002", "30", OutputWay::ZhanHunDouble);
}

DRIVE_SHOW(ItemTipsWindow) { UIManager::OpenOrGet<ItemTipsWindow>()->InitTips(RewardType::Hero, "A8"); }

}  // namespace game
