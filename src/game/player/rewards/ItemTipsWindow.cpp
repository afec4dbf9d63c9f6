/*
 * Fills a small tip with a reward's icon, description and owned count, places it near a point and
 * closes it again. InitTips looks up the content and restarts the clock, SetPosition places the
 * panel, and OnFrame counts the time that has passed.
 */
#include "game/player/rewards/ItemTipsWindow.h"

#include "engine/platform/Input.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/tables/EquipmentTables.h"
#include "game/tables/HeroTables.h"

namespace game {
namespace {

constexpr float kTipSeconds = 3;

struct Holding {
  int owned = 0;
  std::optional<std::string> description;
};

// The tables take the full id, but the equipment and hero counts need its number: "A12" becomes
// 12. Any other kind gives a count of 0 and no description, in which case the tip leaves its
// description text alone.
Holding HoldingOf(RewardType type, const std::string& id) {
  const auto number = [&id] { return ParseInt(Replace(id, "A", "")); };
  switch (type) {
    case RewardType::Item: return {UserData::GetItemNum(id), DataItem::Row(id)[ItemType::Info]};
    case RewardType::Equip:
      return {EquipData::Instance().GetEquipDataByKey(number(), "num"),
              Replace(DataConfigEquip::Row(id)[ConfigEquipType::Info], "#%", "")};
    case RewardType::Hero:
      return {UserData::GetHeroDebris(ProfessionOf(number())), DataHeroConfig::Row(id)[HeroConfigType::Info]};
  }
  return {};
}

}  // namespace

REGISTER_WINDOW(ItemTipsWindow);

void ItemTipsWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(bg, numText, infoText, rewardItem);
}

void ItemTipsWindow::OnFrame() {
  // A very quick tap goes down in the frame in which it opens the tip.
  const bool isDismissed = showTime > 0 && Input::PointerWentDown();
  showTime += Time::Delta();
  if (showTime < kTipSeconds && !isDismissed) return;
  showTime = 0;
  OnClickClose();
}

void ItemTipsWindow::InitTips(RewardType type, const std::string& id) {
  const Holding holding = HoldingOf(type, id);
  if (holding.description) infoText->SetText("描述：" + *holding.description);
  rewardItem->InitReward(type, id, "0");
  numText->SetText(NumberHelper::ToStringScientific(static_cast<float>(holding.owned)));
  showTime = 0;
}

// Limits the panel sideways to 100 either way, then adjusts its height. A local z other than 0
// marks a finger and lowers it by 150 first. With a finger, y 0 becomes -150 and then -200, below
// the point; y -400 becomes -550, which is under -500, so it goes up by 300 to -250.
void ItemTipsWindow::SetPosition(Vec3 position) {
  constexpr float kMostSideways = 100, kClearOfFinger = 150, kLowest = -500, kAbove = 300, kBelow = -50;
  bg->SetPosition(position);
  const Vec3 local = bg->LocalPosition();
  const float y = local.y - (local.z != 0 ? kClearOfFinger : 0);
  bg->SetLocalPosition({Clamp(local.x, -kMostSideways, kMostSideways), y + (y < kLowest ? kAbove : kBelow), 0});
}

}  // namespace game
