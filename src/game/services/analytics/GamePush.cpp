/*
 * When the game loses focus, works out the wait until each of three daily times and picks, slot by
 * slot, a text that fits that wait. The texts come from a pool that is refilled at each loss of
 * focus and shrinks as slots take from it, so no two slots of one round say the same thing. On iOS
 * each choice becomes a JSON request, which is handed over through `Outside` with a name for its
 * kind.
 */
#include "game/services/analytics/GamePush.h"

#include "game/player/UserData.h"
#include "game/services/Outside.h"
#include "game/shell/CountDownTimerManager.h"
#include "game/shell/Params.h"

namespace game {
namespace {

// The slots choose their texts in this order, and the log line in OnAppFocus reads three of them
// by index.
const List<int> kSlotHours{12, 18, 21};
constexpr int kSlotMinute = 15;
constexpr int kSecondsPerMinute = 60;
constexpr int kLongAbsenceSeconds = 72000;
constexpr int kChestSeconds = 14400;
constexpr int kSecondsPerLife = 300;
constexpr int kTopLevelBand = 50;
constexpr int kTestDelaySeconds = 3;

const std::map<std::string, std::string> kTexts{{"Day", "好久不见分外想念，为你准备了份大礼，快上线领取吧"},
                                                {"Chest", "紫水晶宝箱又可免费开启了，上线领取专属装备和大哥碎片"},
                                                {"Hero", "大哥突破了，战力飙升，快来喊人干架吧"},
                                                {"Soldier", "小弟突破了，战力飙升，快来带领他们大杀四方吧"},
                                                {"Life", "体力恢复满了，上线喊人干个架？"},
                                                {"Tip1", "左青龙，右白虎，我是大哥谁不服？"},
                                                {"Tip2", "忙完了没？喊上小弟来干两把？"}};

/// In whole minutes; 0 during the slot's own minute.
std::int64_t SecondsUntil(int hour, DateTime now) {
  DateTime slot(now.Year(), now.Month(), now.Day(), hour, kSlotMinute);
  // At 12:15:40 the slot of 12:15 still counts as today's; at 12:16:00 it moves to tomorrow and
  // the wait is 86340 seconds.
  if (now - slot >= kSecondsPerMinute) slot = slot.AddDays(1);
  return std::int64_t{ToInt((slot - now) / kSecondsPerMinute)} * kSecondsPerMinute;
}

std::int64_t ShortestCooldown(const std::string& prefix, const List<CharacterProfession>& professions) {
  // Stays at the maximum when no timer is running, so that ChooseText's comparison with the slot's
  // wait fails.
  std::int64_t shortest = std::numeric_limits<std::int64_t>::max();
  for (const CharacterProfession profession : professions) {
    const int level = UserData::GetSoldierLevel(profession);
    // Below level 50 the timer's name carries the tens, so level 37 looks for band 3; from 50 on
    // the band is 50.
    const std::string name = Str(prefix, profession, "_", level < kTopLevelBand ? level / 10 : kTopLevelBand);
    const auto cooldown = CountDownTimerManager::Instance().GetCountDownTimer(name);
    if (cooldown && cooldown->GetCurrentTime() > 0)
      shortest = std::min<std::int64_t>(shortest, cooldown->GetCurrentTime());
  }
  return shortest;
}

Json Request(const std::string& title, const std::string& content, const std::string& id) {
  return Json::Object({{"title", title}, {"id", id}, {"content", content}, {"badge", 1}});
}

/// No notification service takes it.
void Note(const std::string& name, const Json& body) { Outside::Get().onHandOver("notifications", name, body, false); }

}  // namespace

RUN_AT_LOAD(0, &GamePush::Init);

void GamePush::OnFirstRun() {
  if (IsIos()) Note("init", Json::Object({{"debug", false}, {"receiver", Params::PushReceiver}}));
}

void GamePush::OnAppFocus(bool focused) {
  if (focused) return;
  const DateTime now = DateTime::Now();
  Logger::Info("离开游戏");
  Logger::Info(Str("  当前时间  ", now.Hour(), "     ", now.Minute()));
  List<std::int64_t> waits;
  for (const int hour : kSlotHours) waits.push_back(SecondsUntil(hour, now));
  Logger::Info(Str("time 1     ", waits[0], "    time 2   ", waits[1], "   time   3 == ", waits[2]));
  push = kTexts;
  if (!IsIos()) return;
  for (int slot = 0; slot < waits.Count(); ++slot) GetPush(waits[slot], kSlotHours[slot], kSlotMinute, Str(slot + 1));
}

void GamePush::GetPush(std::int64_t seconds, int hour, int minute, const std::string& id) {
  // Extracting removes the text from the pool. A key that is already gone gives an empty handle,
  // and the slot gets no request.
  const auto text = push.extract(ChooseText(seconds));
  if (text) SetPush(Params::PushTitle + ",", text.mapped(), hour, minute, id);
}

// The first match wins, so the order is the priority. Leaving at 13:15 gives waits of 82800, 18000
// and 28800 seconds: the first slot takes Day, the second Chest, and the third, with Chest gone,
// goes on to the cooldowns.
std::string GamePush::ChooseText(std::int64_t seconds) {
  if (seconds > kLongAbsenceSeconds && push.contains("Day")) return "Day";
  if (seconds > kChestSeconds && push.contains("Chest")) return "Chest";
  if (GetHeroTime() < seconds && push.contains("Hero")) return "Hero";
  if (GetSoldierTime() < seconds && push.contains("Soldier")) return "Soldier";
  if (GetMaxLifeTime() < seconds && push.contains("Life")) return "Life";
  return Random::Int(0, 1000) < 500 && push.contains("Tip1") ? "Tip1" : "Tip2";
}

void GamePush::SetPush(const std::string& title, const std::string& content, int hour, int minute,
                       const std::string& id) {
  Logger::Info(Str(title, "   ", content, "  ", hour, "  ", minute));
  Note("daily",
       Request(title, content, id).Set("components", 1).Set("components_hour", hour).Set("components_minute", minute));
}

void GamePush::SetPush(const std::string& title, const std::string& content, std::int64_t seconds,
                       const std::string& id) {
  // An absolute Unix time in seconds, where the daily form sends an hour and a minute.
  Note("once", Request(title, content, id).Set("fireTime", std::llround(DateTime::UtcNow().UnixSeconds()) + seconds));
}

void GamePush::TestPush() { SetPush(Params::PushTitle, Params::PushTitle + "content", kTestDelaySeconds, "5"); }

std::int64_t GamePush::GetHeroTime() {
  return ShortestCooldown("Hero_", Professions(kFirstHero, ValueOf(CharacterProfession::ZhuGeLiang)));
}

std::int64_t GamePush::GetSoldierTime() { return ShortestCooldown("Soldier_", AllFollowers()); }

std::int64_t GamePush::GetMaxLifeTime() {
  // Ten lives short of the maximum means 3000 seconds; full lives give 0, which is below any
  // positive wait.
  return (std::int64_t{UserData::maxLife} - UserData::GetCurLife()) * kSecondsPerLife;
}

}  // namespace game
