/*
 * Keeps the downloaded leaderboards and builds the player's own row for upload. RequestRankData
 * decides between memory, the saved copy and the server; replies arrive in ReceiveRankData, which
 * saves them, stores them through SetBoard and redraws the windows. The local row, myRank, is put
 * together from UserData and the worn equipment before each upload. myRankInfo holds the player's
 * row as a board listed it, and is preferred over myRank where it exists.
 */
#include "game/activities/ranks/RankManager.h"

#include "game/activities/ranks/BoardCache.h"
#include "game/activities/ranks/RankWindows.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/server/ServerData.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

constexpr int kMostDiamonds = 1'000'000;
constexpr int kRefreshMinute = 5;

const saved::String kRefreshTime{"RankManager", "RefreshTime"};

bool IsMine(const RankPlayer& row) { return row.id == ServerData::Instance().openKey; }

void RedrawWindows() {
  if (const auto window = UIManager::GetUI<RankListWindow>()) window->RefreshView();
  if (const auto window = UIManager::GetUI<RankSoaringWindow>()) window->RefreshView();
}

}  // namespace

// The hero list must be filled before RefreshMyRankInfo, which ends by walking it in
// RefresMaxFighting.
void RankManager::Init() {
  for (const CharacterProfession hero : Professions(kFirstHero, kFirstHero + RankPlayer::kListedHeroes - 1)) {
    generalList.push_back(HeroNow(hero, UserData::GetGeneralFighting(hero)));
  }
  RefreshMyRankInfo();
}

RankManager::Hero RankManager::HeroNow(CharacterProfession hero, float power) {
  return {hero, UserData::GetSoldierLevel(hero), power, UserData::GetHeroUnlock(hero) > 0};
}

// A hero outside the listed range changes no entry, though the totals are still worked out again.
void RankManager::RefreshGeneralFighting(CharacterProfession hero, float power) {
  const auto entry = std::ranges::find(generalList, hero, &Hero::id);
  if (entry != generalList.end()) *entry = HeroNow(hero, power);
  RefresMaxFighting();
}

// Finds the strongest unlocked hero and the sum of levels. Locked heroes count as level 0, the
// first of two equals wins, and heroId stays as it was if no unlocked hero has power above 0.
// generalList and myRank.heroLevel share their indices, both starting at kFirstHero.
void RankManager::RefresMaxFighting() {
  double strongest = 0;
  for (int index = 0; index < generalList.Count(); ++index) {
    const Hero& hero = generalList[index];
    myRank.heroLevel[index] = hero.isUnlocked ? hero.level : 0;
    if (!hero.isUnlocked || hero.fighting <= strongest) continue;
    strongest = hero.fighting;
    myRank.heroId = ValueOf(hero.id);
  }
  myRank.heroTotalLevel = Sum(myRank.heroLevel);
}

void RankManager::RefreshMyRankInfo() {
  myRank.starNum = UserData::GetScore();
  myRank.name = UserData::GetUserName();
  myRank.isBuyZhl = saved::PassBought().Get() ? 1 : 0;
  RefreshMyGenerals();
  const auto worn = EquipData::Instance().GetHeroEquip(UserData::GetSelectHero());
  for (int slot = 0; slot < RankPlayer::kEquipSlots; ++slot) {
    // Worn pieces are keyed by slot from 1, while the row's lists count from 0.
    const auto piece = worn.find(slot + 1);
    myRank.equipId[slot] = piece == worn.end() ? RankPlayer::kNone : piece->second;
    if (piece != worn.end()) myRank.equipLevel[slot] = EquipData::Instance().GetEquipDataByKey(piece->second, "level");
  }
  // The saved title is a key such as "A6", and the row carries just the number, here 6.
  myRank.titleId = NumberHelper::ToInteger(Replace(saved::WornTitle().Get(), "A", ""));
  RefresMaxFighting();
}

