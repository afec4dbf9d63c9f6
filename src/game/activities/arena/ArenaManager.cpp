/*
 * Keeps the state of the arena's season: the cups, the received board, the player's own row and
 * the battle counts. The own row is rebuilt from the player's data, checked and sent to the
 * server; a received list replaces the board and, where it holds the player's id, the own row too.
 * ResetArenaData clears the daily records and ends with RenewSeason, which clears the seasonal
 * ones only when the stored month differs from the current one.
 */
#include "game/activities/arena/ArenaManager.h"

#include "game/activities/ranks/BoardCache.h"
#include "game/modes/duel/DuelTeams.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/server/ServerData.h"
#include "game/shell/ApplicationManager.h"
#include "game/tables/ActivityTables.h"

namespace game {
namespace {

constexpr int kMostDiamonds = 1'000'000;
constexpr std::int64_t kMostCupsADay = 48, kMostCupsADuel = 8;
constexpr int kLevelsLostEachSeason = 15;

const BoardCache<ArenaPlayer> kCache{"ArenaRank"};

}  // namespace

ArenaPlayer ArenaPlayer::Read(const RowReader& row) {
  ArenaPlayer player{.id = row.Text("id"),
                     .rank = row.Int("rank"),
                     .name = row.Text("name"),
                     .level = row.PlayerLevel("level"),
                     .starNum = row.Int("starNum"),
                     .cupNum = row.Int("cupNum"),
                     .teamFighting = row.Number("teamFighting"),
                     .heroId = row.Heroes("heroId"),
                     .heroLevel = row.Ints("heroLevel")};
  // Both lists are cut or padded to the slots of a line-up, so three heroes gain two empty slots
  // and code that walks the slots can index either list.
  player.heroId.resize(LineUp::kSlots, LineUp::kEmpty);
  player.heroLevel.resize(LineUp::kSlots, 1);
  return player;
}

Json ArenaPlayer::ToJson() const {
  return Json::Object({{"id", id},
                       {"rank", rank},
                       {"name", name},
                       {"level", level},
                       {"starNum", starNum},
                       {"cupNum", cupNum},
                       {"teamFighting", teamFighting},
                       {"heroId", heroId},
                       {"heroLevel", heroLevel}});
}

// The rank keeps its value from the last received row, and SendServerData fills in the id.
void ArenaManager::RefreshMyRankInfo() {
  myRank.level = UserData::GetLevel();
  myRank.starNum = UserData::GetNowStar();
  myRank.name = UserData::GetUserName();
  myRank.cupNum = GetCupNum();
  myRank.heroId = LineUp::Load();
  for (int slot = 0; slot < LineUp::kSlots; ++slot) {
    const int hero = myRank.heroId[slot];
    // An empty slot has no profession to look up, so it takes level 1, the same value that Read
    // pads with.
    myRank.heroLevel[slot] = hero == LineUp::kEmpty ? 1 : UserData::GetSoldierLevel(ProfessionOf(hero));
  }
  myRank.teamFighting = LineUp::Power(myRank.heroId);
}

bool ArenaManager::CheckDataValidity() const {
  if (ApplicationManager::isDeveloping() || UserData::GetDiamond() > kMostDiamonds) return false;
  if (std::ranges::max(myRank.heroLevel) > UserData::maxHeroLevel) return false;
  const std::int64_t unused = SaturatingAdd(saved::FreeBattleCount().Get(), saved::GemBattleCount().Get());
  // On day 10, with 5 extra battles claimed and 2 unused, up to 48 * 10 + 8 * (5 - 2) = 504 cups
  // pass. The 64-bit constants keep the products from overflowing an int.
  return myRank.cupNum <=
         kMostCupsADay * UserData::GetDateTime().Day() + kMostCupsADuel * (chargeAddCount.Get() - unused);
}

void ArenaManager::SendServerData(const std::string& /*desc*/) {
  // This must run first, because both the check and the uploaded row read myRank.
  RefreshMyRankInfo();
  myRank.id = ServerData::Instance().openKey;
  if (!CheckDataValidity()) return;
  const std::string row = myRank.ToJson().Dump();
  ServerData::Instance().UpSeverArenaRankData(row);
  Logger::Info("-----desc " + row);
}

void ArenaManager::ReceiveRankData(const Json& rankList) {
  arenaRankList = kCache.Store(rankList);
  for (const ArenaPlayer& row : arenaRankList) {
    // The received row overwrites all of myRank, local figures included, until the next
    // RefreshMyRankInfo.
    if (row.id == ServerData::Instance().openKey) myRank = row;
  }
  // Set for an empty list as well, which is why ArenaWindow also looks at the row count before it
  // skips a request.
  isLoadRank.Set(true);
}

void ArenaManager::InitOldRankData() { arenaRankList = kCache.Load(); }

int ArenaManager::GetArenaScore() const { return SaturatingAdd(GetCupNum(), saved::ArenaBuyScore().Get()); }

// The division rounds down, so 23 points give level 2, and the level stops at the last reward row
// however high the score.
int ArenaManager::GetArenaLevel() const { return std::min(GetArenaScore() / kPointsPerLevel, LevelCount()); }

int ArenaManager::LevelCount() { return DataArenaReward::RowCount(); }

void ArenaManager::ResetArenaData() {
  saved::FreeBattleCount().Reset();
  saved::GemBattleCount().Reset();
  extraBattleCount.Reset();
  saved::TodayDuelCount().Reset();
  saved::FreeRandomTeam().Set(true);
  isLoadRank.Reset();
  chargeId.Reset();
  RenewSeason();
}

void ArenaManager::RenewSeason() {
  const int month = UserData::GetDateTime().Month();
  if (saved::ArenaRefreshMonth().Get() == month) return;
  RecordManager::SaveRecord("Arena", "RewardIdList", "");
  RecordManager::SaveRecord("Arena", "RewardUpIdList", "");
  saved::ArenaPassBought().Reset();
  saved::ArenaBuyScore().Reset();
  // Its declared default is LevelCount(), so after the reset no chest beyond the last level counts
  // as taken.
  lastGetRewardLv.Reset();
  RecordManager::SaveRecord("Arena", "isPlayLockAni", false);
  chargeAddCount.Reset();
  saved::ArenaRefreshMonth().Set(month);

  const saved::Int level = saved::DuelLevel();
  // The loss stops at the record's fallback: if that were 1, level 40 would become 25 and level 9
  // would become 1.
  level.Set(std::max(SaturatingAdd(level.Get(), -kLevelsLostEachSeason), level.fallback));
  cupNum.Reset();
  saved::LosingStreak().Reset();
  saved::WinningStreak().Reset();
  saved::IsRefreshTeam().Set(true);
}

}  // namespace game
