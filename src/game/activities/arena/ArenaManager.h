#pragma once

#include "game/player/records/RecordManager.h"
#include "game/shell/Singleton.h"

namespace game {

class RowReader;

/// One row of the arena's board.
struct ArenaPlayer {
  static constexpr int kUnranked = -1;

  /// Throws on a row that can't be drawn. The two lists come out five long.
  static ArenaPlayer Read(const RowReader& row);
  Json ToJson() const;

  std::string id;
  int rank = kUnranked;
  std::string name;
  int level = 1, starNum = 1, cupNum = 0;
  double teamFighting = 0;
  List<int> heroId{-1, -1, -1, -1, -1};
  List<int> heroLevel{1, 1, 1, 1, 1};
};

/// The arena's monthly season: its cups, its board and its daily tickets.
class ArenaManager final : public Singleton<ArenaManager> {
 public:
  static constexpr int kPointsPerLevel = 8;

  void Init() override { RefreshMyRankInfo(); }

  int GetRankPlayerCount() const { return arenaRankList.Count(); }
  ArenaPlayer GetRankPlayerData(int index) const { return arenaRankList[index]; }
  ArenaPlayer GetMyrank() const { return myRank; }
  /// All but the id and the place.
  void RefreshMyRankInfo();
  /// Whether the player's row is plausible enough to be uploaded.
  bool CheckDataValidity() const;
  void SendServerData(const std::string& desc);
  void ReceiveRankData(const Json& rankList);
  /// Takes the board from its saved copy.
  void InitOldRankData();

  int GetCupNum() const { return cupNum.Get(); }
  void AddCupNum(int num) { cupNum.Add(num); }
  /// Cups and bought points.
  int GetArenaScore() const;
  int GetArenaLevel() const;
  static int LevelCount();

  /// The day change.
  void ResetArenaData();
  /// Starts a new season if the month has changed.
  void RenewSeason();

  /// A board has been received since the day changed.
  const Saved<bool> isLoadRank{"Arena", "isLoadRank"};
  /// Extra battles that have been claimed today and not yet bought, and those claimed this season.
  const Saved<int> extraBattleCount{"BattleInfo", "ExtraBattleCount"}, chargeAddCount{"Arena", "ChargeAddCount"};
  /// The key of the last recharge tier claimed today.
  const Saved<std::string> chargeId{"Arena", "ArenaChargeID"};
  /// The last level, plus the rewards taken beyond it.
  const Saved<int> lastGetRewardLv{"Arena", "lastGetRewardLv", LevelCount()};

 private:
  const Saved<int> cupNum{"BattleInfo", "CupNum"};
  List<ArenaPlayer> arenaRankList;
  ArenaPlayer myRank;
};

}  // namespace game
