/*
 * Holds one reward from InitView until a button settles it. The plain button closes and grants it
 * once; the other asks ADManager for a video, and RewardCallback then grants it twice over. Both
 * ways end in CloseAndGrant.
 */
#include "game/player/rewards/VideoRewardWindow.h"

#include "game/player/UserData.h"
#include "game/services/ads/ADManager.h"

namespace game {

REGISTER_WINDOW(VideoRewardWindow);

void VideoRewardWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(reward, videoBtn, okBtn);
  BIND_HANDLERS(SetConfirmBtnEnable, OnClickCloseBtn, OnClickDoubleReward);
}

void VideoRewardWindow::OnOpen() {
  Instance = this;
  // Each opening starts with the plain button; the video button needs a later call with false.
  SetConfirmBtnEnable(true);
}

void VideoRewardWindow::InitView(RewardType type, const std::string& id, const std::string& num, OutputWay way) {
  m_type = type;
  m_id = id;
  m_num = num;
  m_outway = way;
  reward->InitReward(type, id, num);
}

void VideoRewardWindow::SetConfirmBtnEnable(bool state) {
  okBtn->SetActive(state);
  videoBtn->SetActive(!state);
}

void VideoRewardWindow::OnClickDoubleReward() { ADManager::Instance().ShowRewardVideoAD(ADType::ADDoubleReward); }

void VideoRewardWindow::CloseAndGrant(int multiplier) {
  OnClickClose();
  // Reads the fields after the close, so closing must leave them intact.
  UserData::AddItemByIdAndType(m_id, m_type, SaturatingMultiply(ParseInt(m_num), multiplier), m_outway);
}

}  // namespace game
