/*
 * Builds row keys for tables that plain numbering does not fit, and enters the battle tables in
 * the registry by name. The order of the keys matters as much as their names, because TableText
 * pairs them with the lines after the header by position alone.
 */
#include "game/tables/DefenceTables.h"
#include "game/tables/DuelTables.h"
#include "game/tables/EquipmentTables.h"
#include "game/tables/FollowerTables.h"
#include "game/tables/HeroTables.h"
#include "game/tables/MatchTables.h"
#include "game/tables/SkillTables.h"

namespace game {

RowKeys SoundRows() {
  return ListedRows(
      "Attack_Archer Attack_Knight Attack_Mage Attack_Warrior Attack_WJ AttackWin button GameLose GameStart GameWin "
      "GetCoin menu music OpenBox RainOfArrow_Full Recruit UpCharacter");
}

std::string HeroStageKey(int hero, int stage) { return Str("A_", hero, "_", stage); }

RowKeys HeroStageRows() {
  RowKeys keys;
  // Fourteen heroes with five stages give 70 keys, from A_5_1 to A_18_5, a hero's stages side by
  // side.
  for (int hero = 5; hero <= 18; ++hero) {
    for (int stage = 1; stage <= 5; ++stage) keys.push_back(HeroStageKey(hero, stage));
  }
  return keys;
}

RowKeys HeroSkillRows() {
  return ListedRows(
      "A1000 A1001 A1002 A2000 A2001 A2002 A3000 A3001 A3002 A4000 A4001 A4002 A5000 A5001 A5002 "
      "A6000 A6001 A6002 A7000 A7001 A7002 A8000 A8001 A8002 A9000 A9001 A9002 A10000 A10001 A10002 "
      "A20000 A20001 A20002 A20003 A20010 A20011 A20012 A20020 A20021 A20022 A20030 A20031 A20032");
}

RowKeys LevelledSkillRows() {
  RowKeys keys = HeroSkillRows();
  // A key without a line of its own would shift the keys after it, from A20010 on, by one line.
  keys.Remove("A20003");
  return keys;
}

RowKeys DefenceTeamRows() {
  RowKeys keys;
  for (int stage = 1; stage <= 20; ++stage) {
    // Stages 1 and 2 have two teams and the rest three, 58 keys in total. The team is a single
    // last digit, so A111 can mean just stage 11, team 1.
    for (int team = 1; team <= (stage <= 2 ? 2 : 3); ++team) keys.push_back(Str("A", stage, team));
  }
  return keys;
}

// Registers a function that returns the table, so the table is not loaded at this point.
REGISTER_TABLE(GameData);
REGISTER_TABLE(CarConfig);
REGISTER_TABLE(ConfigAudio);
REGISTER_TABLE(ConfigLevel);
REGISTER_TABLE(ConfigName);
REGISTER_TABLE(ConfigSoldierProbability);
REGISTER_TABLE(AI_A);
REGISTER_TABLE(AI_Level);
REGISTER_TABLE(AI_Team);

REGISTER_TABLE(SoldiersConfig);
REGISTER_TABLE(ConfigStage);
REGISTER_TABLE(SoldierAttack);
REGISTER_TABLE(SoldierLife);
REGISTER_TABLE(SoldierLevel);

REGISTER_TABLE(HeroConfig);
REGISTER_TABLE(Fetters);
REGISTER_TABLE(HeroAttack);
REGISTER_TABLE(HeroLife);
REGISTER_TABLE(AI_Attack);
REGISTER_TABLE(AI_Life);
REGISTER_TABLE(HeroUpgrade);
REGISTER_TABLE(HeroLevel);
REGISTER_TABLE(HeroStage);
REGISTER_TABLE(UpStar);

REGISTER_TABLE(HeroSkill);
REGISTER_TABLE(SkillLevel);
REGISTER_TABLE(SkillStoneProbability);

REGISTER_TABLE(ConfigEquip);
REGISTER_TABLE(EquipLevel);

REGISTER_TABLE(DefenceStage);
REGISTER_TABLE(DefenceTeam);
REGISTER_TABLE(DefenceBuff);

REGISTER_TABLE(BattleLevel);
REGISTER_TABLE(BattleTeam);

}  // namespace game
