/*
 * Turns the config tables into a follower's figures, prices, stages and skill texts, and holds no
 * state of its own. The stage methods all work on the rows that StagesOf picks for one follower.
 * Levels and stages count from 1, which the growth and price formulas rely on.
 */
#include "game/heroes/followers/SoldierMgr.h"

#include <cmath>

#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/shell/LanguageManager.h"

namespace game {
namespace {

const List<std::string> kNameKeys = {
    "Profession_Spearman", "Profession_Archer", "Profession_Cavalry", "Profession_Mage", "Profession_Kylin",
    "Hero_Dianwei",        "Hero_Lvbu",         "Hero_Diaochan",      "Hero_Zhaoyun",    "Hero_Zhugeliang",
    "Hero_CaoCao",         "Hero_SiMaYi",       "Hero_XiaoQiao",      "Hero_GuanYu",     "Hero_ZhouYu"};

constexpr int kSteadyGrowthLevel = 70;
constexpr float kEarlyGrowth = 1.04F;
constexpr int kGoldPerLevel = 20;
constexpr double kFirstPrice = 500;

constexpr int kSkillGrowthStart = 20;
constexpr int kLevelsPerSkillStep = 10;
constexpr int kMostSkillSteps = 8;

// Below level 70 the base grows by 4% a level, compounded, so level 1 gives the base itself. From
// 70 on a gentler formula takes over: level 69 gives about 14.4 times the base, and level 70 gives
// 0.42 * 70 * 0.5 = 14.7 times, so the two nearly meet. A change to either side can open a jump
// there.
float Grown(float base, int level) {
  const auto levels = static_cast<float>(level);
  if (level >= kSteadyGrowthLevel) return (0.35F + 0.001F * levels) * base * levels * 0.5F;
  return static_cast<float>(std::pow(static_cast<double>(kEarlyGrowth), level - 1) * base);
}

std::string Percent(float fraction) { return Str(fraction * 100, "%"); }

List<DataConfigStage::RowType> StagesOf(CharacterProfession follower) {
  auto rows = DataConfigStage::Rows();
  std::erase_if(rows,
                [follower](const auto& row) { return row.Int(ConfigStageType::Profession) != ValueOf(follower); });
  return rows;
}

}  // namespace

// An index outside the key list takes its name straight from the hero table.
std::string SoldierMgr::GetName(int index) {
  return kNameKeys.HasIndex(index) ? LanguageManager::GetTxt(kNameKeys[index])
                                   : DataHeroConfig::Row(index)[HeroConfigType::Name];
}

SoldierMgr::SoldierInfo SoldierMgr::GetSoldierInfoByID(int index, int soldierLevel) {
  using enum SoldiersConfigType;
  const auto row = DataSoldiersConfig::Row(index);
  // Damage and life grow with the level, while attack speed and range stay as the table has them.
  // Gold gains 20 for each level after the first, so level 5 adds 80.
  return {.Damage = Grown(row.Float(Damage), soldierLevel),
          .Life = Grown(row.Float(Life), soldierLevel),
          .AttackSpeed = row.Float(AttackSpeed),
          .AttackRang = row.Float(AttackRang),
          .Gold = row.Float(Gold) + static_cast<float>(kGoldPerLevel * (soldierLevel - 1))};
}

// The price doubles with each level, and keeps its two leading digits.
int SoldierMgr::GetBuySoldierGold(int level) {
  const int price = ToInt(kFirstPrice * std::pow(2.0, level - 1));
  // Level 9 costs 500 * 256 = 128000. The unit climbs to 10000, where 12 is left, and cutting the
  // remainder of 8000 gives 120000.
  int unit = 1;
  while (price / unit >= 100) unit *= 10;
  return price - price % unit;
}

bool SoldierMgr::IsUnlocked(CharacterProfession follower) {
  return UserData::GetLevel() >= DataSoldiersConfig::Row(ValueOf(follower)).Int(SoldiersConfigType::UnLockLevel);
}

// A stored 0 reads as stage 1. The record itself is not rewritten.
int SoldierMgr::GetStage(CharacterProfession follower) {
  return Clamp(saved::FollowerStage(follower).Get(), 1, GetLastStage(follower));
}

int SoldierMgr::GetLastStage(CharacterProfession follower) {
  // Starting at 1 keeps the bounds of the clamp in GetStage in order, even for a follower without
  // rows.
  int last = 1;
  for (const auto& row : StagesOf(follower)) last = std::max(last, row.Int(ConfigStageType::Stage));
  return last;
}

std::optional<DataConfigStage::RowType> SoldierMgr::FindStageRow(CharacterProfession follower, int stage) {
  for (const auto& row : StagesOf(follower)) {
    if (row.Int(ConfigStageType::Stage) == stage) return row;
  }
  return std::nullopt;
}

// For callers that cannot go on without the row; FindStageRow leaves a missing stage to the
// caller.
DataConfigStage::RowType SoldierMgr::GetStageRow(CharacterProfession follower, int stage) {
  if (const auto row = FindStageRow(follower, stage)) return *row;
  Fail(Str(follower, " has no stage ", stage));
}

std::string SoldierMgr::GetSkillText(CharacterProfession follower, int stage, int level) {
  const auto row = GetStageRow(follower, stage);
  const List<float> figures = row.Floats(ConfigStageType::Damage);
  if (figures.Count() > 1) {
    // The text is cut at its # marks and the two percentages are set between the pieces, so it
    // needs two marks.
    const auto pieces = row.Items(ConfigStageType::SkillInfo, '#');
    return Str(pieces[0], Percent(figures[0]), pieces[1], Percent(figures[1]), pieces[2]);
  }
  // Level 45 gives (45 - 20) / 10 = 2 steps. The first step comes at level 30, the eighth and last
  // at 100, and lower levels are held at 0.
  const int steps = Clamp((level - kSkillGrowthStart) / kLevelsPerSkillStep, 0, kMostSkillSteps);
  const float growth = DataSoldiersConfig::Row(ValueOf(follower)).Float(SoldiersConfigType::AddProperty);
  const float figure = figures[0] + growth * static_cast<float>(steps);
  // A figure below 1 is taken as a share, so 0.25 shows as 25%; from 1 up it is shown as it is.
  return Replace(row[ConfigStageType::SkillInfo], "#", figure < 1 ? Percent(figure) : Str(figure));
}

}  // namespace game
