// The player's standing, and the strength of units.

#include "game/heroes/equipment/EquipData.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/tables/FollowerTables.h"
#include "game/tables/HeroTables.h"
#include "game/tables/MatchTables.h"

namespace game {
namespace {

constexpr int kLevelsPerTier = 10;
constexpr int kPointsPerPassLevel = 15;
constexpr float kHeroRecovery = 0.02F;
constexpr float kFollowerPower = 0.7F, kHeroPower = 1.4F;

/// A place on the star ladder, whose levels take five stars each up to level 60 and seven from there.
struct Standing {
  // At 300 stars no long level has begun: climbed is 299, which gives level 60, star 5. At 301,
  // levelsBefore is 60 and climbed is 0, giving level 61, star 1. At 308, climbed is 7, giving
  // level 62, star 1.
  explicit Standing(int stars) {
    constexpr int kShortLevels = 60, kShortLevelStars = 5, kLongLevelStars = 7;
    if (stars == UserData::kStored) stars = UserData::GetScore();
    const int levelsBefore = stars > kShortLevels * kShortLevelStars ? kShortLevels : 0;
    // Taking one off keeps a level's last star in that level. With no stars climbed is -1, and
    // since division and remainder cut towards zero, the result is level 1 with star 0.
    const int climbed = stars - levelsBefore * kShortLevelStars - 1;
    starsPerLevel = levelsBefore > 0 ? kLongLevelStars : kShortLevelStars;
    level = levelsBefore + climbed / starsPerLevel + 1;
    star = climbed % starsPerLevel + 1;
  }

