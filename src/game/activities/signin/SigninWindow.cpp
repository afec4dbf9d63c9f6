/*
 * Shows one week of sign-in rewards and passes the player's claim on. The view comes from two
 * values, the last signed day and whether today is signed; together they choose the week, the cell
 * for today and which buttons appear. Claims go to RewardManager directly or to ADManager for a
 * video, and the handlers here do not redraw the window.
 */
#include "game/activities/signin/SigninWindow.h"

#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardItem.h"
#include "game/player/rewards/RewardManager.h"
#include "game/player/rewards/TableRewards.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/Params.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/TaskTables.h"

namespace game {
namespace {

constexpr int kWeekDays = 7;
// Counted from 0, so this is the fourth week.
constexpr int kLastWeek = 3;

/// From 0. A week that was completed today stays in view.
int WeekShown(int lastDay, bool isSigned) {
  // With 7 days signed, today included, 7 / 7 - 1 keeps week 0 in view; the next day, still
  // unsigned, shows week 1. The clamp also covers a signed day 0, which would give -1.
  const bool isJustCompleted = isSigned && lastDay % kWeekDays == 0;
  return Clamp(lastDay / kWeekDays - (isJustCompleted ? 1 : 0), 0, kLastWeek);
}

bool IsOnlyDiamonds(int day) {
  // The whole cell must equal this one name, so a day that lists further rewards does not match.
  return DataConfigSignin::Row(day)[ConfigSigninType::RewardID] == NameOf(ItemKey::A1002);
}

}  // namespace

REGISTER_WINDOW(SigninWindow);
REGISTER_COMPONENT(SigninObj);

void SigninWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(signinObj, signinObjParent, day7Obj, rewardBtn, videoRewardBtn, qqText, signedText);
  BIND_HANDLERS(OnClickReward, OnClickVideoBtn, OnClickCopyQQ);
}

void SigninWindow::OnOpen() {
  FillCells<SigninObj>(signinObjParent, signinObj, kWeekDays - 1,
                       [](SigninObj& cell, int index) { cell.InitSigninObj(index + 1); });
  // The seventh day has its own object in the window, so only six cells are filled from the
  // prefab.
  day7Obj->InitSigninObj(kWeekDays);
  const bool isSigned = UserData::GetTodySignin();
  rewardBtn->SetActive(!isSigned);
  videoRewardBtn->SetActive(!isSigned && IsOnlyDiamonds(RewardManager::NextSigninDay()));
  signedText->SetActive(isSigned);
  // Either text is visible only while today counts as signed; an empty day picks the one that asks
  // for a connection.
  signedText->SetText(UserData::GetDay().empty() ? "连接服务器后即可签到" : "今日已签到，明天再来吧");
  qqText->SetText(Format("内测QQ群:{0} <color=#12CA05>点击复制</color>", Params::Contact_QQQun));
}

void SigninWindow::OnClickReward() { RewardManager::ADSigninDay(1); }

void SigninWindow::OnClickVideoBtn() { ADManager::Instance().ShowRewardVideoAD(ADType::ADSigninDay); }

void SigninWindow::OnClickCopyQQ() {
  ApplicationManager::CopyText(Params::Contact_QQQun);
  UIManager::OpenTip("复制成功");
}

void SigninObj::Bind(Binder& bind) {
  BIND_FIELDS(bgImage, titleText, rewardItem, hasGet, getText, rewardFX);
  BIND_PROPERTIES(bgImg);
}

void SigninObj::InitSigninObj(int index) {
  const int lastDay = saved::SigninDays().Get();
  const bool isSigned = UserData::GetTodySignin();
  const int day = index + kWeekDays * WeekShown(lastDay, isSigned);
  // Signing raises the last day, so today is lastDay once signed and lastDay + 1 before. With 9
  // days signed and today open, cell 3 of week 1 is day 10 and gets the effect; after signing,
  // lastDay is 10 and the same cell stays highlighted without it.
  const bool isToday = day == (isSigned ? lastDay : lastDay + 1);
  titleText->SetText(Str("第", index, "天"));
  ShowRewards(day);
  hasGet->SetActive(day <= lastDay);
  getText->SetText(isToday ? "今日已领取" : "已领取");
  bgImage->SetSprite(bgImg[isToday ? 1 : 0]);
  rewardFX->SetActive(isToday && !isSigned);
}

void SigninObj::ShowRewards(int day) {
  const RewardStruct lists = RewardOfRow(DataConfigSignin::Row(day));
  const RewardList rewards = ParseRewards(lists.rewardType, lists.rewardId, lists.rewardNum);
  // The cell has a fixed number of slots: spare ones are hidden, and rewards beyond the last slot
  // are not drawn.
  for (int index = 0; index < rewardItem.Count(); ++index) {
    rewardItem[index]->SetActive(rewards.HasIndex(index));
    if (!rewards.HasIndex(index)) continue;
    rewardItem[index]->InitReward(rewards[index]);
    rewardItem[index]->SetInfoName("");
  }
}

}  // namespace game
