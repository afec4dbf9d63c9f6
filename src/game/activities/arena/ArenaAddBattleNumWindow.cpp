/*
 * Offers the next tier of the day's recharge and grants its reward on a click. NextTier follows
 * from the last claimed key, and CanClaim compares today's recharge with the tier's amount. The
 * window stores neither, but works them out again on each refresh and click. A claim is written to
 * ArenaManager before the views are refreshed.
 */
#include "game/activities/arena/ArenaManager.h"
#include "game/activities/arena/ArenaWindow.h"
#include "game/shop/recharge/RechargeManager.h"
#include "game/tables/ActivityTables.h"

namespace game {
namespace {

using Tier = DataArenaCharge::RowType;

int PaidToday() { return RechargeManager::Instance().GetTodayRecharge(); }

/// The last one stays on offer once it has been claimed.
Tier NextTier() {
  const std::string claimed = ArenaManager::Instance().chargeId.Get();
  // Rows are fetched counting from 1, positions from 0. With three rows, no claim gives row 1, a
  // claim at position 0 gives row 2, and one at position 2 stays at row 3.
  const int next = claimed.empty() ? 0 : DataArenaCharge::Row(claimed).Position() + 1;
  return DataArenaCharge::Row(std::min(next + 1, DataArenaCharge::RowCount()));
}

bool CanClaim(const Tier& tier) {
  // Without the key check the last tier, which NextTier returns again, could be claimed
  // repeatedly.
  return tier.Key() != ArenaManager::Instance().chargeId.Get() && PaidToday() >= tier.Int(ArenaChargeType::Amount);
}

}  // namespace

/// Hands out one more purchasable battle for each tier of the day's recharge.
class ArenaAddBattleNumWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_FIELDS(descText1, descText2, progress, getBtn);
    BIND_HANDLERS(OnClickGetBtn);
  }

  void OnOpen() override { RefreshView(); }

  void OnClickGetBtn() {
    // The day may have changed under the open window.
    if (const Tier tier = NextTier(); CanClaim(tier)) {
      const ArenaManager& arena = ArenaManager::Instance();
      arena.extraBattleCount.Add(1);
      // Moves NextTier on, so a click grants a single tier even if the recharge covers several.
      arena.chargeId.Set(tier.Key());
      arena.chargeAddCount.Add(1);
    }
    RefreshView();
    if (ArenaWindow::Instance) ArenaWindow::Instance->RefreshNum();
  }

 private:
  void RefreshView() {
    const Tier tier = NextTier();
    const bool canClaim = CanClaim(tier);
    descText1->SetText(canClaim ? "" : Format("今日已充值：{0}", PaidToday()));
    descText2->SetText(canClaim ? "" : Format("单日累充{0}领取", tier[ArenaChargeType::Amount]));
    progress->SetFill(static_cast<float>(PaidToday()) / static_cast<float>(tier.Int(ArenaChargeType::Amount)));
    getBtn->SetActive(canClaim);
  }

  Ref<Text> descText1, descText2;
  Ref<Image> progress;
  Ref<Node> getBtn;
};

REGISTER_WINDOW(ArenaAddBattleNumWindow);

}  // namespace game
