/*
 * Fills reward cells and shows them in one of three layouts: a single spin, a batch of five or a
 * box. Spin rewards are only displayed here, because the wheel has granted them already, while a
 * box reward is recorded as owed. The buy buttons lead back to the wheel that opened the window.
 */
#include "game/shop/draws/LuckyRewardWindow.h"

#include "game/player/rewards/RewardItem.h"
#include "game/shop/draws/LuckyDrawWindow.h"

namespace game {

REGISTER_COMPONENT(LuckyReward);
REGISTER_WINDOW(LuckyRewardWindow);

void LuckyReward::Bind(Binder& bind) {
  BIND_FIELDS(rewardItem);
  BIND_OPTIONAL_FIELDS(effect);
}

void LuckyReward::InitReward(const RewardStruct& reward) {
  rewardItem->InitReward(reward);
  // The effect is optional in the layout, hence the null check.
  if (effect) effect->SetActive(reward.GetRewardType() == RewardType::Hero);
}

void LuckyReward::InitBoxReward(const RewardStruct& reward) {
  InitReward(reward);
  rewardItem->SetInfoName("x" + reward.rewardNum);
}

void LuckyRewardWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(rewardOne, rewardFive, fiveObj, oneBtn, fiveBtn, okBtn, centerBtn, btnTxt);
  BIND_HANDLERS(onClickOneTimeBtn, onClickFiveTimeBtn, onClickCenterBtn);
}

void LuckyRewardWindow::InitRewardOne(const RewardStruct& reward, const Ref<LuckyDrawWindow>& wheel) {
  drawWindow = wheel;
  SetView(View::One);
  rewardOne->InitReward(reward);
}

void LuckyRewardWindow::InitRewardFive(const RewardList& rewards, const Ref<LuckyDrawWindow>& wheel) {
  drawWindow = wheel;
  SetView(View::Five);
  for (int index = 0; index < rewards.Count(); ++index) rewardFive[index]->InitReward(rewards[index]);
}

void LuckyRewardWindow::InitRewardBox(const RewardStruct& reward) {
  // The debt is recorded before anything is shown. drawWindow is left alone, as the Box view hides
  // both buy buttons.
  Owe({reward}, OutputWay::LuckyDraw);
  SetView(View::Box);
  rewardOne->InitReward(reward);
}

void LuckyRewardWindow::SetView(View view) {
  btnTxt->SetText(Str(LuckyDrawWindow::kPriceOne));
  rewardOne->SetActive(view != View::Five);
  fiveObj->SetActive(view == View::Five);
  oneBtn->SetActive(view == View::One);
  fiveBtn->SetActive(view == View::Five);
  okBtn->SetActive(view != View::Box);
  centerBtn->SetActive(view == View::Box);
}

void LuckyRewardWindow::onClickOneTimeBtn() {
  // Closing comes first because the new spin opens this same window again for its result.
  OnClickClose();
  if (drawWindow) drawWindow->onClickOneTimeBtn();
}

void LuckyRewardWindow::onClickFiveTimeBtn() {
  OnClickClose();
  if (drawWindow) drawWindow->onClickFiveTimeBtn();
}

}  // namespace game
