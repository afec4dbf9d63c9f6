// Rewarded ads, analytics and notifications, which come alive on the mobile platforms.

#include "engine/platform/Preferences.h"
#include "game/player/UserData.h"
#include "game/services/ServicesTest.h"
#include "game/services/ads/ADManager.h"
#include "game/services/analytics/AliyunLog.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/tables/ShopTables.h"

namespace game {
namespace {

using namespace testing;

// The platform is a template parameter, so each alias below is a fixture of its own that starts
// the game as if on that platform, with the sandbox on.
template <PlatformKind kPlatform>
class PlatformTest : public ServicesTest {
 protected:
  PlatformTest() : ServicesTest({.sandbox = true, .platform = kPlatform}) {}

  static SensorsManager& Analytics() { return SensorsManager::Instance(); }
  // The result says whether the request was accepted, while the reward is counted apart in
  // rewards. On Android the two come at different times.
  bool RequestAd() {
    return ADManager::Instance().ShowRewardVideoAD(ADType::FreeCoin, [this](ADType) { ++rewards; });
  }

  /// The properties of the latest event of each name.
  std::map<std::string, Json> Events() {
    std::map<std::string, Json> events;
    // A later event of the same name replaces the earlier one. An event that was never sent makes
    // at() throw, which fails the test.
    for (const Json& call : Sent("track")) events[call[0].AsString()] = call[1];
    return events;
  }

