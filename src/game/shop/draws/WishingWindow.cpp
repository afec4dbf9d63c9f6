/*
 * Runs a wishing well that takes diamonds and pays back a random amount after a short animation. A
 * click records the return as owed on the enclosing window, takes the cost and marks the wish as
 * used; PayOut later collects the debt and shows it. Because the debt is held by the window,
 * hiding the well midway can settle it early. SetUp rebuilds the whole view from saved state after
 * a payout and whenever the well is shown or hidden.
 */
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/player/NumberHelper.h"
#include "game/player/rewards/RewardWindow.h"
#include "game/player/rewards/SettlingWindow.h"
#include "game/shell/widgets/CountdownLabel.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"
#include "game/tables/DrawTables.h"

namespace game {
namespace {

using Column = ActivityWishingType;

constexpr float kPayoutDelay = 1.8F;
constexpr int kCycleDays = 7;

NewbieActivityManager& Newbie() { return NewbieActivityManager::Instance(); }

/// The first wish not yet made today.
std::optional<DataActivityWishing::RowType> NextWish() {
  // The keys are saved as a comma-separated list, and table order decides which wish comes next.
  const List<std::string> taken = Split(Newbie().GetWishingKeys(), ',');
  for (const auto& wish : DataActivityWishing::Rows()) {
    if (!taken.Contains(wish.Key())) return wish;
  }
  return std::nullopt;
}

/// The well opens on login days 1, 8, 15 and so on.
int DaysUntilOpen() {
  const int day = UserData::GetTotalLoginDay();
  // Day 2 gives 7 - 1 = 6 and day 14 gives 7 - 6 = 1. An open day such as 8 would give 7, but
  // SetUp asks only while the well is closed.
  return day < 2 ? 0 : kCycleDays - (day - 1) % kCycleDays;
}

}  // namespace

/// The frame of the wishing well, which keeps a wish's return until it is paid.
class WishingWindow final : public SettlingWindow {};

/// The wishing well: on its open days, seven ever dearer wishes that return more diamonds than they cost.
class WishingActivity final : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELDS(leftTime, gemText1, gemText2, buyBtnText, leftGem, buyBtn, endBtn, lockBtn, gemAnim);
    BIND_HANDLERS(OnClickBuyBtn);
  }

  void OnEnabled() override {
    // Hiding the well cuts a wish short.
    if (isPalyAni) Window()->Settle();
    SetUp();
  }

  void OnClickBuyBtn() {
    const auto wish = NextWish();
    if (!wish || !Newbie().GetWishingIsOpen()) return;
    const int cost = NumberHelper::ToInteger((*wish)[Column::ConsumeNum]);
    if (!CheckDiamonds(cost) || isPalyAni) return;
    const List<int> range = wish->Ints(Column::RealityNum);
    // The upper bound of Random::Int is exclusive, so + 1 lets the top of the range be drawn.
    Window()->Owe({RewardStruct::Diamonds(Random::Int(range[0], range[1] + 1))}, OutputWay::Wishing);
    isPalyAni = true;
    gemAnim->SetActive(true);
    UserData::DelDiamond(cost, ConsumeWay::Wishing);
    // Saved at once, not at payout, so an interrupted animation cannot make the same wish
    // available again.
    Newbie().SetWishingKeys(Str(Newbie().GetWishingKeys(), wish->Key(), ","));
    After(kPayoutDelay, [this] { PayOut(); });
  }

 private:
  Ref<WishingWindow> Window() const { return GetNode().GetInParent<WishingWindow>(); }

  void SetUp() {
    isPalyAni = false;
    gemAnim->SetActive(false);
    const bool isOpen = Newbie().GetWishingIsOpen();
    const auto next = NextWish();
    lockBtn->SetActive(!isOpen);
    buyBtn->SetActive(isOpen && next);
    endBtn->SetActive(isOpen && !next);
    // When all wishes are used, the last row stays on show.
    ShowWish(next.value_or(DataActivityWishing::Rows().back()));
    if (!isOpen) return leftTime->Show([days = DaysUntilOpen()] { return Format("{0}天后开启", days); });
    // The countdown runs to the start of the next day by the player's date.
    const DateTime endtime = UserData::GetDateTime().Date().AddDays(1);
    leftTime->CountSeconds([endtime] { return ToInt(endtime - UserData::GetDateTime()); },
                           [this] { endBtn->SetActive(true); });
  }

  void ShowWish(const DataActivityWishing::RowType& wish) {
    const List<std::string> shown = wish.Items(Column::DisPlayNum);
    gemText1->SetText(shown[0]);
    gemText2->SetText(shown[1]);
    buyBtnText->SetText(wish[Column::ConsumeNum] + "许愿");
    leftGem->SetText(Format("当前钻石：{0}", UserData::GetDiamond()));
  }

  void PayOut() {
    // If nothing is owed any more, no reward window opens and only the view is refreshed.
    for (const RewardStruct& gems : Window()->TakeOwed()) {
      UIManager::OpenOrGet<RewardWindow>()->InitReward(RewardType::Item, gems.rewardId, gems.rewardNum,
                                                       OutputWay::Wishing);
    }
    SetUp();
  }

  Ref<CountdownLabel> leftTime;
  Ref<Text> gemText1, gemText2, buyBtnText, leftGem;
  Ref<Node> buyBtn, endBtn, lockBtn, gemAnim;
  bool isPalyAni = false;
};

REGISTER_WINDOW(WishingWindow);
REGISTER_COMPONENT(WishingActivity);

}  // namespace game
