// The analytics events of progression and activities.

#include "game/activities/arena/ArenaManager.h"
#include "game/heroes/followers/SoldierMgr.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/shop/recharge/RechargeManager.h"
#include "game/tables/SkillTables.h"
#include "game/tables/TaskTables.h"

namespace game {
namespace {

/// The month before the arena's first season.
constexpr int kArenaEpochMonth = 2;
// The arena pass sells its points in lots.
constexpr int kArenaLotPoints = 8;
constexpr int kArenaLotPrice = 30;

int WholeDays(DateTime from, DateTime to) { return ToInt((to - from) / DateTime::kSecondsPerDay); }

// The body shared by both kinds of level-up. The level is read from the player's data during the
// call, so the event carries whatever is stored at that moment.
Json LevelUpOf(CharacterProfession profession, const std::string& role, const std::string& method) {
  return Json::Object({{"role_id", ValueOf(profession)},
                       {"role_type", role},
                       {"levelup_method", method},
                       {"role_name", SoldierMgr::GetName(profession)},
                       {"role_level", UserData::GetSoldierLevel(profession)}});
}

}  // namespace

void SensorsManager::GeneralLevelUp(CharacterProfession hero) {
  Track("role_levelup", LevelUpOf(hero, "武将", "碎片"));
}

void SensorsManager::SoldierLevelUp(CharacterProfession follower, const std::string& method) {
  Track("role_levelup", LevelUpOf(follower, "小兵", method));
}

void SensorsManager::SoldierLevelAwake(CharacterProfession follower) {
  // Each follower has a counter of his own, which starts at 1 so that the first break is reported
  // as number 1.
  const saved::Int breaks{"UpSoldier", Str("BreakTime", follower), 1};
  Track("soldier_break",
        Json::Object({{"soldier_name", SoldierMgr::GetName(follower)}, {"break_times", breaks.Get()}}));
  // Raised only after the event has been built: the record holds the number of the next break, not
  // of the last one.
  breaks.Add(1);
}

// The level comes from the saved record, so a new level has to be stored before this call to be
// the one reported.
void SensorsManager::SkillUp(int skillId) {
  Track("skill", Json::Object({{"skill_name", DataHeroSkill::Row(skillId)[HeroSkillType::Name]},
                               {"skill_level", saved::HeroSkillLevel(skillId).Get()}}));
}

void SensorsManager::SignInLog() {
  // Written once, on the first call that knows the server's day; later calls count from it.
  const saved::String firstDay{"SigninDay", "FirstDay"};
  // There is no day until the server's time has been known.
  if (firstDay.Get().empty() && !UserData::GetDay().empty()) firstDay.Set(UserData::GetDay());
  const auto first = DateTime::TryParse(firstDay.Get());
  // Signing in on the first day is day 1, and two days later it is day 3. Without a readable first
  // day the answer is also 1. Taking only the date of the current time keeps the hour out of the
  // count.
  const int day = 1 + (first ? WholeDays(*first, UserData::GetDateTime().Date()) : 0);
  Track("sign_in", Json::Object({{"account", saved::SigninDays().Get()}, {"signin_day", day}}));
}

void SensorsManager::DayTask(DayTaskKey task) {
  const auto row = DataDayTask::Row(task);
  Track("daily_task", Json::Object({{"task_name", row[DayTaskType::Title]}, {"task_point", row[DayTaskType::Score]}}));
}

// The days left run to the first of the next month. Adding the month to day 1, not to today,
// avoids dates such as 31 February and carries December over into January.
void SensorsManager::ZhuHouLingLog() {
  const DateTime now = UserData::GetDateTime();
  Track("duke_order", Json::Object({{"season_num", 1},
                                    {"duke_level", UserData::GetZhuhoulingLevel()},
                                    {"is_upgrade", saved::PassBought().Get()},
                                    {"total_points", UserData::GetZhuhoulingScore()},
                                    {"pay_points", saved::PassBuyScore().Get()},
                                    {"left_days", WholeDays(now, DateTime(now.Year(), now.Month(), 1).AddMonths(1))}}));
}

// The season is the saved month less 2, so month 3 is season 1 and a missing record gives 0.
// Bought points are turned into their price by the lot: 16 points are 2 lots and are reported as
// 60.
void SensorsManager::BWZLLog() {
  ArenaManager& arena = ArenaManager::Instance();
  Track("war_order",
        Json::Object({{"season_num", saved::ArenaRefreshMonth().GetOr(kArenaEpochMonth) - kArenaEpochMonth},
                      {"war_order_level", arena.GetArenaLevel()},
                      {"left_days", saved::ArenaLeftDays().Get()},
                      {"is_upgrade", saved::ArenaPassBought().Get()},
                      {"total_points", arena.GetArenaScore()},
                      {"pay_points", saved::ArenaBuyScore().Get() / kArenaLotPoints * kArenaLotPrice}}));
}

void SensorsManager::ClickActivity(const std::string& activityName) {
  Track("activity_click", Json::Object({{"activity_name", activityName}}));
}

// Shares its event name with RechargeGetTotalReward. The same recharge total goes under
// `fill_point` here and under `fill_amount` there, and the title or the level tells the two apart.
void SensorsManager::RechargeGetTitle(const std::string& titleName) {
  Track("fill_award",
        Json::Object({{"fill_point", RechargeManager::Instance().GetTotalRecharge()}, {"fill_title", titleName}}));
}

void SensorsManager::RechargeGetTotalReward(const std::string& rowKey) {
  Track("fill_award",
        Json::Object({{"fill_amount", RechargeManager::Instance().GetTotalRecharge()}, {"fill_level", rowKey}}));
}

void SensorsManager::RechargeGetTodayAdReward(int adCount) {
  Track("day_ad", Json::Object({{"day_ad_count", adCount}, {"day_ad_amount", UserData::GetTodayShowADCount()}}));
}

void SensorsManager::RechargeGetSingleReward(const std::string& rowKey) {
  const saved::Int count{"RechargeActivity", "SingleRechargeCount"};
  // The reported count includes the present reward: with 4 stored, the event says 5 and the record
  // is raised afterwards. The saturating sum keeps a full counter from overflowing.
  Track("single_recharge", Json::Object({{"single_level", rowKey}, {"single_count", SaturatingAdd(count.Get(), 1)}}));
  count.Add(1);
}

void SensorsManager::RechargeGetDayReward(const std::string& rowKey) {
  Track("day_recharge",
        Json::Object({{"day_amount", RechargeManager::Instance().GetTodayRecharge()}, {"day_level", rowKey}}));
}

}  // namespace game
