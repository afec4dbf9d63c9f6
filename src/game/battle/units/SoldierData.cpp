/*
 * Looks up a unit's model, skin and team colour in fixed lists, and remembers which unlock notices
 * have been shown. The enum value or team index is the position in the list, and ItemOr swaps an
 * index outside the list for a known one. Paths come back as references into the lists, which live
 * until the program ends.
 */
#include "game/battle/units/SoldierData.h"

#include "game/player/records/RecordManager.h"

namespace game {
namespace {

// Ordered by the value of CharacterProfession, so an entry put in the middle shifts the models
// after it.
const List<std::string> kModelPaths = {
    "CharactersMode/Role/ZuiHan",     "CharactersMode/Role/DaMa",          "CharactersMode/Role/Chushi",
    "CharactersMode/Role/XiongHaiZi", "CharactersMode/Prefab/monster_1",   "CharactersMode/Car/CarSedan",
    "CharactersMode/Car/CarBaoChe",   "CharactersMode/Hero/diaochan",      "CharactersMode/Hero/zhaoyun",
    "CharactersMode/Hero/zhugeliang", "CharactersMode/Hero/caocao",        "CharactersMode/Hero/simayi",
    "CharactersMode/Hero/xiaoqiao",   "CharactersMode/Hero/guanyu",        "CharactersMode/Hero/zhouyu",
    "CharactersMode/Hero/godGuanyu",  "CharactersMode/Prefab/archer_1",    "CharactersMode/Hero/godLvBu",
    "CharactersMode/Hero/godZhaoyun", "CharactersMode/Hero/godZhugeliang",
};

const List<std::string> kSkinPaths = {
    "CharactersMode/VideoModel/Prefab/RubmanMaoBing", "CharactersMode/VideoModel/Prefab/GuoDongRen",
    "CharactersMode/VideoModel/Prefab/DiJia",         "CharactersMode/VideoModel/Prefab/Xiangchangren",
    "CharactersMode/VideoModel/Prefab/Jianjiaoji",
};

// Entry 0 is the grey of no team, and teams have 1 to 12; an index of 13 or -1 falls back to the
// grey.
const List<Color> kTeamColors = {
    Color::Bytes(181, 181, 181), Color::Bytes(234, 30, 30),   Color::Bytes(4, 85, 184),   Color::Bytes(36, 180, 27),
    Color::Bytes(239, 83, 160),  Color::Bytes(203, 192, 33),  Color::Bytes(46, 190, 230), Color::Bytes(123, 59, 11),
    Color::Bytes(152, 28, 210),  Color::Bytes(127, 130, 128), Color::Bytes(40, 183, 131), Color::Bytes(20, 121, 76),
    Color::Bytes(27, 27, 27),
};

template <class T>
const T& ItemOr(const List<T>& items, int index, int fallback) {
  // The fallback itself is not checked, so it must be a valid index.
  return items[items.HasIndex(index) ? index : fallback];
}

// Index 3 is saved under "OpenUnLockSoldier_3". Reading and writing share this key, and changing
// it would lose the notices already saved.
Saved<bool> UnlockNoticeShown(int index) { return {DataTableName::Hero, Str("OpenUnLockSoldier_", index)}; }

}  // namespace

const std::string& SoldierData::GetPath(CharacterProfession profession) {
  return ItemOr(kModelPaths, ValueOf(profession), ValueOf(CharacterProfession::End));
}

const std::string& SoldierData::GetSkinPath(ModelType skin) {
  return ItemOr(kSkinPaths, ValueOf(skin), ValueOf(ModelType::RubberMan));
}

Color SoldierData::GetTeamColor(int teamIndex) { return ItemOr(kTeamColors, teamIndex, 0); }

bool SoldierData::GetOpenUnLockSoldier(int index) { return UnlockNoticeShown(index).Get(); }

void SoldierData::SetOpenUnLockSoldier(int index) { UnlockNoticeShown(index).Set(true); }

}  // namespace game
