/*
 * Draws a reward in a cell and opens its description when it is tapped. LookOf turns kind and id
 * into a name, an icon and a quality; InitReward writes these into either the item half or the
 * hero half of the cell and remembers kind and id. SetInfoName and OnClickItem use that remembered
 * pair, so they belong after InitReward. FillRewards does the same for a whole list.
 */
#include "game/player/rewards/RewardItem.h"

#include "engine/platform/Input.h"
#include "game/heroes/followers/SoldierMgr.h"
#include "game/player/NumberHelper.h"
#include "game/player/rewards/ItemTipsWindow.h"
#include "game/shell/GameEntry.h"
#include "game/shell/LanguageManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/EquipmentTables.h"
#include "game/tables/HeroTables.h"
#include "game/tables/PlayerTables.h"

namespace game {
namespace {

/// The finger is in front of the canvas, which makes the tip keep clear of it.
const Vec3 kFingerDepth{0, 0, -1};

// What the item, equipment and hero tables have in common, so that InitReward needs no case for
// each table.
struct Look {
  std::string name;
  Sprite icon;
  int quality;
};

std::optional<Look> LookOf(RewardType type, const std::string& id) {
  if (type == RewardType::Item) {
    const auto row = DataItem::Row(id);
    return Look{row[ItemType::Name], "UISprite/" + row[ItemType::Icon], row.Int(ItemType::Quality)};
  }
  if (type == RewardType::Equip) {
    const auto row = DataConfigEquip::Row(id);
    return Look{LanguageManager::GetTxt("Equip_" + id), "Equip/" + row[ConfigEquipType::IconID],
                row.Int(ConfigEquipType::Quality)};
  }
  if (type != RewardType::Hero) return std::nullopt;
  const auto row = DataHeroConfig::Row(id);
  // The hero comes from the row's place in the table and not from its id, so the rows must stay in
  // the order of the professions, beginning with kFirstHero.
  const CharacterProfession hero = ProfessionOf(row.Position() + kFirstHero);
  return Look{SoldierMgr::GetName(hero), GameEntry::GetDebrisIcon(hero), row.Int(HeroConfigType::Quality)};
}

/// Diamonds are always counted exactly; other items are shortened.
std::string CountText(RewardType type, const std::string& id, const std::string& num) {
  // Only a shortened count is parsed as a number. Other counts are shown as the text they came as.
  const bool isShortened = type == RewardType::Item && id != NameOf(ItemKey::A1002);
  return "x" + (isShortened ? NumberHelper::ToStringScientific(ParseFloat(num)) : num);
}

}  // namespace

REGISTER_COMPONENT(RewardItem);
REGISTER_COMPONENT(RewardRow);

void RewardItem::Bind(Binder& bind) {
  BIND_FIELDS(Itemobj, Cardobj, itemBg, itemIcon, itemNum, heroBg, heroIcon, heroNum, infoName);
  BIND_OPTIONAL_FIELDS(itemName, heroName);
  BIND_PROPERTIES(exactCount);
  BIND_OPTIONAL_HANDLERS(OnClickItem);
}

void RewardItem::InitReward(RewardType type, const std::string& id, const std::string& num) {
  // Cells are reused, so both halves and the name are cleared first; otherwise an unknown kind
  // would go on showing the previous reward.
  Itemobj->SetActive(false);
  Cardobj->SetActive(false);
  infoName->SetText("");
  m_type = type;
  m_itemId = id;
  const std::optional<Look> look = LookOf(type, id);
  if (!look) return;

  const bool isHero = type == RewardType::Hero;
  (isHero ? heroIcon : itemIcon)->SetSprite(look->icon);
  (isHero ? heroBg : itemBg)->SetSprite(GameEntry::GetQualityBg(Str(look->quality)));
  (isHero ? heroNum : itemNum)->SetText(exactCount ? "x" + num : CountText(type, id, num));
  (isHero ? Cardobj : Itemobj)->SetActive(true);
  // Both name labels are optional fields, so a layout without one simply shows no name.
  if (const Ref<Text> name = isHero ? heroName : itemName) {
    name->SetText(look->name);
    GameEntry::SetItemNameColor(name, look->quality);
  }
}

void RewardItem::SetInfoName(const std::string& suffix) {
  // Looks the reward up again from the stored kind and id; when nothing is found the label stays
  // as it was.
  if (const std::optional<Look> look = LookOf(m_type, m_itemId)) infoName->SetText(look->name + suffix);
}

void RewardItem::OnClickItem() {
  if (m_itemId.empty()) return;
  const Ref<ItemTipsWindow> tip = UIManager::OpenOrGet<ItemTipsWindow>();
  tip->InitTips(m_type, m_itemId);
  // The canvas turns the pointer's screen position into a point of the world, which SetPosition
  // expects.
  tip->SetPosition(GetNode().GetInParent<Canvas>()->ScreenToWorld(Input::PointerPosition()) + kFingerDepth);
}

List<Ref<RewardItem>> FillRewards(AnyNode parent, const Prefab& cell, const RewardList& rewards) {
  RewardList shown = rewards;
  // Entries without an id go before the cells are counted, so no blank cells appear. The returned
  // list can thus be shorter than `rewards`: for the ids "A1", "" and "A2" it has two cells, and
  // index 1 is "A2".
  std::erase_if(shown, [](const RewardStruct& reward) { return reward.rewardId.empty(); });
  List<Ref<RewardItem>> cells;
  FillCells<RewardItem>(parent, cell, shown.Count(), [&](RewardItem& item, int index) {
    item.InitReward(shown[index]);
    cells.emplace_back(item);
  });
  return cells;
}

}  // namespace game