// The uploaded power is the leader's plus that of each vice general: 1000 with vices of 200 and
// 300 gives 1500. Ids below 1 mean an empty slot and are stored as kNone.
void RankManager::RefreshMyGenerals() {
  const CharacterProfession leader = UserData::GetSelectHero();
  myRank.generalId = ValueOf(leader);
  myRank.generalLevel = UserData::GetSoldierLevel(leader);
  float power = UserData::GetGeneralFighting(leader);
  for (int slot = 0; slot < myRank.viceGeneralIds.Count(); ++slot) {
    const int vice = saved::ViceGeneral(leader, slot).Get();
    myRank.viceGeneralIds[slot] = vice >= 1 ? vice : RankPlayer::kNone;
    if (vice >= 1) power += UserData::GetGeneralFighting(ProfessionOf(vice));
  }
  myRank.generalFighting = power;
}

void RankManager::SendServerData(const std::string& desc) {
  RefreshMyRankInfo();
  myRank.id = ServerData::Instance().openKey;
  // The local row is already refreshed at this point, so a refusal stops just the upload.
  // Development builds and balances above kMostDiamonds are refused.
  if (!CheckDataValidity()) return;
  ServerData::Instance().UpSeverRankData(myRank.ToJson().Dump());
  Logger::Info("-----desc " + desc);
}

bool RankManager::CheckDataValidity() {
  return !ApplicationManager::isDeveloping() && UserData::GetDiamond() <= kMostDiamonds;
}

// Gives 15:05 throughout the hour from 14:00 to 14:59, and 16:05 from 15:00 on, so equal marks
// mean the same clock hour. Adding the hour before taking the date apart carries 23:30 over to
// 00:05 of the next day.
DateTime RankManager::RefreshMark() {
  const DateTime next = UserData::GetDateTime().AddSeconds(60 * 60);
  return {next.Year(), next.Month(), next.Day(), next.Hour(), kRefreshMinute};
}

void RankManager::RequestRankData() {
  const DateTime mark = RefreshMark();
  // A missing or unreadable time falls back to the default DateTime, which leads to a request.
  const DateTime stored = DateTime::TryParse(kRefreshTime.Get()).value_or(DateTime());
  if (stored > mark) return;
  if (stored == mark) {
    // Within the same hour the saved copy is tried before the server, for instance after a
    // restart, when the boards in memory are empty.
    if (GetRankPlayerCount(RankType::LevelRank) == 0) InitOldRankData();
    if (GetRankPlayerCount(RankType::LevelRank) > 0) return;
  }
  ServerData::Instance().GetRankDataByType();
  // Saved when asking, not when the reply comes. If no reply arrives, a later call in that hour
  // asks again only when the saved tier board is empty too.
  kRefreshTime.Set(mark.ToString());
}

void RankManager::ReceiveRankData(RankType type, const Json& rows) {
  SetBoard(type, BoardCache<RankPlayer>{type}.Store(rows));
  RedrawWindows();
}

void RankManager::InitOldRankData() {
  for (const RankType type : {RankType::LevelRank, RankType::SoarRank, RankType::GeneralRank}) {
    SetBoard(type, BoardCache<RankPlayer>{type}.Load());
  }
}

// Gives the player's own rows the current local name, as the board may still carry an older one,
// and copies them to myRankInfo before the list is moved away.
void RankManager::SetBoard(RankType type, List<RankPlayer> rows) {
  for (RankPlayer& row : rows) {
    if (!IsMine(row)) continue;
    row.name = UserData::GetUserName();
    myRankInfo[type] = row;
  }
  rankMap[type] = std::move(rows);
}

// myRankInfo holds copies of rows, so the boards and the copies must both be changed.
void RankManager::RefreshMyName() {
  for (auto& [type, row] : myRankInfo) row.name = UserData::GetUserName();
  for (auto& [type, rows] : rankMap) {
    for (RankPlayer& row : rows) {
      if (IsMine(row)) row.name = UserData::GetUserName();
    }
  }
  RedrawWindows();
}

const RankPlayer& RankManager::RowAt(RankType type, int place, bool isMyRank) const {
  return isMyRank ? GetMyRankInfo(type) : GetRankPlayerData(type, place - 1);
}

}  // namespace game
