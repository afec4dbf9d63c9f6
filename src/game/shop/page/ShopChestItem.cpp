/*
 * Draws the shop's chest and card bag tiles and opens them for diamonds, for owned boxes or for
 * free. A tile's chestType picks a fixed Offer, which supplies the price, the stock needed, the
 * draw window and the task progress, so the click handlers differ mainly in how they pay.
 * RefreshUI derives the buttons from the player's stock and the saved free time; it runs at the
 * start, on a timer's ticks and after the box and free buttons. RefreshLeftTime sets the saved
 * time that IsFreeChestReady later compares with the clock.
 */
#include "game/activities/tasks/DayTaskManager.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/lobby/guide/LevelSceneGuid.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/ChestTyep.h"
#include "game/player/rewards/RewardManager.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"
#include "game/shop/page/EverySecond.h"
#include "game/shop/page/Shop.h"
#include "game/shop/page/ShopItemTipsWindow.h"
#include "game/tables/PlayerTables.h"

namespace game {
namespace {

constexpr Vec2 kDiamondPacksPosition{0, 0.22F};
constexpr float kScrollSeconds = 0.1F;
// Totals for a whole batch, not prices per piece: 1100 for ten violet boxes comes to 110 each.
constexpr int kTenChestsPrice = 1100, kTenBagsPrice = 550;
constexpr int kFirstFreeChestWait = 7200, kFirstFreeBagWait = 1800;

/// One thing that is opened, singly or by the ten.
struct Goods {
  ItemKey item;
  ConsumeWay spend;
  const char* reportName;
  /// Only card bags have one.
  std::optional<OutputWay> gain;
  // False for the gold box and the normal bag, whose openings move neither the day tasks nor the
  // newbie tasks.
  bool countsForTasks;
};

constexpr Goods kGoldBox{ItemKey::A1006, ConsumeWay::ShopEquipBox1, "黄金宝箱", {}, false};
constexpr Goods kVioletBox{ItemKey::A1003, ConsumeWay::ShopEquipBox2, "紫耀石宝箱", {}, true};
constexpr Goods kNormalBag{ItemKey::A1004, ConsumeWay::ShopCardBag1, "普通卡包", OutputWay::ShopCardBag1, false};
constexpr Goods kSuperiorBag{ItemKey::A1007, ConsumeWay::ShopCardBag2, "高级卡包", OutputWay::ShopCardBag2, true};

// Ties a tile's goods to the draw it runs and the batch it sells. OfferOf fills the fields by
// position, so their order has to match the braces there.
struct Offer {
  // The cost of the whole batch. Without a bulkPrice this is the table's price for one item, so an
  // offer with a count above 1 needs a bulkPrice of its own.
  int Price() const { return bulkPrice.value_or(DataItem::Row(goods.item).Int(ItemType::Price)); }
  // Compares with the whole batch: nine violet boxes do not satisfy the offer of ten, which then
  // still asks for diamonds.
  bool IsOwned() const { return UserData::GetItemNum(goods.item) >= count; }

  // A set gain is what marks the goods as a card bag. Bags go to the hero draw and hand their gain
  // on; chests go to the equipment draw.
  void OpenDraw() const {
    goods.gain ? RewardManager::OpenBuyHeroWindow(draw, *goods.gain) : RewardManager::OpenBuyEquipWindow(draw);
  }

  void CountTasks() const {
    if (!goods.countsForTasks) return;
    DayTaskManager::Instance().AddTaskProgress(goods.gain ? DayTaskKey::A9 : DayTaskKey::A10, count);
    NewbieActivityManager::Instance().AddTaskProgress(goods.gain ? NewbieTaskKey::T15 : NewbieTaskKey::T16, count);
  }