  int starsPerLevel, level, star;
};

/// A unit's cell in a table that has a row for each level, and a column for each follower or each hero.
template <class Table>
const std::string& LevelCell(CharacterProfession profession, int level) {
  // Heroes are numbered from kFirstHero on, so that is taken off to start their own table at its
  // first unit. The 1 added skips the column before the units.
  const int column = ValueOf(profession) - (IsHero(profession) ? kFirstHero : 0) + 1;
  return Table::Instance().Cell(Table::Row(level).Position(), column);
}

// The ownership flag only chooses between the two hero tables; followers read the same table on
// either side.
template <class Followers, class OwnHeroes, class ComputerHeroes>
float Stat(CharacterProfession profession, int level, bool isMyHero) {
  if (!IsHero(profession)) return ParseFloat(LevelCell<Followers>(profession, level));
  return ParseFloat(isMyHero ? LevelCell<OwnHeroes>(profession, level) : LevelCell<ComputerHeroes>(profession, level));
}

// For values that don't depend on level. The row is the unit's plain number, for heroes too,
// unlike the shifted column in LevelCell.
float FixedStat(CharacterProfession profession, SoldiersConfigType followerColumn, HeroConfigType heroColumn) {
  const int row = ValueOf(profession);
  return IsHero(profession) ? DataHeroConfig::Row(row).Float(heroColumn)
                            : DataSoldiersConfig::Row(row).Float(followerColumn);
}

// The root of damage per unit of interval times life: attack 100, interval 4 and life 400 give
// 100. The interval must not be zero.
float Power(float attack, float interval, float life) { return std::sqrt(attack * life / interval); }

}  // namespace

// Clamped on reading, so a damaged or excessive saved value never leaves the ladder.
int UserData::GetScore() { return Clamp(saved::GameStar().Get(), 0, maxStar); }
// Starts from the clamped score and writes no less than 0. The upper limit is not applied here but
// at the next read.
void UserData::AddScore(int score) { saved::GameStar().Set(std::max(0, SaturatingAdd(GetScore(), score))); }
void UserData::DelScore(int score) { AddScore(-score); }
int UserData::GetLevel(int gameStar) { return Standing(gameStar).level; }
int UserData::GetNowStar(int gameStar) { return Standing(gameStar).star; }
// Levels 1 to 10 are stage 1 and level 11 opens stage 2. GetRealLevel gives the place within the
// stage, so level 10 is 10 and level 11 is 1 again.
int UserData::GetStage() { return (GetLevel() - 1) / kLevelsPerTier + 1; }
int UserData::GetStartNum() { return Standing(kStored).starsPerLevel; }
int UserData::GetRealLevel() { return (GetLevel() - 1) % kLevelsPerTier + 1; }
std::string UserData::GetRank() { return DataConfigLevelG::Row(GetLevel())[ConfigLevelGType::Rank]; }

int UserData::GetCurLevelProgress() { return GetItemNum(UserDataKey::CurLevelProgress); }
void UserData::SetCurLevelProgress(int num) { SetItemNum(UserDataKey::CurLevelProgress, num); }
void UserData::AddCurLevelProgress(int num) { SetCurLevelProgress(SaturatingAdd(GetCurLevelProgress(), num)); }
// Unlike the adding call, this one stops at 0.
void UserData::DelCurLevelProgress(int num) { SetCurLevelProgress(std::max(0, GetCurLevelProgress() - num)); }

void UserData::SetLevelName(const std::string& name) {
  RecordManager::SaveRecord(DataTableName::UserData, UserDataKey::LevelName, name);
}

int UserData::GetZhuhoulingScore() { return saved::PassScore().Get(); }
void UserData::AddZhuhoulingScore(int num) { saved::PassScore().Add(num); }

// Every 15 points make a level, up to the number of rows in the table: 47 points give level 3 if
// there are that many rows.
int UserData::GetZhuhoulingLevel() {
  return std::min(GetZhuhoulingScore() / kPointsPerPassLevel, DataZhuHouLing::RowCount());
}

// The rank counts from 0 and must be at most 11. Ranks 0 to 2 earn 5 points, 3 to 9 earn 3, and 10
// and 11 earn 1.
int UserData::GetZhuhoulingScoreByRank(int rank) {
  static const List<int> kPointsByPlace = {5, 5, 5, 3, 3, 3, 3, 3, 3, 3, 1, 1};
  return kPointsByPlace[rank];
}

int UserData::GetUserValue(const std::string& key, int defaultValue) {
  return RecordManager::GetIntRecord(DataTableName::UserData, key, defaultValue);
}

void UserData::SetUserValue(const std::string& key, int value) {
  RecordManager::SaveRecord(DataTableName::UserData, key, value);
}

// The tables have no row for a damaged value.
int UserData::GetSoldierLevel(CharacterProfession profession) {
  return Clamp(GetUserValue(NameOf(profession), 1), 1, IsHero(profession) ? maxHeroLevel : maxSoldierLevel);
}

void UserData::SetSoldierLevel(CharacterProfession profession, int level) { SetUserValue(NameOf(profession), level); }
int UserData::GetSoldierLowLevel() { return RecordManager::GetIntRecord("SoldierBox", "SoldierLowLevel", 1); }

// Adds to the clamped level, so a damaged saved value is replaced by a usable one plus num. A
// result above the maximum is cut when it is next read.
void UserData::AddSoldierLevel(CharacterProfession profession, int num) {
  SetSoldierLevel(profession, SaturatingAdd(GetSoldierLevel(profession), num));
}

float UserData::GetAttackSpeedByProfession(CharacterProfession profession, int /*level*/) {
  return FixedStat(profession, SoldiersConfigType::AttackSpeed, HeroConfigType::AttackSpeed);
}

float UserData::GetAttackRangByProfession(CharacterProfession profession, int /*level*/) {
  return FixedStat(profession, SoldiersConfigType::AttackRang, HeroConfigType::AttackRang);
}

float UserData::GetAttackByProfession(CharacterProfession profession, int level, bool isMyHero) {
  return Stat<DataSoldierAttack, DataHeroAttack, DataAI_Attack>(profession, level, isMyHero);
}

float UserData::GetLifeByProfession(CharacterProfession profession, int level, bool isMyHero) {
  return Stat<DataSoldierLife, DataHeroLife, DataAI_Life>(profession, level, isMyHero);
}

float UserData::GetRecoveryByProfession(CharacterProfession profession, int /*level*/) {
  return IsHero(profession) ? kHeroRecovery : 0;
}

// Damage and life double with each level, so level 4 has 8 times the table's values. Gold grows
// more slowly: a base of 100 at level 3 costs (0.9 + 0.3) * 100 * 3 = 360. Attack speed and range
// stay as in the table.
UserData::HeroInfo UserData::GetSoldierInfoByID(int index, int soldierLevel) {
  const auto row = DataHeroConfig::Row(index);
  const double growth = std::pow(2, soldierLevel - 1);
  const float gold = row.Float(HeroConfigType::Gold), level = static_cast<float>(soldierLevel);
  return {.Damage = static_cast<float>(growth * row.Float(HeroConfigType::Damage)),
          .Life = static_cast<float>(growth * row.Float(HeroConfigType::Life)),
          .AttackSpeed = row.Float(HeroConfigType::AttackSpeed),
          .AttackRang = row.Float(HeroConfigType::AttackRang),
          .Gold = soldierLevel <= 1 ? gold : (0.9F + 0.1F * level) * gold * level};
}

// A hero's price is computed from its base gold, while a follower's is read from the table row of
// its level.
double UserData::GetUpCoinByProfession(CharacterProfession profession, int level) {
  if (IsHero(profession)) return GetSoldierInfoByID(ValueOf(profession), level).Gold;
  return ParseDouble(LevelCell<DataSoldierLevel>(profession, level));
}

// True at each multiple of 10 up to level 50, and at each multiple of 5 above it, such as 55 and
// 60.
bool UserData::GetUnlockByProfession(CharacterProfession /*profession*/, int level) {
  return level % (level > 50 ? 5 : 10) == 0;
}

int UserData::GetUnlockTimeByProfession(CharacterProfession /*profession*/, int level) {
  // Rounds the level up to its band of ten, from 10 to 50: level 11 reads the entry for 20, and
  // level 73 the one for 50.
  const int band = Clamp(CeilToInt(level / 10.0), 1, 5) * 10;
  return ParseInt(DataGameData::Row("A")[Str("SoldierLevelTime_", band)]);
}

// The bare power, without the follower factor that GetCharacterFighting applies, so the two
// results are on different scales.
float UserData::GetSoldierFighting(CharacterProfession profession, int soldierlevel) {
  return Power(GetAttackByProfession(profession, soldierlevel, true),
               GetAttackSpeedByProfession(profession, soldierlevel),
               GetLifeByProfession(profession, soldierlevel, true));
}

float UserData::GetGeneralFighting(CharacterProfession hero, int herolevel, bool isMyHero) {
  const int level = herolevel == kStored ? GetSoldierLevel(hero) : herolevel;
  const auto bonus = isMyHero ? EquipData::Instance().GetHeroEquipAddProperty(hero) : EquipBonus{};
  return kHeroPower * Power(GetAttackByProfession(hero, level, isMyHero) * (1 + bonus.attack),
                            GetAttackSpeedByProfession(hero, level) + bonus.attackSpeed,
                            GetLifeByProfession(hero, level, isMyHero) * (1 + bonus.life));
}

float UserData::GetCharacterFighting(CharacterProfession profession, float attack, float interval, float life,
                                     float /*recovery*/) {
  return Power(attack, interval, life) * (IsHero(profession) ? kHeroPower : kFollowerPower);
}

// A weighted sum rather than a root: attack 20, interval 2, life 100 and recovery 0.02 give 0.25 *
// (100 + 100 + 20) = 55.
float UserData::GetFightingNum(float attack, float interval, float life, float recovery) {
  return 0.25F * (10 * attack / interval + life + 10 * recovery * life);
}

}  // namespace game
