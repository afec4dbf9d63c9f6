#pragma once

#include "game/shell/Singleton.h"

namespace game {

enum class CharacterProfession;

// The names are written into the lines.
NAMED_ENUM(EMLoginState, leavegame, entergame, opengame, startgame, exitgame);
NAMED_ENUM(EMHeroState, get, levelup, upgrade);
NAMED_ENUM(EMSoldierState, levelup, classup);
NAMED_ENUM(ELifeState, video, gem);
NAMED_ENUM(ELifeType, add, reduce);
NAMED_ENUM(ESkillState, buyskill, useSkill1, useSkill2, useSkill3);
NAMED_ENUM(EPiecestate, get, unlock);
NAMED_ENUM(EPropstate, get, propupdel, wear);
NAMED_ENUM(EShopstate, free, gem);
NAMED_ENUM(EFightstate, enter, overnone, overvideo);
NAMED_ENUM(EFkstate, enter, win, lose);
NAMED_ENUM(EADstate, click, reward);
NAMED_ENUM(EAppState, APPNEW, APPADU, APPADV, APPPAY, ADVFINISH);

/// Builds the "name:value|" lines of the cloud log service. Nothing sends them: each builder gives its line back.
class AliyunLog final : public Singleton<AliyunLog> {
 public:
  /// The Unix time of the first call on this device.
  static std::int64_t GetAliyunLogRegTime();
  static std::string GetNowTime();

  void SendAppstateLog(EAppState /*state*/, float /*price*/ = 0) {}
  std::string AlilogTimeFlagPre();
  std::string AddAliEvent(const std::string& line);
  void PrintLog(const std::string& line);

  std::string LoginLog(EMLoginState state);
  std::string HeroLog(EMHeroState state, CharacterProfession hero);
  std::string SoldierLog(EMSoldierState state, CharacterProfession follower);
  // These give "" when the line can't be built.
  std::string LifeLog(ELifeState state, ELifeType type, int count);
  std::string SkillLog(ESkillState state, const std::string& skill);
  std::string Piecelog(EPiecestate state, const std::string& type, int count, int stage, int unlock);
  std::string Proplog(EPropstate state, int equipId, int count);
  std::string Shoplog(EShopstate state, const std::string& type);
  std::string Fightlog(EFightstate state, int mapId, int matchCount, int stars);
  std::string FKlog(EFkstate state, const std::string& enemyRank, const std::string& ownRank);
  std::string Adlog(EADstate state, const std::string& placement);
};

}  // namespace game
