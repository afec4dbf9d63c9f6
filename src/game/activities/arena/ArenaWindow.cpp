/*
 * Runs the arena's main screen, from the board and the season's time to the tickets and the pass
 * progress. FreeBattleCount holds the tickets that admit to a duel, and OnClickBattle first turns
 * diamonds and one battle for sale into such a ticket. Cups pass through flyingCups: AddCup counts
 * them in, LandCups moves them to the saved count as tokens arrive, and CreditFlyingCups settles
 * the rest when the window is disabled or the app quits.
 */
#include "game/activities/arena/ArenaWindow.h"

#include "game/activities/arena/ArenaItem.h"
#include "game/activities/arena/ArenaManager.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardItem.h"
#include "game/player/rewards/TokenFlight.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/services/server/ServerData.h"
#include "game/shell/widgets/ClaimRow.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/pass/PassSeason.h"
#include "game/tables/ActivityTables.h"

namespace game {
namespace {

constexpr int kMostRows = 100;
constexpr int kTicketPrice = 20;
constexpr int kMinutesPerHour = 60, kMinutesPerDay = 24 * kMinutesPerHour;
constexpr float kSecondsBetweenCounts = 30;

ArenaManager& Arena() { return ArenaManager::Instance(); }

// Two stocks are for sale, GemBattleCount and the claimed extras; OnClickBattle draws on them in
// that order.
int BattlesForSale() { return SaturatingAdd(saved::GemBattleCount().Get(), Arena().extraBattleCount.Get()); }

}  // namespace

/// The arena's rules.
class ArenaRuleWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_HANDLERS(OnClickShopBtn);
  }

  void OnClickShopBtn() { UIManager::OpenTip("暂未开放，敬请期待"); }
};

REGISTER_WINDOW(ArenaRuleWindow);
REGISTER_WINDOW(ArenaWindow);

void ArenaWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(titleText, timeText, levelText, levelProgressText, btnText, gemNum, leftCount, levelProgressImg, parent,
              emptyNote, goldTrs, fxParent, addBtn, freeBtn, gemBtn, item, myItem, rewardItem);
  BIND_HANDLERS(OnClickFreeBtn, OnClickBattle, OnClickAddBtn, OnClickArenaShop, OnClickArenaReward, OnClickArenaTips);
}

void ArenaWindow::OnOpen() {
  titleText->SetText("第一赛季");
  RefreshTime();
  // A board is requested when none has been received since the day changed, or when the list in
  // memory is empty. The saved copy fills the rows in the meantime.
  if (!Arena().isLoadRank.Get() || Arena().GetRankPlayerCount() == 0) {
    ServerData::Instance().RequestArenaRankData();
    Arena().InitOldRankData();
  }
  FillBoard();
  // Has to precede RefreshMyItem, which draws a copy of myRank.
  Arena().RefreshMyRankInfo();
  RefreshMyItem();
  RefreshNum();
  RefreshProgress();
}

void ArenaWindow::OnFrame() {
  diffTime += Time::Delta();
  if (diffTime < kSecondsBetweenCounts) return;
  // Subtracting instead of zeroing keeps the overshoot: 30.4 seconds leave 0.4 for the next round,
  // so the updates do not drift.
  diffTime -= kSecondsBetweenCounts;
  RefreshTime();
}

void ArenaWindow::RefreshTime() {
  const int minutes = PassSeason::MinutesLeft();
  // Only 1 to 59 minutes are written as minutes here; an hour or more, and less than a minute,
  // take the shared text.
  timeText->SetText(minutes >= 1 && minutes < kMinutesPerHour ? Str(minutes, "分") : PassSeason::TimeLeftText());
  // Whole days, rounded down: 1500 minutes store 1, and anything from 0 to 1439 stores 0.
  saved::ArenaLeftDays().Set(minutes / kMinutesPerDay);
}

void ArenaWindow::FillBoard() {
  const int count = std::min(Arena().GetRankPlayerCount(), kMostRows);
  // Cells count from 0 and board rows from 1, because row 0 means the player's own.
  FillCells<ArenaItem>(parent, item, count, [](ArenaItem& row, int index) { row.InitUI(index + 1); });
  emptyNote->SetActive(count == 0);
}

void ArenaWindow::RefreshMyItem() { myItem->InitUI(ArenaItem::kOwnRow); }

