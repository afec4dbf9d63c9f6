/*
 * Shows one stock item at a time and leads on to the shop. InitItemInfo fills every field from the
 * key it is given, and the key is not kept, so the use button takes the same route for each item
 * that shows it.
 */
#include "game/heroes/equipment/ItemInfoWindow.h"

#include "game/lobby/LevelScene.h"
#include "game/player/UserData.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

struct Description {
  std::string name, text;
};

const std::map<UserDataKey, Description> kDescriptions = {
    {UserDataKey::NormalCardBag, {"武将卡包", "可在商城武将卡包使用，筹齐10个可进行1次10连抽"}},
    {UserDataKey::SuperiorCardBag, {"高级卡包", "可在商城开启获得武将碎片，十连必得传说武将"}},
    {UserDataKey::VioletBox, {"装备宝箱", "可在商城装备宝箱使用，筹齐10个可进行1次10连抽"}},
    {UserDataKey::GoldBox, {"黄金宝箱", "可在商城开启，获得普通或史诗装备"}},
    {UserDataKey::DoubleCoins, {"双倍金币卡", "每次对战可以获得双倍奖励，对战结束自动使用"}}};

const Vec2 kShopDraws{0, 0.75F};
constexpr float kScrollTime = 1;

}  // namespace

REGISTER_WINDOW(ItemInfoWindow);

void ItemInfoWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(itemIcon, itemNum, itemName, infoText, useBtn);
  BIND_HANDLERS(OnClickUseBtn);
}

// A key without an entry in kDescriptions still gets its icon and count, but a blank name and
// text. Double coins have no use button, since that card is used up by itself when a battle ends.
void ItemInfoWindow::InitItemInfo(UserDataKey type) {
  const Description description = kDescriptions.contains(type) ? kDescriptions.at(type) : Description{};
  useBtn->SetActive(type != UserDataKey::DoubleCoins);
  GameEntry::SetItemIcon(ValueOf(type), itemIcon);
  itemNum->SetText(Str(UserData::GetItemNum(type)));
  itemName->SetText(description.name);
  infoText->SetText(description.text);
}

void ItemInfoWindow::OnClickUseBtn() {
  OnClickClose();
  UIManager::CloseAllUI();
  // The page is changed before the scroll, so that the scroll runs with the shop page already
  // chosen.
  LevelScene::Instance->ChangePage(LevelScene::kShopPage);
  LevelScene::Instance->ScrollToPos(kShopDraws, kScrollTime);
}

}  // namespace game