  Goods goods;
  ChestTyep draw;
  int count = 1;
  std::optional<int> bulkPrice = std::nullopt;
};

// The map is built on the first call and lives until the program ends, so callers may hold the
// reference. A tile without an entry makes at() throw std::out_of_range, so a new kind of tile
// needs a row here.
const Offer& OfferOf(ChestTyep tile) {
  using enum ChestTyep;
  static const std::map<ChestTyep, Offer> offers{
      {Chest1, {kGoldBox, BuyEquip1}},
      {Chest2, {kVioletBox, BuyEquip2, 10, kTenChestsPrice}},
      {Chest3, {kVioletBox, BuyEquip3}},
      {CardBag1, {kNormalBag, CardBag1}},
      {CardBag2, {kSuperiorBag, CardBag2, 10, kTenBagsPrice}},
      {CardBag3, {kSuperiorBag, CardBag3}},
  };
  return offers.at(tile);
}

saved::Stamp FreeBoxTime() { return {"Shop", "FreeBoxTime"}; }
saved::Stamp FreeCardTime() { return {"Shop", "FreeCardTime"}; }
bool IsFreeChestReady() { return FreeBoxTime().Get() <= UserData::GetTimeStamp(); }

}  // namespace

/// A chest or a card bag, opened with diamonds or with the ones that the player owns.
class ShopChestItem final : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_PROPERTIES(chestType);
    BIND_FIELDS(buyBtn, boxBtn, buyPrice, itemNum, red);
    BIND_OPTIONAL_FIELDS(freeBtn);
    BIND_HANDLERS(OnClickOpenChest, OnClickBoxBtn);
    BIND_OPTIONAL_HANDLERS(OnClickFreeBtn, OnClickTipsBtn);
  }

  void OnFirstRun() override { RefreshUI(); }

  void OnFrame() override {
    // The free wait can run out and the stock can change without a click on this tile, so it also
    // redraws by the clock.
    if (diffTime.Tick()) RefreshUI();
  }

  void RefreshUI() {
    const Offer& offer = OfferOf(chestType);
    buyPrice->SetText(Str(offer.Price()));
    itemNum->SetText(Str(UserData::GetItemNum(offer.goods.item)));
    red->SetActive(offer.IsOwned());
    // The box button and the buy button are exact opposites, so a tile that owns a full batch
    // offers that batch instead of asking for diamonds.
    boxBtn->SetActive(offer.IsOwned());
    buyBtn->SetActive(!offer.IsOwned());
    if (freeBtn) freeBtn->SetActive(IsFreeChestReady());
    if (Shop::Instance) Shop::Instance->RefreshRed();
  }

  void OnClickOpenChest() {
    const Offer& offer = OfferOf(chestType);
    // Too few diamonds end the click here: nothing is opened or charged, and the lobby scrolls to
    // the diamond packs instead.
    if (!CheckDiamonds(offer.Price())) {
      LevelScene::Instance->ScrollToPos(kDiamondPacksPosition, kScrollSeconds);
      return ReportBuyClick("");
    }
    offer.OpenDraw();
    UserData::DelDiamond(offer.Price(), offer.goods.spend);
    offer.CountTasks();
    ReportBuyEnd(offer.goods.reportName);
    ReportBuyClick(offer.goods.reportName);
  }

  void OnClickBoxBtn() {
    // The stock is checked again because the button may date from an earlier tick. Opening ten out
    // of 12 violet boxes leaves 2, and the RefreshUI below then brings the buy button back.
    if (const Offer& offer = OfferOf(chestType); offer.IsOwned()) {
      UserData::DelItemNum(offer.goods.item, offer.count, offer.goods.spend);
      offer.OpenDraw();
      offer.CountTasks();
    }
    RefreshUI();
  }

  /// The free card bag has no limit, so only the guide's button asks for it.
  void OnClickFreeBtn() {
    if (chestType == ChestTyep::Chest3 && IsFreeChestReady()) {
      ADManager::Instance().ShowRewardVideoAD(ADType::ADChest3);
      OfferOf(chestType).CountTasks();
    } else if (chestType == ChestTyep::CardBag3) {
      OfferOf(chestType).OpenDraw();
      if (LevelSceneGuid::Instance) LevelSceneGuid::Instance->CloseGuidChest();
      OfferOf(chestType).CountTasks();
    }
    RefreshUI();
  }

  void OnClickTipsBtn(int type) { UIManager::OpenOrGet<ShopItemTipsWindow>()->InitUI(type); }
  bool GetRedActive() const { return red->IsActive(); }

  /// Starts the wait for the first free opening.
  void RefreshLeftTime() const {
    const bool isChest = chestType == ChestTyep::Chest3;
    // While the shop is locked no wait is started, so it cannot run down before the player has
    // access.
    if (!LevelSceneManager::FunctionIsUnLock(MenuKey::Shop) || (!isChest && chestType != ChestTyep::CardBag3)) return;
    const saved::Stamp freeAt = isChest ? FreeBoxTime() : FreeCardTime();
    const int wait = isChest ? kFirstFreeChestWait : kFirstFreeBagWait;
    // A stamp of 0 means that no wait is set yet. Testing for it keeps later calls from pushing
    // the time back: a chest first seen at 1000 is free at 8200, and a call at 5000 leaves that
    // alone.
    if (freeAt.Get() == 0) freeAt.Set(UserData::GetTimeStamp() + wait);
  }

 private:
  ChestTyep chestType = ChestTyep::Chest1;
  Ref<Node> buyBtn, boxBtn, freeBtn, red;
  Ref<Text> buyPrice, itemNum;
  EverySecond diffTime;
};

REGISTER_COMPONENT(ShopChestItem);

}  // namespace game
