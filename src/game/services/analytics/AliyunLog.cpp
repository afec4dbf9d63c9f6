/*
 * Turns a game event into one line of text. Each builder passes its kind and fields to Line, which
 * puts "logtype" first, then the event's fields, then the player's state from AlilogTimeFlagPre.
 * That state is read when the line is built, so a builder called after a change shows the new
 * values. Some builders go through LineOrNothing, which turns an exception into an empty string;
 * the login, hero and soldier builders let it through.
 */
#include "game/services/analytics/AliyunLog.h"

#include "engine/platform/Preferences.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/shell/Params.h"

namespace game {
namespace {

constexpr const char* kRegTimeKey = "AliyunRegTime";

using Fields = std::initializer_list<std::pair<const char*, Printable>>;

// Every field ends with "|", the last one too, so results can be joined without a separator:
// logtype and adlog give "logtype:adlog|", and the next block follows directly.
std::string TextOf(Fields fields) {
  std::string text;
  for (const auto& [name, value] : fields) text += Str(name, ":", value.Print(), "|");
  return text;
}

std::string Line(const char* kind, Fields fields) {
  return AliyunLog::Instance().AddAliEvent(TextOf({{"logtype", kind}}) + TextOf(fields));
}

// Also covers the shared player state, which is read inside Line. The values in the braces are
// worked out before the call, so an exception thrown there is not caught here.
std::string LineOrNothing(const char* kind, Fields fields) {
  try {
    return Line(kind, fields);
  } catch (const std::exception&) {
    return "";
  }
}

}  // namespace

std::int64_t AliyunLog::GetAliyunLogRegTime() {
  // Writes the time only while the key is empty, so later calls keep the first value. Since every
  // line includes it, the first line built fixes it if nothing asked earlier.
  if (Preferences::GetString(kRegTimeKey).empty()) Preferences::SetString(kRegTimeKey, GetNowTime());
  // Stored text that is not a number gives 0 and is not replaced.
  return TryParseLong(Preferences::GetString(kRegTimeKey)).value_or(0);
}

// Rounds to the nearest second instead of cutting: 12.6 becomes "13".
std::string AliyunLog::GetNowTime() { return Str(std::llround(DateTime::UtcNow().UnixSeconds())); }

// Besides reading the player's state, this may store the registration time on its first use.
std::string AliyunLog::AlilogTimeFlagPre() {
  return TextOf({{"regtime", GetAliyunLogRegTime()},
                 {"basetime", GetNowTime()},
                 {"versioncode", Params::AppVersion},
                 {"ranknum", UserData::GetLevel()},
                 {"star", UserData::GetScore()},
                 {"coin", UserData::GetCoin()},
                 {"gem", UserData::GetDiamond()},
                 {"strength", UserData::GetCurLife()}});
}

std::string AliyunLog::AddAliEvent(const std::string& line) { return line + AlilogTimeFlagPre(); }

// Takes a finished line apart at the "|" that TextOf puts in, and logs each field separately.
void AliyunLog::PrintLog(const std::string& line) {
  Logger::Info("传递到阿里云的日志为:");
  for (const std::string& piece : Split(line, '|')) Logger::Info(piece);
}

std::string AliyunLog::LoginLog(EMLoginState state) { return Line("userdatalog", {{"userdatatype", state}}); }

std::string AliyunLog::HeroLog(EMHeroState state, CharacterProfession hero) {
  // Counts the heroes of that range whose GetHeroUnlock is exactly 1; any other value counts as
  // locked. The total goes into each hero line, whichever hero it is about.
  const auto unlocked =
      std::ranges::count(Professions(kFirstHero, ValueOf(CharacterProfession::ZhuGeLiang)), 1, UserData::GetHeroUnlock);
  return Line("dagelog", {{"type", state},
                          {"dagenum", unlocked},
                          {"dagetype", hero},
                          {"dagelev", UserData::GetSoldierLevel(hero)},
                          {"dageadv", saved::HeroStage(hero).Get()}});
}

std::string AliyunLog::SoldierLog(EMSoldierState state, CharacterProfession follower) {
  return Line("soldierlog", {{"type", state},
                             {"soldiertype", follower},
                             {"soldierlevel", UserData::GetSoldierLevel(follower)},
                             {"soldierclass", saved::FollowerStage(follower).Get()}});
}

// The kind in the line differs from the method's name: this one writes "strengthlog", HeroLog
// "dagelog" and FKlog "pklog". Searches in the log must use the written kind.
std::string AliyunLog::LifeLog(ELifeState state, ELifeType type, int count) {
  return LineOrNothing("strengthlog", {{"strstate", state}, {"strtype", type}, {"strnum", count}});
}

std::string AliyunLog::SkillLog(ESkillState state, const std::string& skill) {
  return LineOrNothing("skilllog", {{"skillstate", state}, {"skillid", skill}});
}

std::string AliyunLog::Piecelog(EPiecestate state, const std::string& type, int count, int stage, int unlock) {
  return LineOrNothing(
      "piecelog",
      {{"piecestate", state}, {"piecetype", type}, {"piecenum", count}, {"piecestage", stage}, {"unlock", unlock}});
}

std::string AliyunLog::Proplog(EPropstate state, int equipId, int count) {
  const EquipData& equipment = EquipData::Instance();
  // Must come before the fields, because GetEquipInfo is called while they are put together,
  // outside the try of LineOrNothing. Equipment that isn't owned gives "".
  if (!equipment.Owns(equipId)) return "";
  // propnum is the amount of this event as the caller gives it, propnumcount the number held when
  // the line is built.
  return LineOrNothing("proplog", {{"propstate", state},
                                   {"propid", equipId},
                                   {"propnum", count},
                                   {"propnumcount", equipment.GetEquipInfo(equipId).num}});
}

std::string AliyunLog::Shoplog(EShopstate state, const std::string& type) {
  return LineOrNothing("shoplog", {{"buystate", state}, {"buytype", type}});
}

std::string AliyunLog::Fightlog(EFightstate state, int mapId, int matchCount, int stars) {
  return LineOrNothing("fightlog",
                       {{"fightstate", state}, {"mapid", mapId}, {"matchnum", matchCount}, {"allstar", stars}});
}

std::string AliyunLog::FKlog(EFkstate state, const std::string& enemyRank, const std::string& ownRank) {
  return LineOrNothing("pklog", {{"fightstate", state}, {"enemyrank", enemyRank}, {"myrank", ownRank}});
}

std::string AliyunLog::Adlog(EADstate state, const std::string& placement) {
  return LineOrNothing("adlog", {{"adstate", state}, {"adlocaltion", placement}});
}

}  // namespace game
