/*
 * Supplies the arena's side of the shared pass screen: its season, its rows, the chests past the
 * last level and the window that sells the paid track. ArenaPass builds the season for both the
 * reward window and the purchase window, so they describe the same pass. Buying a level raises the
 * saved score and redraws the progress here and in the arena's main window.
 */
#include "game/activities/arena/ArenaRewardWindow.h"

#include "game/activities/arena/ArenaManager.h"
#include "game/activities/arena/ArenaWindow.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardWindow.h"
#include "game/services/host/AndroidManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/ActivityTables.h"

namespace game {
namespace {

constexpr int kPointsPerChest = 15;
constexpr ShopItemKey kProduct = ShopItemKey::BuyBaiWuZhanLing;

int Score() { return ArenaManager::Instance().GetArenaScore(); }

PassSeason ArenaPass() {
  return PassSeason::Of<DataArenaReward>("百武战令", "Arena", Score, ArenaManager::kPointsPerLevel,
                                         OutputWay::ArenaFreeReward, OutputWay::ArenaUpReward);
}

}  // namespace

/// One level of the arena's pass.
class ArenaRewardItem final : public PassRow {};

/// A chest for every 15 points past the last level.
class ArenaRewardThesaurus final : public PassThesaurus {
  int PendingCount() const override {
    const int levels = ArenaManager::LevelCount();
    // With 30 levels the pass ends at 8 * 30 = 240 points. A score of 275 is 35 past it, which
    // makes 30 + 35 / 15 = 32, and with 31 recorded one chest is pending. Short of the end the
    // quotient is zero or negative.
    const int reached = levels + (Score() - ArenaManager::kPointsPerLevel * levels) / kPointsPerChest;
    return reached - ArenaManager::Instance().lastGetRewardLv.Get();
  }

  void Take(int count) override {
    // The record moves on before the reward window opens, so PendingCount already leaves these
    // chests out.
    ArenaManager::Instance().lastGetRewardLv.Add(count);
    UIManager::OpenOrGet<RewardWindow>()->InitReward(RewardType::Item, "A1006", Str(count), OutputWay::ArenaThesaurus);
  }
};

/// Sells the paid track of the arena's pass.
class ArenaBuyWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_FIELDS(offer, btnText);
    BIND_HANDLERS(onClickBuyBtn);
  }

  void OnOpen() override {
    offer->Show(ArenaPass(), "赛季剩余时间：" + PassSeason::TimeLeftText());
    btnText->SetText("￥" + DataShopItem::Row(kProduct)[ShopItemType::Price]);
  }

  void onClickBuyBtn() {
    // An owned pass gets only a tip, so this button does not start a second payment. The flag is
    // read here and not set.
    saved::ArenaPassBought().Get() ? UIManager::OpenTip("已购买") : AndroidManager::Instance().Pay(kProduct);
  }

 private:
  Ref<PassOffer> offer;
  Ref<Text> btnText;
};

REGISTER_COMPONENT(ArenaRewardItem);
REGISTER_COMPONENT(ArenaRewardThesaurus);
REGISTER_WINDOW(ArenaBuyWindow);
REGISTER_WINDOW(ArenaRewardWindow);

PassSeason ArenaRewardWindow::MakeSeason() const { return ArenaPass(); }

void ArenaRewardWindow::onClickBuyBtn() { UIManager::OpenUIWindow<ArenaBuyWindow>(); }

void ArenaRewardWindow::BuyLevel() {
  // A whole level's points keep the progress inside the level: 21 points, level 2 with 5 of 8,
  // become 29, level 3 with 5 of 8.
  saved::ArenaBuyScore().Add(ArenaManager::kPointsPerLevel);
  UserData::DelDiamond(kLevelPrice, ConsumeWay::BaiWuZhanLing);
  RefreshProgress();
  // The main window draws the same score, but it may not exist at this moment.
  if (ArenaWindow::Instance) ArenaWindow::Instance->RefreshProgress();
}

}  // namespace game
