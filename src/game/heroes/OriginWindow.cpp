/*
 * Sells a card bag and single fragments of one hero for diamonds, and leads to the shop. InitChest
 * stores the hero, picks the bag by quality and fills in both offers; the two buying handlers
 * later read their price back from the button text and check the diamonds before taking them. The
 * shop handlers close windows first, then turn LevelScene to the shop page and scroll.
 */
#include "game/heroes/OriginWindow.h"

#include "game/heroes/followers/SoldierMgr.h"
#include "game/heroes/roster/LevelSceneHeroWindow.h"
#include "game/heroes/roster/Roster.h"
#include "game/lobby/LevelScene.h"
#include "game/player/UserData.h"
#include "game/player/rewards/RewardManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"

namespace game {
namespace {

// Positions in the parallel lists boxPanel, icon, titleText, infoText and buyText.
constexpr int kBag = 0, kFragment = 1;
constexpr int kLegend = 3;
// Places on the shop page, and the seconds of the way there.
constexpr float kCardBagsAt = 0.75F, kToCardBags = 1, kGrowthGiftsAt = 1, kToGrowthGifts = 0.1F;

std::string MissingText(int missing) { return Str("离升级还需要", missing, "个碎片"); }

void GoToShop(float position, float seconds) {
  // LevelScene has to exist here, and the page is changed before it is scrolled.
  LevelScene::Instance->ChangePage(LevelScene::kShopPage);
  LevelScene::Instance->ScrollToPos({0, position}, seconds);
}

}  // namespace

REGISTER_WINDOW(OriginWindow);

void OriginWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(item1, item2, needText, boxPanel, titleText, infoText, buyText, icon);
  BIND_HANDLERS(OnClickBuyBtn, OnClickOpenChest, OnClickGotoShop, OnClickGotoShopGrow);
}

void OriginWindow::InitView(CharacterProfession hero) {
  item1->SetActive(hero != CharacterProfession::ZhaoYun);
  item2->SetActive(hero == CharacterProfession::ZhaoYun);
}

void OriginWindow::InitChest(CharacterProfession hero, int mode, int missing) {
  heroId = hero;
  needNum = missing;
  // Another mode leaves the panels as they are, though both offers are still filled in below.
  if (mode == kBagOnly || mode == kBagAndFragment) {
    boxPanel[kBag]->SetActive(true);
    boxPanel[kFragment]->SetActive(mode == kBagAndFragment);
  }
  if (mode == kBagAndFragment) needText->SetText(MissingText(missing));

  const int quality = Roster::QualityOf(hero);
  // Quality 3 gets the bag that can also hold legends; the choice is kept for OnClickOpenChest.
  itemId = quality == kLegend ? ItemKey::A1007 : ItemKey::A1004;
  const auto bag = DataItem::Row(itemId);
  ShowOffer(kBag, GameEntry::getItemIcon(ValueOf(itemId)), bag[ItemType::Name],
            quality == kLegend ? "稀有、史诗、传说" : "稀有、史诗", bag[ItemType::Price]);
  ShowOffer(kFragment, GameEntry::GetDebrisIcon(hero), SoldierMgr::GetName(hero) + "碎片",
            GameEntry::GetNameStage(quality), Roster::RowOf(hero)[HeroConfigType::Price]);
}

void OriginWindow::ShowOffer(int offer, Sprite picture, std::string title, const std::string& qualities,
                             std::string price) {
  icon[offer]->SetSprite(picture);
  titleText[offer]->SetText(std::move(title));
  infoText[offer]->SetText(qualities + "武将");
  // The buying handlers parse this text as the price, so it must stay a plain number.
  buyText[offer]->SetText(std::move(price));
}

void OriginWindow::OnClickBuyBtn() {
  const int price = ParseInt(buyText[kFragment]->GetText());
  if (!CheckDiamondsOrOffer(price)) return;
  UserData::DelDiamond(price, ConsumeWay::HeroOrigin);
  UserData::AddHeroDebris(heroId, 1, OutputWay::HeroOrigin);
  UIManager::OpenTip("获得" + titleText[kFragment]->GetText() + " x1");
  // From 2 it drops to 1 and the text counts on; from 1 it drops to 0 and the text says that the
  // hero can be upgraded. The window stays open for further purchases.
  --needNum;
  needText->SetText(needNum < 1 ? "当前武将可升级" : MissingText(needNum));
}

void OriginWindow::OnClickOpenChest() {
  const int price = ParseInt(buyText[kBag]->GetText());
  if (!CheckDiamondsOrOffer(price)) return;
  OnClickClose();
  // Each bag has its own chest type and spending reason: A1007 opens CardBag3 and is booked as
  // ShopCardBag2.
  if (itemId == ItemKey::A1007) {
    UserData::DelDiamond(price, ConsumeWay::ShopCardBag2);
    RewardManager::OpenBuyHeroWindow(ChestTyep::CardBag3, OutputWay::ShopCardBag2);
  } else if (itemId == ItemKey::A1004) {
    UserData::DelDiamond(price, ConsumeWay::ShopCardBag1);
    RewardManager::OpenBuyHeroWindow(ChestTyep::CardBag1, OutputWay::ShopCardBag1);
  }
}

void OriginWindow::OnClickGotoShop() {
  OnClickClose();
  // Just these two hero windows are closed, each if it is open, whereas OnClickGotoShopGrow closes
  // them all.
  if (UIManager::GetUI<LevelSceneHeroWindow>()) UIManager::CloseUIWindow<LevelSceneHeroWindow>();
  if (UIManager::GetUI<LevelSceneUnlockHeroWindow>()) UIManager::CloseUIWindow<LevelSceneUnlockHeroWindow>();
  GoToShop(kCardBagsAt, kToCardBags);
}

void OriginWindow::OnClickGotoShopGrow() {
  OnClickClose();
  UIManager::CloseAllUI();
  GoToShop(kGrowthGiftsAt, kToGrowthGifts);
}

}  // namespace game
