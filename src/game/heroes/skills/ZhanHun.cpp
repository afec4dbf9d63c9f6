/*
 * Trades war souls for milestone rewards. RefreshItem walks the milestone table in order, skips
 * the claimed rows and lets ShowMilestone fill the slots; rewardKey then tells which slots can be
 * claimed, and LevelSceneManager gets the same values. A click stores its choice in
 * clickRewardKey, and AddReward, called at once or after a video, grants the reward, takes the
 * souls, saves the claim and redraws.
 */
#include "game/heroes/skills/ZhanHun.h"

#include "game/lobby/LevelSceneManager.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardManager.h"
#include "game/player/rewards/VideoRewardWindow.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/PlayerTables.h"

namespace game {
namespace {

/// The later ones take a video.
constexpr int kFreeMilestones = 3;

// A chest or a bag opens once, whatever the count.
void Grant(const std::string& item, const std::string& count) {
  // AddReward charges the price whichever branch runs, as none of them reports back.
  switch (ParseEnum<ItemKey>(item)) {
    case ItemKey::A1002:
      return UIManager::OpenOrGet<VideoRewardWindow>()->InitView(RewardType::Item, item, count,
                                                                 OutputWay::ZhanHunDouble);
    case ItemKey::A1003: return RewardManager::OpenBuyEquipWindow(ChestTyep::BuyEquip3);
    case ItemKey::A1004: return RewardManager::OpenBuyHeroWindow(ChestTyep::CardBag1, OutputWay::ZhanHun);
    case ItemKey::A1006: return RewardManager::OpenBuyEquipWindow(ChestTyep::BuyEquip1);
    case ItemKey::A1007: return RewardManager::OpenBuyHeroWindow(ChestTyep::CardBag3, OutputWay::ZhanHun);
    default: return UserData::AddItemByIdAndType(item, RewardType::Item, ParseInt(count), OutputWay::ZhanHun);
  }
}

}  // namespace

REGISTER_COMPONENT(ZhanHun);

void ZhanHun::Bind(Binder& bind) {
  BIND_FIELDS(item, iconGrey, iconNormal, infoText, numText, red);
  BIND_HANDLERS(OnClickReward);
}

void ZhanHun::RefreshItem() {
  for (const auto& each : item) each->SetActive(false);
  // ShowMilestone writes only the reached slots, so without this a stale entry would stay
  // claimable.
  rewardKey = {};
  int souls = UserData::GetItemNum(UserDataKey::ZhanHun);
  const auto claimed = Split(saved::ZhanHunStateList().Get(), ',');
  int slot = 0;
  for (const auto& row : DataZhanHun::Rows()) {
    if (claimed.Contains(row.Key())) continue;
    Logger::Info("----ZhanHun Key " + row.Key());
    ShowMilestone(slot, row.Position() + 1, souls);
    // Each slot shows what is left once the one before it is paid, so two full slots can be
    // claimed in either order. With prices of 10 and 20, 14 souls give a full first slot and
    // "4/20" in the second; 7 souls give "7/10" and leave the second hidden.
    souls -= row.Int(ZhanHunType::District);
    if (souls < 0 || ++slot == item.Count()) break;
  }
  LevelSceneManager::Instance().SetZhanHunData(rewardKey);
}

void ZhanHun::ShowMilestone(int slot, int milestone, int souls) {
  const auto row = DataZhanHun::Row(milestone);
  const int price = row.Int(ZhanHunType::District);
  const bool isReached = souls >= price;
  const Sprite icon = "UISprite/" + DataItem::Row(row[ZhanHunType::RewardId])[ItemType::Icon];
  item[slot]->SetActive(true);
  iconGrey[slot]->SetSprite(icon);
  iconNormal[slot]->SetSprite(icon);
  // With souls at 0 or more, a price of 0 counts as reached and never gets to the division.
  iconNormal[slot]->SetFill(isReached ? 1 : static_cast<float>(souls) / static_cast<float>(price));
  red[slot]->SetActive(isReached);
  infoText[slot]->SetActive(isReached);
  infoText[slot]->SetText(milestone > kFreeMilestones ? "广告领取" : "点击领取");
  numText[slot]->SetActive(!isReached);
  numText[slot]->SetText(Str(souls, "/", price));
  if (isReached) rewardKey.at(slot) = milestone;
}

void ZhanHun::OnClickReward(int slot) {
  const int milestone = rewardKey.at(slot);
  if (milestone == 0) return UIManager::OpenTip("战魂不足，每对战1次获得1个战魂");
  // Row keys must be "A" plus the position counted from 1: the claim is saved in this form, and
  // RefreshItem looks for row.Key() in that list.
  clickRewardKey = Str("A", milestone);
  if (milestone <= kFreeMilestones) return AddReward();
  ADManager::Instance().ShowRewardVideoAD(ADType::ADZhanHun, Weak([this](ADType watched) {
                                            if (watched == ADType::ADZhanHun) AddReward();
                                          }));
}

void ZhanHun::AddReward() {
  // The key is cleared after paying, so a second call for the same click pays nothing.
  if (clickRewardKey.empty()) return;
  const auto row = DataZhanHun::Row(clickRewardKey);
  const int price = row.Int(ZhanHunType::District);
  Grant(row[ZhanHunType::RewardId], row[ZhanHunType::RewardNum]);
  UserData::DelItemNum(UserDataKey::ZhanHun, price, ConsumeWay::ZhanHun);
  // The last milestone stays on offer.
  if (row.Position() + 1 < DataZhanHun::RowCount()) {
    saved::ZhanHunStateList().Set(Str(saved::ZhanHunStateList().Get(), clickRewardKey, ","));
  }
  RefreshItem();
  clickRewardKey.clear();
}

}  // namespace game
