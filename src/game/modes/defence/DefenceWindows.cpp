/*
 * Offers the stage's buff, offers a revive, and pays out the run at its end. The first two decide
 * how a held run goes on: taking the buff or closing its window hands control back to
 * `DefenceManager`, and a revive window that is closed or runs out of time starts the end. The end
 * window books the collected stones and coins when `InitView` is called, so it must be called once
 * for a run. The buff and end windows show nothing of the run until their `InitView` fills them.
 */
#include "game/modes/defence/DefenceWindows.h"

#include "game/modes/defence/DefenceManager.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardItem.h"
#include "game/services/ads/ADManager.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/GameEntry.h"
#include "game/tables/DataManage.h"
#include "game/tables/DefenceTables.h"

namespace game {
namespace {

const std::map<std::string, std::string> kBuffCaptions = {{"1", "特殊奖励"}, {"2", "掌控全局"}, {"3", "战场补给"}};
constexpr const char* kMoreStagesBuff = "A1";

// Six seconds are shown as 3, 2, 1, each digit lasting two.
constexpr float kReviveSeconds = 6, kSecondsPerDigit = 2;

struct StoneCap {
  ItemKey stone;
  int most;
};
// The most of each stone that one run pays, however many dropped. The order is also that of the
// reward list, the richest stone first.
constexpr std::array<StoneCap, 3> kStoneCaps = {{{ItemKey::A1012, 10}, {ItemKey::A1011, 20}, {ItemKey::A1010, 30}}};
constexpr int kActivityPage = 4;

}  // namespace

REGISTER_WINDOW(DefenceBuffWindow);
REGISTER_WINDOW(DefenceReviveWindow);
REGISTER_WINDOW(DefenceEndWindow);

void DefenceBuffWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(buffType, buffInfo, buffIcon, buffbg, gemNum);
  BIND_HANDLERS(OnClickBuyBtn, OnClickVideoBtn);
}

void DefenceBuffWindow::InitView(const std::string& buffId, const DefenceRun& run) {
  const auto buff = DataDefenceBuff::Row(buffId);
  const std::string& kind = buff[DefenceBuffType::BuffType];
  buffIcon->SetSprite("DefenceScene/Buff/" + buff[DefenceBuffType::BuffIcon1]);
  gemNum->SetText(buff[DefenceBuffType::GemNum]);
  buffbg->SetSprite("DefenceScene/Buff/buff_type_" + kind);
  // A kind without a caption leaves the label as it was.
  if (kBuffCaptions.contains(kind)) buffType->SetText(kBuffCaptions.at(kind));
  List<std::string> figures = buff.Items(DefenceBuffType::Params);
  // The text takes two figures, so a missing one becomes empty rather than out of range.
  figures.resize(2);
  // Shows the stage count that would result, from the same `MaxLevelWith` that applies the buff,
  // so that text and effect agree.
  if (buffId == kMoreStagesBuff) figures[1] = Str(run.MaxLevelWith(NumberHelper::ToInteger(figures[0])));
  buffInfo->SetText(Format(buff[DefenceBuffType::DetailInfo], figures[0], figures[1]));
}

void DefenceBuffWindow::OnClickBuyBtn() {
  // The label set by `InitView` is the source of the price and must stay a plain number.
  const int price = ParseInt(gemNum->GetText());
  if (UserData::GetDiamond() < price) return UIManager::OpenTip("钻石不足");
  UserData::DelDiamond(price, ConsumeWay::DefenceBuff);
  ActiveBuff();
}

void DefenceBuffWindow::OnClickVideoBtn() {
  ADManager::Instance().ShowRewardVideoAD(ADType::DefenceBuff, Weak([this](ADType watched) {
                                            // The window may have been closed during the video, as
                                            // `GameRevive` does when the team falls; the buff is
                                            // then not given.
                                            if (watched == ADType::DefenceBuff && IsOpen()) ActiveBuff();
                                          }));
}

