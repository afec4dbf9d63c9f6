/*
 * Holds what the bag and chest windows share: the buttons after a draw, the payment for another
 * and the progress of tasks. A subclass calls BeginDraw, which records the kind and hides the
 * buttons, and ShowResultButtons once its cards are shown. A click then pays with diamonds or
 * stocked goods and leads through RepeatDraw to the subclass's DrawAgain. What a repeat costs, and
 * from which stock, comes from kOffers.
 */
#include "game/heroes/draws/DrawWindow.h"

#include "game/activities/tasks/DayTaskManager.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/lobby/LevelScene.h"
#include "game/player/UserData.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"
#include "game/tables/PlayerTables.h"

namespace game {
namespace {

/// A bag or chest: the goods that open one, and the tasks that count it.
struct Container {
  ItemKey item;
  UserDataKey stock;
  ConsumeWay way;
  std::optional<std::pair<DayTaskKey, NewbieTaskKey>> tasks = {};
};

constexpr Container kNormalBag{ItemKey::A1004, UserDataKey::NormalCardBag, ConsumeWay::ShopCardBag1};
constexpr Container kSuperiorBag{ItemKey::A1007, UserDataKey::SuperiorCardBag, ConsumeWay::ShopCardBag2,
                                 std::pair(DayTaskKey::A9, NewbieTaskKey::T15)};
constexpr Container kGoldBox{ItemKey::A1006, UserDataKey::GoldBox, ConsumeWay::ShopEquipBox1};
constexpr Container kVioletBox{ItemKey::A1003, UserDataKey::VioletBox, ConsumeWay::ShopEquipBox2,
                               std::pair(DayTaskKey::A10, NewbieTaskKey::T16)};

/// What another draw of one kind takes.
struct Offer {
  Container container;
  /// 0 for a draw that a video has paid, which has no repeat.
  int count = 1;
  /// In place of the container's own price.
  const char* price = nullptr;
};

const std::map<ChestTyep, Offer> kOffers = {
    {ChestTyep::CardBag1, {kNormalBag}},   {ChestTyep::CardBag2, {kSuperiorBag, 10, "550"}},
    {ChestTyep::CardBag3, {kSuperiorBag}}, {ChestTyep::CardBagAD, {kNormalBag, 0}},
    {ChestTyep::BuyEquip1, {kGoldBox}},    {ChestTyep::BuyEquip2, {kVioletBox, 10, "1100"}},
    {ChestTyep::BuyEquip3, {kVioletBox}},  {ChestTyep::BuyEquipAD, {kGoldBox, 0}}};

}  // namespace

void DrawWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(buyBtn, itemBtn, videoBtn, closeBtn, priceText, itemNumText, boxImg);
  BIND_HANDLERS(OnClickBuyBtn, OnClickItemBtn);
}

void DrawWindow::BeginDraw(ChestTyep kind) {
  curType = kind;
  for (const auto& button : {buyBtn, itemBtn, videoBtn, closeBtn}) button->SetActive(false);
  // For a kind without an offer the price text stays as it was; the later lookups with at() would
  // throw for it.
  if (!kOffers.contains(kind)) return;
  const Offer& offer = kOffers.at(kind);
  priceText->SetText(offer.price != nullptr ? offer.price : DataItem::Row(offer.container.item)[ItemType::Price]);
}

void DrawWindow::ShowResultButtons(bool offersRepeat) {
  const Offer& offer = kOffers.at(curType);
  const int stock = offer.count > 0 ? UserData::GetItemNum(offer.container.stock) : 0;
  const bool repeats = offersRepeat && offer.count > 0;
  boxImg->SetSprite("UISprite/" + DataItem::Row(offer.container.item)[ItemType::Icon]);
  itemNumText->SetText(Str(stock));
  closeBtn->SetActive(true);
  // At most one of the two buttons shows: for a ten-draw, a stock of 9 leads to the buy button and
  // 10 to the item button.
  itemBtn->SetActive(repeats && stock >= offer.count);
  buyBtn->SetActive(repeats && stock < offer.count);
}

void DrawWindow::OnClickBuyBtn() {
  buyBtn->SetActive(false);
  // The label is also the amount charged, so it has to stay a bare number, such as 550 for
  // CardBag2.
  const int price = ParseInt(priceText->GetText());
  if (!CheckDiamonds(price)) return;
  UserData::DelDiamond(price, kOffers.at(curType).container.way);
  if (LevelScene::Instance) LevelScene::Instance->RefreshUserDiamond();
  RepeatDraw();
}

void DrawWindow::OnClickItemBtn() {
  itemBtn->SetActive(false);
  const Offer& offer = kOffers.at(curType);
  // The stock is read again at the click, since it may have changed after the buttons were shown.
  if (offer.count == 0 || UserData::GetItemNum(offer.container.stock) < offer.count) return;
  UserData::DelItemNum(offer.container.stock, offer.count, offer.container.way);
  RepeatDraw();
}

void DrawWindow::RepeatDraw() {
  DrawAgain();
  // Both windows repeat with an unchanged curType, so this is still the offer just paid for. A
  // ten-draw adds 10 to its tasks.
  const Offer& offer = kOffers.at(curType);
  if (!offer.container.tasks) return;
  DayTaskManager::Instance().AddTaskProgress(offer.container.tasks->first, offer.count);
  NewbieActivityManager::Instance().AddTaskProgress(offer.container.tasks->second, offer.count);
}

void DrawWindow::CloseForVideo(const Saved<int>& videosLeft, ADType placement) {
  OnClickClose();
  // The window is closed by now, whether or not a video is left; the count is read here but not
  // lowered.
  if (videosLeft.Get() < 1) return UIManager::OpenTip("免费次数不足");
  ADManager::Instance().ShowRewardVideoAD(placement);
}

void DrawWindow::CountForMerge(int cards) {
  NewbieActivityManager::Instance().AddMergeActivityProgress(ActivityMergeKey::A1, cards);
}

}  // namespace game
