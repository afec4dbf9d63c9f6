/*
 * Draws the duel's three opponents, stores them, and reads the player's line-up. The streaks
 * choose the stages, each stage shifts the duel level, and that level's row gives the range from
 * which a ready-made team is drawn. Teams are kept as JSON, one record each, and checked when read
 * back, so that the code using them may look up stages and levels without further tests. The
 * reward is not drawn with the team but follows from the followers' levels when asked for.
 */
#include "game/modes/duel/DuelTeams.h"

#include "game/player/UserData.h"
#include "game/player/records/RowReader.h"
#include "game/player/records/SharedRecords.h"
#include "game/tables/DataManage.h"
#include "game/tables/DuelTables.h"
#include "game/tables/FollowerTables.h"
#include "game/tables/HeroTables.h"

namespace game {
namespace {

/// What an opponent's stage decides.
struct Stage {
  /// Relative to the player's duel level.
  int lowestLevel, highestLevel;
  // A random factor between these two is applied to the summed power of the heroes.
  float leastShownPower, mostShownPower;
  int cups;
  // The reward is the price times the factor over the divisor: a price of 300 pays 600 for "A",
  // 300 for "B" and 200 for "C".
  float coinFactor, coinDivisor;
};

// The keys are the valid stages. Read rejects others, because the lookups with `at` throw on an
// unknown one.
const std::map<std::string, Stage> kStages{
    {"A", {2, 3, 0.95F, 1.2F, 8, 2, 1}},
    {"B", {-2, 1, 0.9F, 1.05F, 5, 1, 1}},
    {"C", {-4, -3, 0.7F, 1, 3, 2, 3}},
};

/// The table counts heroes from 1.
constexpr int kHeroNumberOffset = kFirstHero - 1;
constexpr int kLongStreak = 6, kShortStreak = 3, kUnbeatenStreak = 10;

saved::String StoredTeam(int index) { return {"BattleInfo", Str("team", index)}; }

float Roll() { return Random::Float(0, 1); }

List<std::string> DrawStages(int losses, int wins) {
  // Losses are tested first, so from three in a row the winning streak no longer counts and no "A"
  // is offered.
  if (losses >= kShortStreak) return {"B", "C", Roll() <= 0.5F ? "C" : "B"};
  if (losses > 0 || wins < kShortStreak) {
    const char* second = Roll() > 0.5F ? "A" : "C";
    const float roll = Roll();
    // One roll splits three ways: 30% "C", 30% "A" and 40% "B". It is drawn apart from the second
    // stage, so the same stage may come up twice.
    return {"B", second, roll <= 0.3F ? "C" : roll > 0.7F ? "A" : "B"};
  }
  if (wins < kLongStreak) return {"A", "B", Roll() > 0.5F ? "B" : "C"};
  if (wins < kUnbeatenStreak) return {"A", "B", Roll() <= 0.5F ? "B" : "A"};
  return {"A", "A", "A"};
}

List<BattleTeam> InitBattleTeam(const List<std::string>& stages, int level) {
  List<BattleTeam> teams;
  for (const std::string& name : stages) {
    const Stage& stage = kStages.at(name);
    BattleTeam& team = teams.emplace_back(name);
    // The upper bound is exclusive, hence the + 1. At level 10, "A" gives 12 or 13, "B" 8 to 11
    // and "C" 6 or 7; InitTeamId then brings the result into the table's range.
    team.levelId = SaturatingAdd(level, Random::Int(stage.lowestLevel, stage.highestLevel + 1));
    team.InitTeamId();
  }
  return teams;
}

/// The price of the next level of the first lowest follower that is open.
double GetCoin() {
  CharacterProfession lowest = CharacterProfession::ZuiHan;
  for (const CharacterProfession kind : AllFollowers()) {
    const bool isOpen =
        DataSoldiersConfig::Row(ValueOf(kind)).Int(SoldiersConfigType::UnLockLevel) <= UserData::GetLevel();
    // The strict comparison keeps the earlier follower on a tie. ZuiHan is the starting value and
    // is used if no open follower is lower.
    if (isOpen && UserData::GetSoldierLevel(kind) < UserData::GetSoldierLevel(lowest)) lowest = kind;
  }
  return UserData::GetUpCoinByProfession(lowest, UserData::GetSoldierLevel(lowest));
}

}  // namespace

BattleTeam::BattleTeam(std::string difficulty)
    : stage(std::move(difficulty)), name(DataManage::GetRandmoName()), levelId(1), teamId(1) {}

BattleTeam BattleTeam::Read(const RowReader& row) {
  BattleTeam team;
  team.stage = row.Text("stage");
  team.name = row.Text("name");
  team.levelId = row.Int("levelId");
  team.teamId = row.Int("teamId");
  team.heroId = row.Heroes("heroId");
  team.herolevel = row.Ints("herolevel");
  team.fighting = row.Number("fighting");
  team.cupNum = row.Int("cupNum");
  team.coinNum = row.Number("coinNum");

  const auto isLevel = [](int level) { return level >= 1 && level <= UserData::maxHeroLevel; };
  // An opponent has no empty slots, unlike the player's line-up.
  const bool hasHeroes = !team.heroId.empty() && !team.heroId.Contains(LineUp::kEmpty);
  // The counts must match, because the cards read a hero and its level by the same index.
  const bool hasLevels = team.herolevel.Count() == team.heroId.Count() && std::ranges::all_of(team.herolevel, isLevel);
  if (!kStages.contains(team.stage) || team.name.empty() || !hasHeroes || !hasLevels) Fail("That is no opponent");
  return team;
}

Json BattleTeam::ToJson() const {
  return Json::Object({{"stage", stage},
                       {"name", name},
                       {"levelId", levelId},
                       {"teamId", teamId},
                       {"heroId", heroId},
                       {"herolevel", herolevel},
                       {"fighting", fighting},
                       {"cupNum", cupNum},
                       {"coinNum", coinNum}});
}

void BattleTeam::InitTeamId() {
  // A level below 1 or past the last row uses the nearest row, so low players still get a "C"
  // opponent.
  levelId = Clamp(levelId, 1, DataBattleLevel::RowCount());
  const List<int> range = DataBattleLevel::Row(levelId).Ints(BattleLevelType::Difficulty);
  // Both ends of the row's range can be drawn.
  teamId = Random::Int(range[0], range[1] + 1);
  const auto row = DataBattleTeam::Row(teamId);
  const List<int> heroes = row.Ints(BattleTeamType::HeroID), levels = row.Ints(BattleTeamType::HeroLevel);
  for (int index = 0; index < heroes.Count(); ++index) AddHero(heroes[index] + kHeroNumberOffset, levels[index]);
  // Must come after the heroes are added, since it scales the power they have summed up.
  ApplyStage();
}

void BattleTeam::AddHero(int hero, int level) {
  heroId.push_back(hero);
  // The capped level is also the one the power is taken from, so the two agree.
  herolevel.push_back(std::min(level, UserData::maxHeroLevel));
  fighting += UserData::GetGeneralFighting(ProfessionOf(hero), herolevel.back(), false);
}

void BattleTeam::ApplyStage() {
  const Stage& rules = kStages.at(stage);
  cupNum = rules.cups;
  // Multiplies what is there, so it may run just once per team. For "A", a power of 1000 becomes
  // something from 950 to 1200.
  fighting *= Random::Float(rules.leastShownPower, rules.mostShownPower);
}

List<int> LineUp::Load() { return Parse(saved::MyTeamHero().Get()); }

List<int> LineUp::Parse(std::string_view text) {
  List<int> slots(kSlots, kEmpty);
  const auto stored = Json::TryParse(text);
  if (!stored || !stored->IsArray()) return slots;
  // Extra entries are ignored and missing ones leave their slots empty: two stored heroes fill
  // slots 0 and 1.
  for (int slot = 0; slot < std::min(stored->Count(), kSlots); ++slot) {
    const Json& hero = (*stored)[slot];
    // A hero without a row in the table leaves its own slot empty, and the others keep their
    // places.
    if (hero.IsNumber() && DataHeroConfig::HasRow("A" + hero.Dump())) slots[slot] = hero.AsInt();
  }
  return slots;
}

void LineUp::Save(const List<int>& slots) { saved::MyTeamHero().Set(Json(slots).Dump()); }

float LineUp::Power(const List<int>& slots) {
  float power = 0;
  for (const int hero : slots) {
    if (hero != kEmpty) power += UserData::GetGeneralFighting(ProfessionOf(hero));
  }
  return power;
}

List<BattleTeam> Opponents::ResetHero() {
  const int losses = saved::LosingStreak().Get();
  List<std::string> stages = DrawStages(losses, saved::WinningStreak().Get());
  // Letter order is also order of difficulty, so sorting puts "A" first.
  std::ranges::sort(stages);
  // From six losses on, the base drops by one level, on top of the easier stages: at duel level 10
  // a "B" then comes from levels 7 to 10.
  return InitBattleTeam(stages, SaturatingAdd(saved::DuelLevel().Get(), losses >= kLongStreak ? -1 : 0));
}

void Opponents::Save(const List<BattleTeam>& teams) {
  for (int index = 0; index < teams.Count(); ++index) StoredTeam(index).Set(teams[index].ToJson().Dump());
}

std::optional<BattleTeam> Opponents::Load(int index) { return RowReader::TryRead<BattleTeam>(StoredTeam(index).Get()); }

List<BattleTeam> Opponents::LoadAll() {
  List<BattleTeam> teams;
  for (int index = 0; index < kCount; ++index) {
    const auto team = Load(index);
    // One bad record drops all three, so callers see either a full offer or none.
    if (!team) return {};
    teams.push_back(*team);
  }
  return teams;
}

float Opponents::CoinReward(const BattleTeam& team) {
  const Stage& stage = kStages.at(team.stage);
  return static_cast<float>(GetCoin()) * stage.coinFactor / stage.coinDivisor;
}

}  // namespace game
