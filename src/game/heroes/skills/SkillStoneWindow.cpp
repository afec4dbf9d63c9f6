/*
 * Sells skill stones for diamonds, or makes one from four of the tier below, in two windows that
 * share Buy and Exchange. Both helpers check the balance, spend, add one stone and return whether
 * that happened. The window for a single stone then counts down the shortage and notifies its
 * opener, while the shop redraws the counts of all tiers. The order of kSkillStones defines the
 * tiers, and a stone's source is the entry before it.
 */
#include "game/heroes/skills/SkillStoneWindow.h"

#include "game/lobby/LevelScene.h"
#include "game/player/UserData.h"
#include "game/player/rewards/RewardItem.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"
#include "game/shop/page/ShopBuyGemWindow.h"

namespace game {
namespace {

/// The stones of the tier below that make one.
constexpr int kExchangeRate = 4;

const std::string& StoneName(ItemKey stone) { return DataItem::Row(stone)[ItemType::Name]; }
int PriceOf(ItemKey stone) { return DataItem::Row(stone).Int(ItemType::Price); }
// A1010 is at index 0 and has nothing to be made from; A1011 at index 1 is made from A1010.
bool HasSource(ItemKey stone) { return kSkillStones.IndexOf(stone) > 0; }
// Call it only when HasSource holds, because the lowest tier would give index -1.
ItemKey SourceOf(ItemKey stone) { return kSkillStones[kSkillStones.IndexOf(stone) - 1]; }
// Shows the stock against the cost of one exchange: 7 stones of the tier below read "7/4".
std::string ExchangeProgress(ItemKey stone) { return Str(UserData::GetItemNum(SourceOf(stone)), "/", kExchangeRate); }

void Gain(ItemKey stone, OutputWay way) {
  UserData::AddItemNum(stone, 1, way);
  UIManager::OpenTip("获得" + StoneName(stone) + "x1");
}

bool Buy(ItemKey stone, ConsumeWay spend, OutputWay gain) {
  // Stops before anything is spent; this is the only way that Buy returns false.
  if (!CheckDiamonds(PriceOf(stone))) return false;
  UserData::DelDiamond(PriceOf(stone), spend);
  Gain(stone, gain);
  return true;
}

// Looks up the source without testing HasSource, so the stone must be above the lowest tier.
bool Exchange(ItemKey stone, ConsumeWay spend, OutputWay gain) {
  const ItemKey source = SourceOf(stone);
  if (UserData::GetItemNum(source) < kExchangeRate) {
    UIManager::OpenTip(StoneName(source) + "不足");
    return false;
  }
  UserData::DelItemNum(source, kExchangeRate, spend);
  Gain(stone, gain);
  return true;
}

void ShowStone(RewardItem& cell, ItemKey stone, int count = 0) {
  cell.InitReward(RewardType::Item, Str(stone), Str(count));
}

}  // namespace

REGISTER_WINDOW(SkillStoneWindow);
REGISTER_WINDOW(SkillStoneShopWindow);

void SkillStoneWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(ItemName, ItemIcon, ItemBg, numText, priceText, needText, needicon, exchangePanel);
  BIND_HANDLERS(OnClickBuyBtn, OnClickDuihuanBtn, OnClickGoBtn);
}

void SkillStoneWindow::InitView(ItemKey item, int missing) {
  itemId = item;
  needNum = missing;
  const auto row = DataItem::Row(item);
  for (const auto& name : ItemName) name->SetText(row[ItemType::Name]);
  for (const auto& icon : ItemIcon) icon->SetSprite(GameEntry::getItemIcon(ValueOf(item)));
  for (const auto& frame : ItemBg) frame->SetSprite(GameEntry::GetQualityBg(row[ItemType::Quality]));
  priceText->SetText(row[ItemType::Price]);
  // Gains can take the shortage to 0 or below, and the text then says that the upgrade is
  // possible.
  needText->SetText(missing < 1 ? "当前可升级" : Str("离升级还差", missing, "个"));
  exchangePanel->SetActive(HasSource(item));
  // The lowest tier has no source to look up, and its exchange panel is hidden, so the labels
  // inside can keep their old content.
  if (!HasSource(item)) return;
  numText->SetText(ExchangeProgress(item));
  needicon->SetSprite(GameEntry::getItemIcon(ValueOf(SourceOf(item))));
}

void SkillStoneWindow::OnClickBuyBtn() {
  if (Buy(itemId, ConsumeWay::Default, OutputWay::Default)) CountGain();
}

void SkillStoneWindow::OnClickDuihuanBtn() {
  if (HasSource(itemId) && Exchange(itemId, ConsumeWay::Default, OutputWay::Default)) CountGain();
}

void SkillStoneWindow::CountGain() {
  // Redraws with one stone fewer missing, which also updates the exchange progress. From 2
  // missing, the first gain shows 1 and the second shows that the upgrade is possible.
  InitView(itemId, needNum - 1);
  // Runs after the stone is in the records, so the opener reads the new count. It is empty unless
  // an opener has set it.
  if (callback) callback();
}

void SkillStoneWindow::OnClickGoBtn() {
  UIManager::CloseAllUI();
  LevelScene::Instance->ChangePage(LevelScene::kActivityPage);
}

void SkillStoneShopWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(topItem, middleItem, itemNum, priceText, bottomItem, duihuanText);
  BIND_HANDLERS(OnClickBuyBtn, OnClickDuihuanBtn);
}

void SkillStoneShopWindow::OnOpen() {
  for (int tier = 0; tier < kSkillStones.Count(); ++tier) {
    const ItemKey stone = kSkillStones[tier];
    ShowStone(*topItem[tier], stone);
    ShowStone(*middleItem[tier], stone);
    priceText[tier]->SetText(DataItem::Row(stone)[ItemType::Price]);
    // The exchange cells skip the lowest tier, so tier 1 goes to cell 0 and tier 2 to cell 1.
    if (HasSource(stone)) ShowStone(*bottomItem[tier - 1], stone);
  }
  RefreshItemNum();
}

void SkillStoneShopWindow::RefreshItemNum() {
  // An exchange changes the counts of two tiers, and a gain also moves the progress of the tier
  // above, so all tiers are redrawn.
  for (int tier = 0; tier < kSkillStones.Count(); ++tier) {
    const ItemKey stone = kSkillStones[tier];
    itemNum[tier]->SetText(Str("x", UserData::GetItemNum(stone)));
    if (HasSource(stone)) duihuanText[tier - 1]->SetText(ExchangeProgress(stone));
  }
}

void SkillStoneShopWindow::OnClickBuyBtn(int tier) {
  const ItemKey stone = kSkillStones[tier];
  if (Buy(stone, ConsumeWay::SkillStone1, OutputWay::SkillStone1)) return RefreshItemNum();
  // Reached only when the diamonds fall short, so the gem window opens with the price of this
  // stone.
  UIManager::OpenOrGet<ShopBuyGemWindow>()->InitUI(PriceOf(stone));
}

void SkillStoneShopWindow::OnClickDuihuanBtn(int tier) {
  // The tier counts from the lowest stone, not from the first exchange cell, so 1 is the first
  // that has a source.
  const ItemKey stone = kSkillStones[tier];
  if (!Exchange(stone, ConsumeWay::SkillStone2, OutputWay::SkillStone2)) return;
  ShowStone(*topItem[tier], stone, UserData::GetItemNum(stone));
  RefreshItemNum();
}

}  // namespace game
