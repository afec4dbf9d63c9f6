/*
 * Fills two pop-up windows. ShopItemTipsWindow looks up a card bag's hero odds at the player's
 * level and writes one row for each quality, while EarnShowWindow holds a picture and a number and
 * can switch to a shortage notice. Both reach their nodes through Bind, so it has to run before
 * InitUI or Init.
 */
#include "game/shop/page/EarnShowWindow.h"
#include "game/shop/page/ShopItemTipsWindow.h"

#include "game/heroes/draws/DrawOdds.h"
#include "game/player/UserData.h"

namespace game {
namespace {

constexpr int kNormalBag = 1;

/// The caption and colour of each hero quality.
const std::map<int, std::pair<const char*, int>> kQualityRows{
    {1, {"稀有英雄", 4}}, {2, {"史诗英雄", 2}}, {3, {"传说英雄", 3}}};
constexpr float kShortageSeconds = 0.8F;

}  // namespace

REGISTER_WINDOW(ShopItemTipsWindow);
REGISTER_WINDOW(EarnShowWindow);

void ShopItemTipsWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(itemObj, names, probs);
}

// The odds shown are those that the bag really draws with at the player's level.
void ShopItemTipsWindow::InitUI(int type) {
  // The loop below switches on only the rows it fills, so rows from an earlier call would stay
  // visible without this.
  for (const Ref<Node>& row : itemObj) row->SetActive(false);
  const ChestTyep kind = type == kNormalBag ? ChestTyep::CardBag1 : ChestTyep::CardBag3;
  int index = 0;
  for (const auto& [quality, share] : CardBagOdds().QualityShares(kind, UserData::GetLevel())) {
    // The index moves on only when a row is filled, so a skipped quality leaves no gap.
    if (share <= 0 || !kQualityRows.contains(quality) || index >= itemObj.Count()) continue;
    const auto& [name, colour] = kQualityRows.at(quality);
    SetUIText(index++, name, colour, Str(share, "%"));
  }
}

void ShopItemTipsWindow::SetUIText(int index, const std::string& name, int colorType, const std::string& prob) {
  static const List<std::string> colors{"#ffffff", "#04f904", "#f003f5", "#f8a407", "#12b5f2"};
  itemObj[index]->SetActive(true);
  names[index]->SetText(name);
  probs[index]->SetText(prob);
  // A colour number outside the list leaves the name in the colour it had.
  if (colorType < 0 || colorType >= colors.Count()) return;
  Color color;
  ReadValue(colors[colorType], color);
  names[index]->SetColor(color);
}

void EarnShowWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(picimg, numtxt, diamondPanel, notEnoughCoin);
  BIND_HANDLERS(OkBtn);
}

void EarnShowWindow::Init(int index, int num) {
  static const List<std::string> pictures{"gold_1", "gold_3", "gold_5", "diamond_3"};
  diamondPanel->SetActive(true);
  notEnoughCoin->SetActive(false);
  // Pictures count from 1, so index 4 takes diamond_3. A number outside 1 to 4 keeps the present
  // picture.
  if (index >= 1 && index <= pictures.Count()) picimg->SetSprite("Art/Shop/" + pictures[index - 1]);
  numtxt->SetText(Str(num));
}

// Swaps the gain panel for the notice, then closes the window by itself after 0.8 seconds.
Routine EarnShowWindow::ShowNotEnoughCoin() {
  notEnoughCoin->SetActive(true);
  diamondPanel->SetActive(false);
  co_await Seconds(kShortageSeconds);
  OkBtn();
}

}  // namespace game
