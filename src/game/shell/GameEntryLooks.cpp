/*
 * Looks up the icons, names and colours that windows show for heroes, items and equipment. Some
 * come from rows of the data tables, others from the fixed maps and lists below, and sprite paths
 * are put together from a folder and a name or number. The Get methods return a sprite or text,
 * while the Set methods write straight to the widgets they are given. Keys missing from the fixed
 * maps get a fallback or leave the widget as it was.
 */
#include "game/player/UserData.h"
#include "game/shell/GameEntry.h"
#include "game/tables/EquipmentTables.h"
#include "game/tables/HeroTables.h"
#include "game/tables/PlayerTables.h"

namespace game {
namespace {

// Height divided by width, as the screen is held upright.
constexpr float kTallScreenRatio = 1.86F;
constexpr const char* kHeroIconFolder = "LevelScene/Hero/HeroIcon/";
constexpr const char* kHeroWindowFolder = "UI/HeroWindow/";

struct NameColors {
  Color text, outline;
};

// By quality: common, rare, epic, legendary, divine.
const List<NameColors> kItemNameColors{
    {Color::Bytes(255, 255, 255), Color::Bytes(0, 0, 0)},     {Color::Bytes(19, 191, 255), Color::Bytes(9, 84, 127)},
    {Color::Bytes(255, 53, 253), Color::Bytes(118, 11, 138)}, {Color::Bytes(255, 174, 0), Color::Bytes(144, 79, 21)},
    {Color::Bytes(255, 49, 19), Color::Bytes(90, 0, 0)},
};
// The position in the list is the quality, so the order matters and the valid range is 0 to 4.
const List<NameColors> kHeroNameColors{
    {Color::Bytes(255, 255, 255), Color::Bytes(0, 0, 0)},      {Color::Bytes(230, 244, 253), Color::Bytes(9, 84, 127)},
    {Color::Bytes(246, 207, 253), Color::Bytes(118, 11, 138)}, {Color::Bytes(253, 244, 225), Color::Bytes(144, 79, 21)},
    {Color::Bytes(253, 244, 225), Color::Bytes(162, 0, 0)},
};

using Names = std::map<int, std::string>;

// Holds fewer keys than kItemNames: 1, 2 and 13 have a name there but no icon here, so SetItemIcon
// leaves the image alone for them.
const Names kItemIcons{
    {8, "icon_kb_1"}, {9, "icon_kb_2"}, {10, "icon_chest_3"}, {11, "icon_chest_2"}, {12, "icon_sbjb"}};
const Names kItemNames{{1, "钻石"},        {2, "金币"},      {8, "普通卡包"},    {9, "高级卡包"},
                       {10, "紫耀石宝箱"}, {11, "黄金宝箱"}, {12, "双倍金币卡"}, {13, "战魂"}};
// Quality 0 is left out on purpose of the lookup: GetNameStage gives its fallback for it, as for
// any other unlisted number.
const Names kQualityNames{{1, "稀有"}, {2, "史诗"}, {3, "传说"}, {4, "神级"}};
const Names kSkinNames{{0, "橡皮人"}, {1, "果冻人"}, {2, "迪迦"}, {3, "香肠人"}, {4, "尖叫鸡"}};
/// By profession.
const Names kHeads{{0, "head_cmb"},    {1, "head_gjs"},    {2, "head_qb"},    {3, "head_fs"},     {4, "head_ss"},
                   {6, "fb_head_2"},   {7, "fb_head_3"},   {8, "fb_head_4"},  {9, "fb_head_5"},   {10, "fb_head_6"},
                   {11, "fb_head_7"},  {12, "fb_head_8"},  {13, "fb_head_9"}, {14, "fb_head_10"}, {15, "fb_head_12"},
                   {17, "fb_head_11"}, {18, "fb_head_13"}, {19, "fb_head_14"}};

// Uses find because the maps are constant and operator[] would have to insert a missing key.
std::string NameOr(const Names& names, int key, const char* fallback) {
  const auto found = names.find(key);
  return found != names.end() ? found->second : fallback;
}

/// Stars and duel panels come in five grades; anything else looks like the first.
int GradeOrFirst(int grade) { return grade >= 2 && grade <= 5 ? grade : 1; }

DataHeroConfig::RowType HeroRow(CharacterProfession hero) { return DataHeroConfig::Row(ValueOf(hero)); }

void SetNameColors(Text& text, const List<NameColors>& ladder, int quality) {
  // Keeps a quality such as -1 or 5 from reading outside the list; the text then keeps both its
  // colours.
  if (!ladder.HasIndex(quality)) return;
  text.SetColor(ladder[quality].text);
  text.outlineColor = ladder[quality].outline;
}

}  // namespace

// The inverse of ConvertProfession: one subtracts kFirstHero and the other adds it, so they must
// change together. Neither checks the range.
int GameEntry::ConvertHeroConfigKey(int profession) { return profession - kFirstHero; }
int GameEntry::ConvertProfession(int heroKey) { return heroKey + kFirstHero; }

Sprite GameEntry::GetHeroIcon(CharacterProfession hero) {
  // The card picture has its own column and folder; GetHeroWindowIcon reads another column and
  // looks in the hero window's folder.
  return kHeroIconFolder + HeroRow(hero)[HeroConfigType::CardIcon];
}

Sprite GameEntry::GetHeroWindowIcon(CharacterProfession hero) {
  return kHeroWindowFolder + HeroRow(hero)[HeroConfigType::Icon];
}

Sprite GameEntry::GetDebrisIcon(CharacterProfession hero) {
  return kHeroWindowFolder + HeroRow(hero)[HeroConfigType::DebrisIcon];
}

Sprite GameEntry::GetSoldierIcon(CharacterProfession profession) {
  // Professions without an entry, such as 5 and 16, share the head "fb_head_1".
  return "BattleHero/" + NameOr(kHeads, ValueOf(profession), "fb_head_1");
}

// The number goes into the name unchecked, so a sprite has to exist for each quality in use: 3
// asks for "hero_quality_3".
Sprite GameEntry::GetHeroQualityBg(int quality) { return Str(kHeroIconFolder, "hero_quality_", quality); }
Sprite GameEntry::GetHeroIconBg(int quality) { return Str(kHeroIconFolder, "hero_bg_", quality); }
Sprite GameEntry::GetQualityBg(const std::string& quality) { return "LevelScene/equip_quality_" + quality; }
Sprite GameEntry::GetBattleHeroBG(int stage) {
  // Stages count from 0 and the pictures from 1: stage 0 gives 1, stage 4 gives 5, and stage 5
  // falls back to 1. The saturating sum keeps the largest int from overflowing before the range
  // check.
  return Str("BattleHero/fb_hero_panle_", GradeOrFirst(SaturatingAdd(stage, 1)));
}
Sprite GameEntry::GetStar(int stars) { return Str("Star/herostar_", GradeOrFirst(stars)); }
// The same grade as GetStar with a suffix: 3 stars give "herostar_3_2", and 0 stars give
// "herostar_1_2".
Sprite GameEntry::GetStarBG(int stars) { return Str("Star/herostar_", GradeOrFirst(stars), "_2"); }

Sprite GameEntry::getItemIcon(int position) {
  // Reads the item table, whereas SetItemIcon uses the fixed map, so a changed icon may have to be
  // changed in both.
  return "UISprite/" + DataItem::Row(static_cast<ItemKey>(position))[ItemType::Icon];
}

void GameEntry::SetItemIcon(int itemKey, const Ref<Image>& image) {
  if (kItemIcons.contains(itemKey)) image->SetSprite("UISprite/" + kItemIcons.at(itemKey));
}

// Both images must exist, as neither is checked. The quality stays text, since it only becomes
// part of the sprite's name.
void GameEntry::SetEquipIconAndBg(const std::string& equipKey, const Ref<Image>& frame, const Ref<Image>& icon) {
  const auto row = DataConfigEquip::Row(equipKey);
  icon->SetSprite("Equip/" + row[ConfigEquipType::IconID]);
  frame->SetSprite(GetQualityBg(row[ConfigEquipType::Quality]));
}

void GameEntry::SetHeroIcon(CharacterProfession hero, const Ref<Image>& frame, const Ref<Image>& background,
                            const Ref<Image>& icon, const Ref<Text>& name, const Ref<Text>& level) {
  // Read once, so that frame, background and name colour agree on the quality.
  const int quality = HeroRow(hero).Int(HeroConfigType::Quality);
  if (icon) icon->SetSprite(GetHeroIcon(hero));
  if (frame) frame->SetSprite(GetHeroQualityBg(quality));
  if (background) background->SetSprite(GetHeroIconBg(quality));
  if (name) {
    name->SetText(HeroRow(hero)[HeroConfigType::Name]);
    SetHeroNameColor(name, quality);
  }
  // The level comes from the player's data and not from the hero's row.
  if (level) level->SetText(Str(UserData::GetSoldierLevel(hero), "级"));
}

// The text must not be null, as it is dereferenced before the quality is checked.
void GameEntry::SetItemNameColor(const Ref<Text>& text, int quality) { SetNameColors(*text, kItemNameColors, quality); }
void GameEntry::SetHeroNameColor(const Ref<Text>& text, int quality) { SetNameColors(*text, kHeroNameColors, quality); }

std::string GameEntry::GetItemName(int itemKey) { return NameOr(kItemNames, itemKey, "xxx"); }
std::string GameEntry::GetNameStage(int quality) { return NameOr(kQualityNames, quality, "普通"); }
std::string GameEntry::GetModelName(int skin) { return NameOr(kSkinNames, skin, ""); }

bool GameEntry::GetFullWindow() {
  const Vec2 screen = GetDevice().screenSize;
  // A screen of 1080 by 1920 has a ratio of about 1.78 and is not tall; 1080 by 2340 has about
  // 2.17 and is.
  return screen.y / screen.x > kTallScreenRatio;
}

}  // namespace game
