#include "game/shop/page/EarnShowWindow.h"
#include "game/shop/page/ShopItemTipsWindow.h"

namespace game {
namespace {

constexpr int kNormalBag = 1, kSuperiorBag = 2, kOddsRows = 2;
constexpr int kEpicColor = 2, kLegendaryColor = 3, kRareColor = 4;
constexpr float kShortageSeconds = 0.8F;

}  // namespace

REGISTER_WINDOW(ShopItemTipsWindow);
REGISTER_WINDOW(EarnShowWindow);

void ShopItemTipsWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(itemObj, names, probs);
}

void ShopItemTipsWindow::InitUI(int type) {
  for (int row = kOddsRows; row < itemObj.Count(); ++row) itemObj[row]->SetActive(false);
  if (type == kNormalBag) {
    SetUIText(0, "稀有英雄", kRareColor, "70%");
    SetUIText(1, "史诗英雄", kEpicColor, "30%");
  } else if (type == kSuperiorBag) {
    SetUIText(0, "史诗英雄", kEpicColor, "60%");
    SetUIText(1, "传说英雄", kLegendaryColor, "40%");
  }
}

void ShopItemTipsWindow::SetUIText(int index, const std::string& name, int colorType, const std::string& prob) {
  static const List<std::string> colors{"#ffffff", "#04f904", "#f003f5", "#f8a407", "#12b5f2"};
  itemObj[index]->SetActive(true);
  names[index]->SetText(name);
  probs[index]->SetText(prob);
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
  if (index >= 1 && index <= pictures.Count()) picimg->SetSprite("Art/Shop/" + pictures[index - 1]);
  numtxt->SetText(Str(num));
}

Routine EarnShowWindow::ShowNotEnoughCoin() {
  notEnoughCoin->SetActive(true);
  diamondPanel->SetActive(false);
  co_await Seconds(kShortageSeconds);
  OkBtn();
}

}  // namespace game
