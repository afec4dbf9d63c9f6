// The analytics gate, and what is reported of the player, his line-up and his battles.

#include "game/services/analytics/SensorsManager.h"

#include "game/activities/ranks/RankManager.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/heroes/followers/SoldierMgr.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/Outside.h"
#include "game/services/host/AndroidManager.h"
#include "game/services/server/ServerData.h"
#include "game/shell/Params.h"
#include "game/tables/EquipmentTables.h"
#include "game/tables/MatchTables.h"

namespace game {
namespace {

/// The SDK's own events for the app's start (1) and end (2).
constexpr int kAutomaticEvents = 3;
// LineUp numbers these slots from 2, so two slots give heroes 2 and 3.
constexpr int kReportedViceSlots = 2;
// The game type that belongs to the first of the names below; type 3 is index 0 and type 6 is
// index 3.
constexpr int kFirstActivityType = 3;
const List<std::string> kActivityNames{"魔法世界", "暴走行动", "神兽养殖", "老当益壮"};
// In the order of the equipment positions, which count from 1. The strings are the keys sent to
// the SDK, so a changed spelling would start a new property there.
const List<std::string> kEquipProperties{"equip_weapoon", "equip_helmet", "equip_armor", "equip_bracer"};

// The SDK calls in this file all go through here. Off mobile the result is an empty Json and
// nothing is called, though the arguments have already been evaluated.
Json CallSdk(const std::string& method, std::initializer_list<Json> arguments = {}) {
  return IsMobile() ? Outside::Call(Party::Analytics, method, Json::Array(arguments)) : Json();
}

const char* PlatformName() { return IsIos() ? "iOS" : "Android"; }
const char* Outcome(bool won) { return won ? "success" : "fail"; }

/// The battle hero as number 1, and his first vice heroes as 2 and 3.
std::map<int, CharacterProfession> LineUp() {
  const CharacterProfession leader = UserData::GetSelectHero();
  std::map<int, CharacterProfession> heroes{{1, leader}};
  for (int slot = 0; slot < kReportedViceSlots; ++slot) {
    const int vice = saved::ViceGeneral(leader, slot).Get();
    // A slot without a hero is left out and the others keep their numbers: with only the second
    // vice hero set, the keys are 1 and 3.
    if (vice >= 1) heroes[slot + 2] = ProfessionOf(vice);
  }
  return heroes;
}

// Adds up the battle hero and the reported vice heroes only, so it changes with the line-up as
// well as with upgrades.
float LineUpStrength() {
  float strength = 0;
  for (const auto& [number, hero] : LineUp()) strength += UserData::GetGeneralFighting(hero);
  return strength;
}

std::string TierText() {
  const auto row = DataConfigLevelG::Row(UserData::GetLevel());
  return row[ConfigLevelGType::Rank] + row[ConfigLevelGType::RealLevel];
}

Json MatchOf(const std::string& mapName, int levelId) {
  return Json::Object({{"ectype_name", Str(mapName, "_", levelId)}, {"ectype_id", levelId}});
}

// Adds the line-up as it stands at the time of the call. An empty vice slot gives no `my_hero_`
// key at all, rather than an empty one.
Json WithLineUp(Json event) {
  for (const auto& [number, hero] : LineUp()) event.Set(Str("my_hero_", number), SoldierMgr::GetName(hero));
  return event.Set("stength_hero", LineUpStrength()).Set("ectype_Rank", TierText());
}

void AddEquipment(Json& properties, CharacterProfession hero) {
  const auto worn = EquipData::Instance().GetHeroEquip(hero);
  for (int position = 1; position <= kEquipProperties.Count(); ++position) {
    // A position with nothing worn counts as id 0 and is sent as an empty string, so all four keys
    // are present whatever the hero wears.
    const int id = worn.contains(position) ? worn.at(position) : 0;
    properties.Set(kEquipProperties[position - 1], id < 1 ? "" : DataConfigEquip::Row(id)[ConfigEquipType::Item]);
  }
}

// The first and last dates of ads and payments are added only once there has been one; the totals
// are sent in any case, so a new player still has them.
void AddHistory(Json& properties) {
  properties.Set("register_time", UserData::GetRegisterTime()).Set("last_enter", UserData::GetLastLoginTime());
  if (const std::string first = UserData::GetFirstShowADTime(); !first.empty()) {
    properties.Set("first_ad", first).Set("last_ad", UserData::GetLastShowADTime());
  }
  properties.Set("total_ad", UserData::GetShowADTotalCount());
  if (const std::string first = UserData::GetFirstPurchaseTime(); !first.empty()) {
    properties.Set("first_pay", first).Set("last_pay", UserData::GetLastPurchaseTime());
  }
  properties.Set("total_pay_amount", UserData::GetPurchaseTotalAmount());
}

Json LoginResult(bool result, const std::string& reason) {
  return Json::Object({{"login_type", "微信"}, {"result", result}, {"reason", reason}});
}

}  // namespace

RUN_AT_LOAD(0, &SensorsManager::Init);

void SensorsManager::OnFirstRun() {
  // The inner call runs first and its answer, the device's id, becomes the identity of the events
  // until an account logs in.
  CallSdk("identify", {CallSdk("getDeviceId")});
  CallSdk("enableAutoTrack", {kAutomaticEvents});
  // Set last, so that Track lets nothing through before the identity is in place.
  isInit = true;
}

// Events that come before OnFirstRun are dropped, not kept for later. Only events pass this gate:
// the profile and public properties go straight to CallSdk.
void SensorsManager::Track(const std::string& event, const Json& properties) {
  if (isInit) CallSdk("track", {event, properties});
}

// The order matters. The public properties are attached to the events that follow them, and the
// login ties those events to the account, so both have to come before `app_enter`.
void SensorsManager::Login(float duration) {
  if (!IsMobile()) return;
  SetPublicProperties();
  // Players without a WeChat account stay under the device's identity.
  if (AndroidManager::IsWeChatAccount()) CallSdk("login", {ServerData::Instance().openKey});
  AppLanuch(duration);
  TrackAppInstall();
}

void SensorsManager::AppLanuch(float duration) {
  Track("app_enter", Json::Object({{"duration", duration},
                                   {"launch_times", UserData::GetTodayLoginCount()},
                                   {"gold_left", ToInt(UserData::GetCoin())},
                                   {"gem_left", UserData::GetDiamond()},
                                   {"stamina_left", UserData::GetCurLife()},
                                   {"strength", LineUpStrength()}}));
}

void SensorsManager::TrackAppInstall() {
  if (!IsAndroid()) return;
  // Goes to the SDK directly, not through Track, and so does not wait for `isInit`.
  CallSdk("trackFirst", {"DEVICE_FIRST", Json::Object({{"DownloadChannel", "Android"}})});
  AndroidManager::Instance().TrackInstallation();
}

void SensorsManager::TotalOnlineTime(int seconds) { Track("play_session", Json::Object({{"duration", seconds}})); }
void SensorsManager::AppQuit(int seconds) { Track("app_quit", Json::Object({{"duration", seconds}})); }
void SensorsManager::LoginBtnClick() { Track("login_button_click", Json::Object({{"login_type", "微信"}})); }
void SensorsManager::LoginCall(bool result, const std::string& reason) {
  Track("login_call", LoginResult(result, reason));
}
void SensorsManager::LoginBack(bool result, const std::string& reason) {
  Track("login_back", LoginResult(result, reason));
}

void SensorsManager::Guide(int stepId, const std::string& stepName) {
  Track("guide", Json::Object({{"guide_id", stepId}, {"guide_name", stepName}}));
}

// A snapshot: the level and the rest keep the values they had here until this is called again,
// even if the player has advanced since.
void SensorsManager::SetPublicProperties() {
  CallSdk("setSuperProperties", {Json::Object({{"game_version", Params::AppVersion},
                                               {"app_name", Params::AppName},
                                               {"level", UserData::GetLevel()},
                                               {"reyun_id", saved::DeviceId().Get()},
                                               {"is_wechat_launch", AndroidManager::IsWeChatAccount()},
                                               {"platform_type", PlatformName()}})});
}

void SensorsManager::SetUserProfile(const Json& properties) { CallSdk("setUserProperties", {properties}); }

// Leaves early off mobile, which spares reading all these records for a call that CallSdk would
// drop. The profile goes out in two parts, the player first and then his line-up.
void SensorsManager::SetUserProperties() {
  if (!IsMobile()) return;
  Json properties = Json::Object({{"uid", ServerData::Instance().openKey},
                                  {"reyun_id", saved::DeviceId().Get()},
                                  {"server_id", RecordManager::GetTempRecord(STR::Player, "GameServerId", "0")},
                                  {"level", UserData::GetLevel()},
                                  {"user_name", UserData::GetUserName()}});
  AddHistory(properties);
  properties.Set("stamina_left", UserData::GetCurLife()).Set("gem_left", UserData::GetDiamond());
  properties.Set("gold_left", ToInt(UserData::GetCoin())).Set("push_permit", false);
  properties.Set("title_name", DataTitle::Row(saved::WornTitle().Get())[TitleType::Name])
      .Set("rank_current", TierText());
  properties.Set("first_topup", RecordManager::GetBoolRecord("Shop", "isBuyFirstGift", false));
  SetUserProfile(properties.Set("package_name", Params::PackageName).Set("platform_type", PlatformName()));
  SetGeneralProperties();
}

void SensorsManager::SetGeneralProperties() {
  Json properties;
  for (const auto& [number, hero] : LineUp()) {
    properties.Set(Str("hero", number, "_name"), SoldierMgr::GetName(hero));
    // The equipment keys carry no hero number, so only the battle hero's gear is sent; a vice
    // hero's would overwrite it.
    if (number == 1) AddEquipment(properties, hero);
  }
  SetUserProfile(properties.Set("strength", LineUpStrength()));
}

void SensorsManager::SetRankProperties() {
  RankManager& ranks = RankManager::Instance();
  SetUserProfile(Json::Object({{"lev_rank", ranks.GetMyRankNumByType(RankType::LevelRank)},
                               {"strength_rank", ranks.GetMyRankNumByType(RankType::GeneralRank)},
                               {"soaring_rank", ranks.GetMyRankNumByType(RankType::SoarRank)}}));
}

// The id goes to two places: the profile describes the player, while the public properties put it
// on later events.
void SensorsManager::SetReYunProperties(const std::string& deviceId) {
  const Json properties = Json::Object({{"reyun_id", deviceId}});
  SetUserProfile(properties);
  CallSdk("setSuperProperties", {properties});
}

void SensorsManager::ReYunActivation() { Track("reyun_activation", {}); }

void SensorsManager::ReYunCallBackData(const std::map<std::string, std::string>& reply) {
  // A key the reply does not have reads as an empty string, so the event has the same keys for
  // every reply.
  const auto valueOf = [&](const std::string& key) { return reply.contains(key) ? reply.at(key) : ""; };
  Json event = Json::Object({{"result", valueOf("result")}});
  for (const char* key : {"spreadname", "channel", "clicktime", "ua", "uip", "planid", "groupid", "creativeid"}) {
    event.Set(Str("ry_", key), valueOf(key));
  }
  // Has to come before the event is sent and before the copy below, since both take the channel
  // from `event`. It replaces whatever channel the reply gave.
  if (valueOf("result") == "organic") event.Set("ry_channel", "自然量");
  Track("reyun_callback", event);

  // Only the five keys that name the source are kept in the profile; the click time, the `ua` and
  // the `uip` stay in the event alone.
  Json properties;
  for (const char* key : {"ry_channel", "ry_spreadname", "ry_planid", "ry_groupid", "ry_creativeid"})
    properties.Set(key, event[key]);
  SetUserProfile(properties);
  // Set at the end and whatever the result was, organic installs included.
  saved::ReYunCallBack().Set(true);
}

void SensorsManager::StartPlay(const std::string& mapName, int levelId) {
  Track("start_play", WithLineUp(MatchOf(mapName, levelId)));
}

void SensorsManager::EndPlay(const std::string& mapName, int levelId, const std::string& result, int duration, int rank,
                             int kills) {
  const auto scores = DataConfigLevel::Row(UserData::GetLevel()).Ints(ConfigLevelType::SortScores);
  // Ranks count from 1, so rank 1 takes the first score. A rank with no score in the row, 0
  // included, earns 0.
  const int exp = scores.HasIndex(rank - 1) ? scores[rank - 1] : 0;
  Json event = MatchOf(mapName, levelId);
  event.Set("result", result).Set("duration", duration).Set("rank", rank).Set("kill_num", kills).Set("exp", exp);
  // Adds this match's score to the saved stars, so it expects a record that does not yet hold that
  // score; otherwise it would count twice. The sum is kept between 1 and the maximum: 3 saved
  // stars and a score of -5 are reported as 1.
  event.Set("total_exp", std::clamp(SaturatingAdd(exp, saved::GameStar().Get()), 1, UserData::maxStar));
  Track("end_play", WithLineUp(event));
}

void SensorsManager::PvPBattle(float ownPower, float enemyPower, bool won, const std::string& ownHeroes,
                               const std::string& enemyHeroes, const std::string& enemyLevels) {
  Json event = Json::Object({{"total_strength", ToInt(ownPower)},
                             {"enemy_strength", ToInt(enemyPower)},
                             {"result", Outcome(won)},
                             {"battleTime", saved::TodayDuelCount().Get()}});
  // The three lists are parallel, one piece for each hero. The levels are read by the enemies'
  // index without a check, so there must be a level for each enemy reported.
  const auto own = Split(ownHeroes, '|'), enemies = Split(enemyHeroes, '|'), levels = Split(enemyLevels, '|');
  // The loop ends one short of the number of pieces: of three pieces, the first two are sent as 1
  // and 2 and the last is left out. The enemies are counted in the same way.
  for (int number = 1; number < own.Count(); ++number) event.Set(Str("my_hero_", number), own[number - 1]);
  for (int number = 1; number < enemies.Count(); ++number) {
    event.Set(Str("he_hero_", number), enemies[number - 1]).Set(Str("he_hero_lev_", number), levels[number - 1]);
  }
  Track("pvp", event);
}

void SensorsManager::ActivityLog(int gameType, int duration, int rank, bool won, int kills) {
  // The index also selects the saved battle count, so a new activity has to keep the numbering of
  // `kActivityNames`.
  const int activity = gameType - kFirstActivityType;
  Json event = Json::Object({{"duration", duration},
                             {"battleTime", saved::ActivityBattleNum(UserData::GetDay(), activity).Get()},
                             {"rank", rank},
                             {"kill_num", kills},
                             {"result", Outcome(won)}});
  // A type outside the table is still reported, only without a name.
  if (kActivityNames.HasIndex(activity)) event.Set("activity_name", kActivityNames[activity]);
  Track("activity", event);
}

// The result is sent as a plain boolean here, whereas PvPBattle and ActivityLog send the words of
// Outcome; anything that reads the events must allow for both.
void SensorsManager::DefenceBattle(int stage, bool won) {
  const CharacterProfession hero = UserData::GetSelectHero();
  Track("lucky_box", Json::Object({{"hero_name", SoldierMgr::GetName(hero)},
                                   {"hero_level", UserData::GetSoldierLevel(hero)},
                                   {"checkpoint", stage},
                                   {"result", won}}));
}

}  // namespace game