// Closes through the base class, because this window's own `OnClickClose` would let the run go on
// before the buff is applied. `AddDefenceBuff` ends the hold itself.
void DefenceBuffWindow::ActiveBuff() {
  UIWindowBase::OnClickClose();
  if (DefenceManager::Instance) DefenceManager::Instance->AddDefenceBuff();
}

// The offer isn't used up: its button stays, and the window can be opened again.
void DefenceBuffWindow::OnClickClose() {
  UIWindowBase::OnClickClose();
  if (DefenceManager::Instance) DefenceManager::Instance->OnClickContinueBtn();
}

void DefenceReviveWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(leftTimeText, progress, attackText, addStone);
  BIND_HANDLERS(OnClickVideoBtn);
}

void DefenceReviveWindow::OnOpen() {
  isClick = false;
  totalTime = kReviveSeconds;
  ShowCountdown();
  const int revive = DefenceManager::Instance ? DefenceManager::Instance->reviveCount : 1;
  // Only the first revive brings stones, as in `RevivePlayer`.
  addStone->SetActive(revive == 1);
  attackText->SetText(
      Format("本局武将攻击 <color=#83D84A>+{0}%</color>", RoundToInt(DefenceManager::ReviveBonus(revive) * 100)));
}

void DefenceReviveWindow::OnFrame() {
  if (isClick) return;
  totalTime = std::max(totalTime - Time::Delta(), 0.0F);
  ShowCountdown();
  // Comparing with 0 is exact here, since the time is cut off at 0. `OnClickClose` sets `isClick`,
  // so the countdown can't end the run twice.
  if (totalTime == 0) OnClickClose();
}

// Rounds up, so 3 shows from 6 seconds until 4 are left, and 0 only at the very end.
void DefenceReviveWindow::ShowCountdown() {
  leftTimeText->SetText(Str(CeilToInt(totalTime / kSecondsPerDigit)));
  progress->SetFill(totalTime / kReviveSeconds);
}

void DefenceReviveWindow::OnClickClose() {
  isClick = true;
  UIWindowBase::OnClickClose();
  if (DefenceManager::Instance) DefenceManager::Instance->PlayEndAni(false);
}

// The video's reward is the revive itself, which closes this window.
void DefenceReviveWindow::OnClickVideoBtn() {
  // A true result stops the countdown while the video runs; on false it goes on.
  isClick = ADManager::Instance().ShowRewardVideoAD(ADType::DefenceRevive);
}

void DefenceEndWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(rewardParent, descText);
  BIND_HANDLERS(OnClickOk);
}

// `levelId` is the stage being played, so one less have been held.
void DefenceEndWindow::InitView(const DefenceRun& run, bool isWin) {
  saved::DefenceGuided().Set(true);
  descText->SetText(Format("成功防守 <color=#83D84A>{0}</color> 波\n击杀 <color=#83D84A>{1}</color> 个宝箱怪",
                           run.levelId - 1, run.monsterNum));
  RewardList paid;
  for (const auto& [stone, most] : kStoneCaps) {
    // With 37 of A1010 collected, 30 are paid; a stone with none is left out of the list.
    const int count = std::min(run.rewardData.at(stone), most);
    if (count < 1) continue;
    UserData::AddItemNum(stone, count, OutputWay::DefenceEnd);
    paid.emplace_back(Str(stone), count, RewardType::Item);
  }
  UserData::AddCoin(run.goldNum, OutputWay::DefenceEnd);
  paid.push_back(RewardStruct::Coins(run.goldNum));
  for (const Ref<RewardItem>& cell : rewardParent->Show(paid)) cell->SetInfoName();
  // After the last of 10 stages `levelId` is 11, which is reported as 10.
  SensorsManager::Instance().DefenceBattle(Clamp(run.levelId, 1, run.maxLevel), isWin);
}

void DefenceEndWindow::OnClickOk() {
  DataManage::Instance().PageNum = kActivityPage;
  GameEntry::ChangeScene(ApplicationManager::LevelScene);
}

}  // namespace game
