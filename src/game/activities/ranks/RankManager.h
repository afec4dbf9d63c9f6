#pragma once

#include "game/activities/ranks/RankPlayer.h"
#include "game/activities/ranks/RankType.h"
#include "game/battle/CharacterProfession.h"
#include "game/shell/Singleton.h"

namespace game {

/// The leaderboards, and the player's own row in them.
class RankManager final : public Singleton<RankManager> {
 public:
  void Init() override;

  /// Refreshes and uploads the player's row; `desc` is for the log.
  void SendServerData(const std::string& desc);
  static bool CheckDataValidity();
  void RefreshGeneralFighting(CharacterProfession hero, float power);
  void RefreshMyName();

  /// Asks once in each clock hour, and again only while the tier board stays empty.
  void RequestRankData();
  /// Five minutes past the next full hour.
  static DateTime RefreshMark();
  /// Unsound rows are skipped.
  void ReceiveRankData(RankType type, const Json& rows);
  void InitOldRankData();

  int GetRankPlayerCount(RankType type) const { return rankMap.contains(type) ? rankMap.at(type).Count() : 0; }
  const RankPlayer& GetRankPlayerData(RankType type, int index) const { return rankMap.at(type)[index]; }
  /// The player's row as last found on that board, or else the local one.
  const RankPlayer& GetMyRankInfo(RankType type) const { return IsInRankList(type) ? myRankInfo.at(type) : myRank; }
  /// The row that a list shows at `place`, from 1, or the player's own.
  const RankPlayer& RowAt(RankType type, int place, bool isMyRank) const;
  int GetMyRankNumByType(RankType type) const { return GetMyRankInfo(type).rank; }
  bool IsInRankList(RankType type) const { return myRankInfo.contains(type); }
  const RankPlayer& GetMyrank() const { return myRank; }

  /// The level within its tier.
  static int GetRealLevel(int level) { return (level - 1) % 10 + 1; }

 private:
  struct Hero {
    CharacterProfession id;
    int level;
    double fighting;
    bool isUnlocked;
  };

  static Hero HeroNow(CharacterProfession hero, float power);
  void RefreshMyRankInfo();
  void RefreshMyGenerals();
  void RefresMaxFighting();
  void SetBoard(RankType type, List<RankPlayer> rows);

  RankPlayer myRank;
  List<Hero> generalList;
  std::map<RankType, RankPlayer> myRankInfo;
  std::map<RankType, List<RankPlayer>> rankMap;
};

}  // namespace game