  int rewards = 0;
};

using DesktopReportsTest = PlatformTest<PlatformKind::Desktop>;
using AndroidReportsTest = PlatformTest<PlatformKind::Android>;
using IosReportsTest = PlatformTest<PlatformKind::Ios>;

TEST_F(DesktopReportsTest, AdsGrantAtOnceButNotTwiceInTwoSeconds) {
  EXPECT_TRUE(RequestAd());
  Do("wait 1.5");
  EXPECT_FALSE(RequestAd());
  Do("wait 0.6");
  EXPECT_TRUE(RequestAd());

  EXPECT_EQ(rewards, 2);
  EXPECT_EQ(UserData::GetShowADTotalCount(), 2);
  EXPECT_THAT(Sent("setEvent"), ElementsAre(Json::Array({"event_2"})));
}

// Desktop sends no analytics, yet the awakening must still be counted in the local record, because
// the count is game data and not part of the report.
TEST_F(DesktopReportsTest, NothingLeavesButTheCountsAreStillKept) {
  Analytics().SetUserProperties();
  Analytics().SoldierLevelAwake(CharacterProfession::DaMa);
  EXPECT_THAT(Sent("analytics"), IsEmpty());
  EXPECT_EQ(Do("get UpSoldier BreakTimeDaMa"), "2");
}

TEST_F(DesktopReportsTest, LogLinesEndInTheCommonFields) {
  // Read before the restart and the clock change, so a registration time made anew at the second
  // start would not match.
  const std::int64_t firstStart = AliyunLog::GetAliyunLogRegTime();
  Restart();
  Do("until scene LevelScene 20");
  Do("clock +100");
  EXPECT_THAT(
      AliyunLog::Instance().LifeLog(ELifeState::gem, ELifeType::add, 5),
      StartsWith(Str("logtype:strengthlog|strstate:gem|strtype:add|strnum:5|regtime:", firstStart, "|basetime:")));
  EXPECT_EQ(AliyunLog::Instance().Proplog(EPropstate::wear, 37, 1), "");
}

TEST_F(DesktopReportsTest, AFirstStartPast2038IsKeptWhole) {
  // The value is above 2147483647, so reading the stored text into a 32-bit int would damage it.
  Preferences::SetString("AliyunRegTime", "2214259201");
  EXPECT_EQ(AliyunLog::GetAliyunLogRegTime(), 2214259201);
}

TEST_F(AndroidReportsTest, OnlyAVerifiedVideoIsRewardedAndOnlyOnce) {
  const auto play = [&](std::initializer_list<const char*> events) {
    for (const char* event : events) Do(Str("callback OnShowAdCallback ", event));
  };
  EXPECT_TRUE(RequestAd());
  // A verification that comes before the video is shown doesn't count, so this run earns nothing.
  // The request stays open, and the next run needs no new one.
  play({"verify", "shown", "closed"});
  EXPECT_EQ(rewards, 0);
  // The parts after "shown" are the ad network, the code id and the price in hundredths: 250
  // becomes an ecpm of 2.5, and 2.5 / 1000 gives the 0.0025 earned by one view. The second
  // "closed" must not reward again.
  play({"shown|net|42|250", "clicked", "verify", "closed|net", "closed|net"});
  EXPECT_EQ(rewards, 1);

  EXPECT_EQ(Events().at("ad_show_end").Dump(),
            R"({"ad_position_type":"金币不足","ad_position":"金币不足","ad_platform":"net","code_id":"42","ecpm":2.5,)"
            R"("earnings":0.0025,"ad_result":"success","ad_click":true})");
}

TEST_F(IosReportsTest, AdsNeedTheAdFreePass) {
  EXPECT_FALSE(RequestAd());
  Do("set Shop isBuyAdVIP bool true");
  // Longer than the two-second pause between ads, so the pass alone decides the second request.
  Do("wait 2.1");
  EXPECT_TRUE(RequestAd());
  EXPECT_EQ(rewards, 1);
}

TEST_F(AndroidReportsTest, BattleEventsDescribeTheLineUp) {
  UserData::SetSelectHero(CharacterProfession::DW);
  Do("set General DW_ViceGeneral0 int 0");
  Do("set General DW_ViceGeneral1 int 6");
  Do("set General DW_ViceGeneral2 int 7");
  Do("set GameData GameStar int 580");
  Analytics().EndPlay("map", 3, "success", 90, 1, 12);
  Analytics().PvPBattle(1234.9F, 99.5F, false, "甲|乙|", "丙|", "7|");

  const auto events = Events();
  const Json& end = events.at("end_play");
  EXPECT_EQ(end["total_exp"], 580);
  // Helper slots keep their own numbers, so a gap isn't closed up: of the three slots just the
  // middle one gives a hero, reported as my_hero_3 with no my_hero_2 before it. The strength below
  // is therefore the sum of two fighting values.
  EXPECT_TRUE(end.Has("my_hero_3") && !end.Has("my_hero_2") && !end.Has("my_hero_4"));
  const float strength =
      UserData::GetGeneralFighting(CharacterProfession::DW) + UserData::GetGeneralFighting(CharacterProfession::LB);
  EXPECT_EQ(end["stength_hero"], Json(strength));
  // Strengths are cut and not rounded: 1234.9 becomes 1234 and 99.5 becomes 99. The | at the end
  // of a list adds no empty hero.
  EXPECT_EQ(events.at("pvp").Dump(), R"({"total_strength":1234,"enemy_strength":99,"result":"fail","battleTime":0,)"
                                     R"("my_hero_1":"甲","my_hero_2":"乙","he_hero_1":"丙","he_hero_lev_1":"7"})");
}

// A cost with the default way is not reported at all, while a gain without a text for its way is
// sent with an empty method. The balance in coin_left follows the currency passed in, here
// diamonds.
TEST_F(AndroidReportsTest, EconomyEventsCarryTheirReason) {
  Analytics().CostMoney(ConsumeWay::Default, 5, SensorsManager::kGold);
  Analytics().ObtainMoney(OutputWay::ShopSale, 5, SensorsManager::kDiamonds);
  Analytics().ObtainItems("宝箱", 2, OutputWay::ShopDayGiftzy3);

  const auto events = Events();
  EXPECT_FALSE(events.contains("cost_coins"));
  EXPECT_EQ(events.at("get_coins")["method"], "");
  EXPECT_EQ(events.at("get_coins")["coin_left"], UserData::GetDiamond());
  EXPECT_EQ(events.at("get_items").Dump(),
            R"({"item_name":"宝箱","item_type":"宝箱","item_num":2,"method":"每日礼包3","method_type":"内购"})");
}

TEST_F(AndroidReportsTest, SignInDaysCountFromTheFirstKnownDay) {
  Do("server time_url down");
  Do("focus off");
  Do("set UserData RefreshDay string ");
  Analytics().SignInLog();
  EXPECT_EQ(Events().at("sign_in")["signin_day"], 1);
  // With no known day the event says 1, but that guess isn't stored. A stored guess would falsify
  // later counts.
  EXPECT_TRUE(Do("get SigninDay FirstDay").IsNull());

  Do("set SigninDay FirstDay string 2024-03-13");
  Analytics().SignInLog();
  // The first day itself counts as 1, so a first day two days back gives 3.
  EXPECT_EQ(Events().at("sign_in")["signin_day"], 3);
}

TEST_F(IosReportsTest, EachReminderSaysWhatWillBeTrueByThen) {
  const auto leaveAt = [&](int hour, int minute) {
    // Moves to the given time on the next day, so the clock runs forward in each call whatever the
    // time is now. For 12:16 the target lies 43200 + 960 + 10 = 44170 seconds after midnight.
    Do(Str("clock +", DateTime::Now().Date().AddDays(1).AddSeconds(hour * 3600 + minute * 60 + 10) - DateTime::Now()));
    UserData::SetCurLife(UserData::maxLife);
    // Losing focus is what schedules the reminders, so the clock and the full life must be set
    // before it. Focus is given back afterwards so that the next call can leave again.
    Do("focus off");
    List<std::string> texts;
    for (const Json& request : Sent("daily")) texts.push_back(request["content"].AsString());
    Do("focus on");
    return texts;
  };
  const auto day = StartsWith("好久不见"), chest = StartsWith("紫水晶"), life = StartsWith("体力");
  const auto tip = AnyOf(StartsWith("左青龙"), StartsWith("忙完了没"));
  // The order of the texts depends on the time of leaving. Between 12:15 and 12:16 the first
  // reminder changes from a tip to the one for a long absence.
  EXPECT_THAT(leaveAt(12, 16), ElementsAre(day, chest, life));
  EXPECT_THAT(leaveAt(9, 0), ElementsAre(life, chest, tip));
  EXPECT_THAT(leaveAt(12, 15), ElementsAre(tip, chest, life));
}

}  // namespace
}  // namespace game
