#pragma once

#include "game/modes/duel/BattleTeam.h"
#include "game/shell/Singleton.h"

namespace game {

class Character;
class TeamManager;

/// `None` is training.
NAMED_ENUM(GameType, None, Match, Melee, Activity0, Activity1, Activity2, Activity3);

/// What the lobby and the battle scenes share about the current or next game, and the clock's correction.
class GameData final : public Singleton<GameData> {
 public:
  /// Every battle scene starts with this.
  void InitGameData();
  /// The teams that remain forget it as an attacker.
  void RemoveTeam(Ref<TeamManager> team);
  void RemoveCharacter(Ref<Character> unit);
  /// The player level that opens an activity battle.
  static int GetUnlockLevel(int index);

  GameType gameType = GameType::None;
  /// The teams still in the battle; the player's is added first.
  List<Ref<TeamManager>> allTeam;
  /// The engine time at which the match clock started.
  float startTime = 0;
  /// The side that the square arena is shrinking to.
  float startBoxWidth = 0;
  /// Its side now; it is centred on the origin.
  float boxWidth = 0;
  int scaleBoxIndex = 1;
  bool isFinalRound = false;
  /// A step of the tutorial holds the computer teams.
  bool isGameGuid = false;
  int failCount = 0;
  BattleTeam battleTeam;
  /// The chest cooldown whose rewarded ad is pending.
  std::string ADChestName;

  /// The server has told its time since the game last came to the foreground.
  bool initGameTime = false;
  /// Device clock minus server clock, in seconds.
  double networkTimeDifference = 0;
  /// The seconds spent away, as measured at the last time reply.
  double OfflineTime = 0;
};

}  // namespace game
