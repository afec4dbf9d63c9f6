// The season pass: its track, and the two views that sell it.

#include "game/lobby/LevelSceneManager.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardWindow.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/shell/CommonEvent.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"
#include "game/shop/pass/PassWindow.h"

namespace game {
namespace {

constexpr int kPointsPerLevel = 15;
constexpr int kLevelsPerBag = 2;
constexpr const char* kPayType = "BuyZhuhouling";

// Each call builds a new season from the table, but the score and the saved records behind it are
// shared, so the window and both offers agree.
PassSeason SeasonPass() {
  return PassSeason::Of<DataZhuHouLing>("诸侯令", "ZhuhoulingData", UserData::GetZhuhoulingScore, kPointsPerLevel,
                                        OutputWay::ZhlFreeReward, OutputWay::ZhlUpReward);
}

std::string SeasonTimeText() {
  const int minutes = PassSeason::MinutesLeft();
  if (minutes < 1) return "赛季已结束";
  // Below an hour this gives exact minutes, where TimeLeftText would only say that less than an
  // hour is left: 45 minutes read "45分钟", while 90 read "1小时".
  return "赛季剩余时间：" + (minutes < 60 ? Str(minutes, "分钟") : PassSeason::TimeLeftText());
}

void RefreshPassButton() { LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::ZhlBtn, false); }

}  // namespace

/// One level of the season pass.
class ZhuhoulingObj final : public PassRow {};

/// A card bag for every two levels past the last; taking them forfeits an odd level.
class ZhuhoulingThesaurus final : public PassThesaurus {
  // Unlike PassSeason::Level this has no upper limit, so points beyond the last level still count
  // towards bags.
  static int RawLevel() { return UserData::GetZhuhoulingScore() / kPointsPerLevel; }

  // With 400 points the raw level is 26. If 20 was the last level paid, the 6 levels since then
  // make 3 bags.
  int PendingCount() const override { return (RawLevel() - saved::PassLastGetRewardLv().Get()) / kLevelsPerBag; }

  void Take(int count) override {
    saved::PassLastGetRewardLv().Set(RawLevel());
    UIManager::OpenOrGet<RewardWindow>()->InitReward(RewardType::Item, "A1007", Str(count), OutputWay::ZhlThesaurus);
  }
};

/// The season pass's track of rewards.
class ZhuHouLingWindow final : public PassWindow {
  PassSeason MakeSeason() const override { return SeasonPass(); }
  // The window is opened by name, so this string has to change together with the buy window's
  // class.
  void onClickBuyBtn() override { UIManager::OpenUIWindow("ZhuHouLingBuyWindow"); }

  void OnRowEmptied() override {
    // The base call lights the next claimable row. The lobby button is refreshed here too, because
    // this may have been the last reward waiting.
    PassWindow::OnRowEmptied();
    RefreshPassButton();
  }

  void BuyLevel() override {
    // Bought points are added up in a record of their own, besides the score that they raise
    // below.
    saved::PassBuyScore().Add(kPointsPerLevel);
    UserData::DelDiamond(kLevelPrice, ConsumeWay::ZhuHouLing);
    // Adds exactly one level and keeps the progress within it: 40 points at level 2 become 55 at
    // level 3, still with 10 of 15. RefreshProgress reads the score, so it has to come after this.
    UserData::AddZhuhoulingScore(kPointsPerLevel);
    RefreshProgress();
    SensorsManager::Instance().ZhuHouLingLog();
    RefreshPassButton();
  }
};

/// Sells the season pass's paid track.
class ZhuHouLingBuyWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_FIELDS(offer);
    BIND_HANDLERS(onClickBuyBtn);
  }

  void OnOpen() override { offer->Show(SeasonPass(), SeasonTimeText()); }

  void onClickBuyBtn() {
    OnClickClose();
    Checkout(ShopItemKey::BuyZhuHouLing, kPayType);
  }

 private:
  Ref<PassOffer> offer;
};

/// The same offer as a tile, which works on its own wherever it is placed.
class ShopBuyZhl final : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELDS(offer);
    BIND_HANDLERS(OnClickBuyBtn);
  }

  void OnFirstRun() override {
    offer->Show(SeasonPass(), SeasonTimeText());
    // The tile stays in place while the pass is bought, possibly through the other view, so it
    // waits for the event to swap its button.
    EventBus::AddOnce(CommonEvent::BuyZhlSuccess, Weak([this](const EventArgs&) { RefreshBtn(); }));
  }

  void RefreshBtn() { offer->ShowBought(saved::PassBought().Get()); }

  void OnClickBuyBtn() {
    // The saved flag is read at the click, so a tile with an old button does not start a second
    // purchase. The click is reported in both cases.
    saved::PassBought().Get() ? UIManager::OpenTip("已购买") : Checkout(ShopItemKey::BuyZhuHouLing);
    ReportPayClick(kPayType);
  }

 private:
  Ref<PassOffer> offer;
};

REGISTER_COMPONENT(ZhuhoulingObj);
REGISTER_COMPONENT(ZhuhoulingThesaurus);
REGISTER_COMPONENT(ShopBuyZhl);
REGISTER_WINDOW(ZhuHouLingWindow);
REGISTER_WINDOW(ZhuHouLingBuyWindow);

}  // namespace game
