/*
 * Lets the player pick the hero for a merge gift and pay for the chosen pack. OnOpen lists the
 * heroes and clears the choice, InitView sets the pack with its price and amounts, and OnClickItem
 * brings up the real buy button. A caller has to use InitView to fill in the prices, as OnOpen
 * leaves them alone.
 */
#include "game/shop/gifts/MergeOptionalWindow.h"

#include "game/heroes/followers/SoldierMgr.h"
#include "game/player/NumberHelper.h"
#include "game/player/records/SharedRecords.h"
#include "game/shell/GameEntry.h"
#include "game/shell/widgets/ClaimRow.h"
#include "game/shop/Products.h"
#include "game/tables/HeroTables.h"

namespace game {
namespace {

constexpr int kOfferedQuality = 3;

// Drops the heroes whose table quality differs from kOfferedQuality. The rest keep their order,
// and their positions become the slot numbers.
List<CharacterProfession> OfferedHeroes() {
  List<CharacterProfession> heroes = Professions(kFirstHero, ValueOf(CharacterProfession::ZhouYu));
  std::erase_if(heroes, [](CharacterProfession hero) {
    return NumberHelper::ToInteger(DataHeroConfig::Row(ValueOf(hero))[HeroConfigType::Quality]) != kOfferedQuality;
  });
  return heroes;
}

ShopItemKey MergeGift(int pack) { return ProductAfter(ShopItemKey::BuyMergeGift1, pack); }

}  // namespace

REGISTER_WINDOW(MergeOptionalWindow);

void MergeOptionalWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(buyBtn, greyBtn, buyBtnText, greyBtnText, gemText, slots, select, heroIcon, heroName, heroNum);
  BIND_HANDLERS(OnClickItem, OnClickBuyBtn);
}

void MergeOptionalWindow::OnOpen() {
  heroList = OfferedHeroes();
  for (int slot = 0; slot < slots.Count(); ++slot) {
    slots[slot]->SetActive(slot < heroList.Count());
    // A spare slot has no hero to read, so it is hidden and skipped.
    if (slot >= heroList.Count()) continue;
    heroIcon[slot]->SetSprite(GameEntry::GetDebrisIcon(heroList[slot]));
    heroName[slot]->SetText(SoldierMgr::GetName(heroList[slot]));
    select[slot]->SetActive(false);
  }
  // Each opening starts with no hero marked, and the grey button stands in until one is clicked.
  greyBtn->SetActive(true);
  buyBtn->SetActive(false);
}

void MergeOptionalWindow::InitView(int index) {
  pack = index;
  const auto row = DataShopItem::Row(MergeGift(pack));
  // Both buttons carry the price, so swapping them leaves the text unchanged.
  for (const auto& price : {buyBtnText, greyBtnText}) price->SetText(PriceTextOf(MergeGift(pack)));
  for (const auto& count : heroNum) count->SetText("x" + row[ShopItemType::ExtraNum]);
  gemText->SetText("x" + row[ShopItemType::GemNum]);
}

void MergeOptionalWindow::OnClickItem(int index) {
  ShowOnly(select, index);
  greyBtn->SetActive(false);
  buyBtn->SetActive(true);
  selectHero = heroList[index];
}

void MergeOptionalWindow::OnClickBuyBtn() {
  Checkout(MergeGift(pack));
  saved::MergeGiftHero().Set(ValueOf(selectHero));
}

}  // namespace game