void ArenaWindow::RefreshNum() {
  const int tickets = saved::FreeBattleCount().Get();
  const saved::Int forSale = saved::GemBattleCount();
  // A purchase is recognised by GemBattleCount having moved away from its fallback, with no flag
  // of its own.
  const bool hasBought = forSale.Get() != forSale.fallback;
  freeBtn->SetActive(tickets >= 1);
  gemBtn->SetActive(tickets < 1);
  addBtn->SetActive(hasBought);
  btnText->SetText(hasBought ? "本次免费" : "挑战");
  gemNum->SetText(Str(kTicketPrice));
  // Tickets are counted only while nothing has been bought. After that the text gives what is
  // still for sale, extras included, even if a ticket is in hand.
  leftCount->SetText(tickets >= 1 && !hasBought
                         ? Format("剩余{0}次", tickets)
                         : Format("今日可购买{0}次", hasBought ? BattlesForSale() : forSale.fallback));
}

void ArenaWindow::RefreshProgress() {
  constexpr int kStep = ArenaManager::kPointsPerLevel;
  const int level = Arena().GetArenaLevel(), last = ArenaManager::LevelCount();
  levelText->SetText(Str(level));
  // Below the last level the bar shows the remainder, so 21 points give 5 of 8. At the last level
  // it stays full, whatever the remainder.
  ShowProgress(levelProgressImg, levelProgressText, level < last ? Arena().GetArenaScore() % kStep : kStep, kStep);
  rewardItem->SetActive(!saved::ArenaPassBought().Get());
  using enum ArenaRewardType;
  // Previews the level after the current one; the clamp stays on the last row once all levels are
  // reached.
  const auto next = DataArenaReward::Row(Clamp(level + 1, 1, last));
  rewardItem->InitReward({next[RewardUpId], next[RewardUpNum], next[RewardUpType]});
}

void ArenaWindow::AddCup(int gold) {
  if (gold < 1) return;
  // These figures serve the log only, as Launch receives the whole amount. The smaller of the two
  // limits keeps each share at 1 or more.
  const int tokens = std::min(gold, TokenFlight::kMostTokens), each = gold / tokens;
  Logger::Info(Str("addNum == ", each, "  endNum == ", gold - each * (tokens - 1), "  gold == ", gold));
  // Counted before the launch, since LandCups ignores a landing while the sum is zero. A second
  // call during a flight adds to the same sum.
  flyingCups = SaturatingAdd(flyingCups, gold);
  TokenFlight{.token = Prefab::Load("FX/UI/FXCupObj"),
              .parent = fxParent,
              .origin = fxParent->Position(),
              .target = goldTrs,
              .onLanding = [this](int share, bool) { LandCups(share); }}
      .Launch(*this, gold);
}

void ArenaWindow::LandCups(int cups) {
  if (flyingCups == 0) return;
  flyingCups -= cups;
  Arena().AddCupNum(cups);
  // Only the landing that empties the sum uploads, so a flight of several tokens sends one row
  // with all its cups. Sending also refreshes myRank, which the redraw after it relies on.
  if (flyingCups == 0) {
    SensorsManager::Instance().BWZLLog();
    Arena().SendServerData("对战结束");
    RefreshMyItem();
  }
  RefreshProgress();
}

void ArenaWindow::CreditFlyingCups() {
  if (flyingCups == 0) return;
  // The flight is stopped and its tokens removed before the rest is credited at once; a leftover
  // landing would otherwise be deducted from a later flight's cups.
  StopAllRoutines();
  fxParent->DestroyChildren();
  LandCups(flyingCups);
}

void ArenaWindow::OnClickFreeBtn() {
  if (saved::FreeBattleCount().Get() < 1) return UIManager::OpenTip("挑战次数不足");
  UIManager::OpenUIWindow("BattleWindow");
}

void ArenaWindow::OnClickBattle() {
  // Both checks come before any change, so a refused click costs neither diamonds nor a battle for
  // sale.
  if (BattlesForSale() < 1) return UIManager::OpenTip("挑战次数不足");
  if (UserData::GetDiamond() < kTicketPrice) return UIManager::OpenTip("钻石不足");
  UserData::DelDiamond(kTicketPrice, ConsumeWay::BattlePKAddNum);
  saved::FreeBattleCount().Add(1);
  (saved::GemBattleCount().Get() > 0 ? saved::GemBattleCount() : Arena().extraBattleCount).Add(-1);
  RefreshNum();
  UIManager::OpenUIWindow("BattleWindow");
}

void ArenaWindow::OnClickAddBtn() { UIManager::OpenUIWindow("ArenaAddBattleNumWindow"); }
void ArenaWindow::OnClickArenaShop() { UIManager::OpenTip("未开放，敬请期待"); }
void ArenaWindow::OnClickArenaReward() { UIManager::OpenUIWindow("ArenaRewardWindow"); }
void ArenaWindow::OnClickArenaTips() { UIManager::OpenUIWindow<ArenaRuleWindow>(); }

}  // namespace game
