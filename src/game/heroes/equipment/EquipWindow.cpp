/*
 * Fills the backpack with cells for hero fragments, then stock items, then equipment, all under
 * one parent node. InitEquip throws the old cells away and builds them from the current counts,
 * both on opening and when equip::RefreshViews asks for it. A click on a stock item or a piece of
 * equipment opens its details, and a click on fragments does nothing.
 */
#include "game/heroes/equipment/EquipWindow.h"

#include "engine/audio/Audio.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/heroes/equipment/EquipInfoWindow.h"
#include "game/heroes/equipment/ItemInfoWindow.h"
#include "game/player/UserData.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/EquipmentTables.h"

namespace game {
namespace {

// Fragments of heroes numbered above this one get no cell.
constexpr int kLastListedHero = ValueOf(CharacterProfession::GGuanYu);
constexpr int kBestQuality = 3;
// The cells appear in this order.
constexpr UserDataKey kStockItems[] = {UserDataKey::NormalCardBag, UserDataKey::SuperiorCardBag, UserDataKey::VioletBox,
                                       UserDataKey::GoldBox, UserDataKey::DoubleCoins};

}  // namespace

/// A backpack cell of one hero's fragments, or of a stock item.
class DebrisItem final : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELDS(iconImg, heroBg, heroDi, heroName, itemImg, itemBg, numText);
    BIND_HANDLERS(OnClickItem);
  }

  void InitDebris(CharacterProfession hero) {
    // One prefab serves both kinds of cell, so each Init method switches its own half on and the
    // other off.
    heroDi->SetActive(true);
    itemBg->SetActive(false);
    numText->SetText(Str(UserData::GetHeroDebris(hero)));
    GameEntry::SetHeroIcon(hero, heroBg, heroDi, iconImg, heroName);
  }

  void InitItem(UserDataKey type, int count) {
    // Setting this is what makes the cell react to clicks.
    m_itemType = type;
    heroDi->SetActive(false);
    itemBg->SetActive(true);
    numText->SetText(Str(count));
    GameEntry::SetItemIcon(ValueOf(type), itemImg);
  }

  void OnClickItem() {
    // Fragment cells leave the type unset. InitDebris need not clear it, as InitEquip makes fresh
    // cells instead of reusing old ones.
    if (m_itemType) UIManager::OpenOrGet<ItemInfoWindow>()->InitItemInfo(*m_itemType);
  }

 private:
  Ref<Image> iconImg, heroBg, heroDi, itemImg;
  Ref<Node> itemBg;
  Ref<Text> heroName, numText;
  /// None for fragments.
  std::optional<UserDataKey> m_itemType;
};

/// A backpack cell of one piece of equipment, with its way to a stage-up.
class GeneralEquipItem final : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELDS(bg, icon, progressImage, progressText, wearState, red);
    BIND_PROPERTIES(progressSprite);
    BIND_HANDLERS(OnClickSkillInfo);
  }

  void Init(const EquipEntry& entry) {
    ID = entry.id;
    GameEntry::SetEquipIconAndBg(Str("A", ID), bg, icon);
    UseQualityToGetLevel(entry.num);
    wearState->SetActive(entry.state == 1);
  }

  void OnClickSkillInfo() {
    Audio::Play("button");
    // The window may fail to open, hence the test. The id is owned, as the cell was made from a
    // backpack entry.
    if (const auto window = UIManager::OpenUIWindow<EquipInfoWindow>()) window->InitEuiqpInfo(ID, false);
  }

 private:
  // Measures all copies against the number that a stage-up takes, unlike the bar in
  // EquipInfoWindow, which sets spare copies against the cost of a level. With 5 needed, 3 copies
  // fill the bar to 0.6 and read "3/5". At 5 copies the red mark lights up, while 6 copies of the
  // best quality read "Max" without it.
  void UseQualityToGetLevel(int copies) {
    const auto row = DataConfigEquip::Row(ID);
    const int needed = row.Int(ConfigEquipType::LevelUpEquip);
    const bool isMax = row.Int(ConfigEquipType::Quality) == kBestQuality && copies > needed;
    const bool isReady = !isMax && copies >= needed;
    red->SetActive(isReady);
    progressImage->SetSprite(progressSprite[isReady ? 1 : 0]);
    progressImage->SetFill(static_cast<float>(copies) / static_cast<float>(needed));
    progressText->SetText(isMax ? "Max" : Str(copies, "/", needed));
  }

  int ID = 0;
  Ref<Image> bg, icon, progressImage;
  Ref<Text> progressText;
  List<Sprite> progressSprite;
  Ref<Node> wearState, red;
};

REGISTER_COMPONENT(DebrisItem);
REGISTER_COMPONENT(GeneralEquipItem);
REGISTER_WINDOW(EquipWindow);
REGISTER_WINDOW(EquipmentWindow);

void EquipWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(EquipPrefab, DebrisPrefab, EquipPrefabParTra, noEquipObj);
}

void EquipWindow::OnOpen() {
  // Set before the cells are built; equip::RefreshViews reaches the window through it.
  Instance = this;
  InitEquip();
}

void EquipWindow::InitEquip() {
  EquipPrefabParTra->DestroyChildren();
  for (const CharacterProfession hero : Professions(kFirstHero, kLastListedHero)) {
    if (UserData::GetHeroDebris(hero) > 0) DebrisPrefab.Instantiate<DebrisItem>(EquipPrefabParTra)->InitDebris(hero);
  }
  for (const UserDataKey item : kStockItems) {
    const int count = UserData::GetItemNum(item);
    if (count > 0) DebrisPrefab.Instantiate<DebrisItem>(EquipPrefabParTra)->InitItem(item, count);
  }
  for (const EquipEntry& entry : EquipData::Instance().GetBackpackEquip()) {
    // A stage-up can leave an entry with 0 copies, which gets no cell.
    if (entry.num > 0) EquipPrefab.Instantiate<GeneralEquipItem>(EquipPrefabParTra)->Init(entry);
  }
  // Shown when none of the three loops made a cell, so fragments alone are enough to hide it.
  noEquipObj->SetActive(EquipPrefabParTra->ChildCount() == 0);
}

}  // namespace game
