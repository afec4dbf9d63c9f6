/*
 * Checks cooldowns against a clock that the tests move by hand, then the language choice, shared
 * icons, the developer log and the scale animations. The cooldown tests shift unixSeconds, drop
 * the timers held by the manager and fetch them again, so their results also show what outlives
 * the loaded objects. The remaining tests set a record, mode or time and look at what the helpers
 * then give or draw.
 */
#include "engine/platform/FileSystem.h"
#include "game/battle/CharacterProfession.h"
#include "game/battle/GameData.h"
#include "game/player/records/RecordManager.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/CountDownTimerManager.h"
#include "game/shell/Effects.h"
#include "game/shell/GameEntry.h"
#include "game/shell/LanguageManager.h"
#include "game/shell/Log.h"
#include "game/shell/widgets/CountdownLabel.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

class CooldownTest : public EngineTest {
 protected:
  static CountDownTimerManager& Cooldowns() { return CountDownTimerManager::Instance(); }
  static std::shared_ptr<CountDown> Start(int period) {
    Cooldowns().AddCountDownTimer("Chest", period);
    return Reread();
  }
  // ClearAllCountDown drops the loaded timers but not their progress, so the next fetch builds
  // them anew, as after a restart. ClearCountDownTimer, by contrast, removes a timer for good.
  static std::shared_ptr<CountDown> Reread() {
    Cooldowns().ClearAllCountDown();
    return Cooldowns().GetCountDownTimer("Chest");
  }
};

TEST_F(CooldownTest, RepeatsAndCanKeepItsProgressOverARestart) {
  const auto cooldown = Start(300);
  unixSeconds += 299;
  EXPECT_FALSE(cooldown->IsTimeUp());
  unixSeconds += 1;
  EXPECT_TRUE(cooldown->IsTimeUp());
  // Now 1000 seconds have passed: three whole periods of 300 and 100 seconds of the fourth, which
  // leaves 200, or 03:20.
  unixSeconds += 700;
  EXPECT_EQ(cooldown->GetCoolDownCount(), 3);
  EXPECT_EQ(cooldown->GetCurrentTimeMS(), "03:20");

  // With false the finished periods are dropped while the running one goes on, so 200 seconds are
  // still left.
  Cooldowns().ResetCountDownTimer("Chest", false);
  EXPECT_FALSE(Reread()->IsTimeUp());
  EXPECT_EQ(Reread()->GetCurrentTime(), 200);
  Cooldowns().ClearCountDownTimer("Chest");
  EXPECT_FALSE(Cooldowns().GetCountDownTimer("Chest"));
}

TEST_F(CooldownTest, CanBeShortenedOrEnded) {
  // Four hours less three leave 3600 seconds.
  Start(14400)->DelHouseTime(3);
  EXPECT_EQ(Reread()->GetCurrentTimeMS(), "01:00:00");
  Reread()->PlayEnd();
  EXPECT_TRUE(Reread()->IsTimeUp());
}

TEST_F(CooldownTest, SurvivesAClockPutBackAndAPeriodOfZero) {
  Start(300);
  // The clock now stands before the timer's start. The period begins again in full from the new
  // time instead of lasting 5000 seconds longer.
  unixSeconds -= 5000;
  EXPECT_EQ(Reread()->GetCurrentTime(), 300);
  unixSeconds += 10;
  EXPECT_EQ(Reread()->GetCurrentTime(), 290);

  // A period of zero must not upset the count of whole periods; the timer is simply up.
  const auto empty = Start(0);
  empty->RestarCurrentTime(false);
  EXPECT_TRUE(empty->IsTimeUp());
  EXPECT_EQ(empty->GetCurrentTimeHMS(), "00:00:00");
}

TEST_F(CooldownTest, KeepsCountingPast2038) {
  // The timer starts 100 seconds before the 32-bit limit and is read 300 seconds after it. Of the
  // 400 seconds gone, one period is complete.
  unixSeconds = static_cast<double>(std::numeric_limits<std::int32_t>::max()) - 100;
  const auto chest = Start(300);
  unixSeconds += 400;
  EXPECT_TRUE(Reread()->IsTimeUp()) << "the clock has not gone back";
  EXPECT_EQ(Reread()->GetCoolDownCount(), 1);
  // With true the period starts at this moment. Had the 100 seconds already run been kept, 190
  // would be left below.
  Reread()->RestarCurrentTime(true);
  unixSeconds += 10;
  EXPECT_EQ(Reread()->GetCurrentTime(), 290);
  // An hour is twelve whole periods of 300 seconds, so the timer is up but the 290 seconds left
  // stay as they were.
  Reread()->DelHouseTime(1);
  EXPECT_EQ(Reread()->GetCurrentTime(), 290) << "an hour off a period of five minutes leaves the periods as they ran";
  EXPECT_TRUE(Reread()->IsTimeUp());
}

TEST_F(CooldownTest, ALabelWaitsForTheServerAndTellsOnceOfTheEnd) {
  const auto node = Build(R"(<Text class="CountdownLabel" pattern="{0}后免费" clock="ms" needsServerTime="true"/>)");
  const auto shownAfter = [&](int seconds) {
    unixSeconds += seconds;
    RunFrames(2);
    return node->Get<Text>()->GetText();
  };
  int ends = 0;
  Start(90);
  node->Get<CountdownLabel>()->CountCooldown("Chest", [&ends] { ++ends; });
  // Ten seconds have passed, yet the full period is shown until initGameTime is set. They do
  // count: the next text is 01:20.
  EXPECT_EQ(shownAfter(10), "01:30后免费");
  GameData::Instance().initGameTime = true;
  EXPECT_EQ(shownAfter(0), "01:20后免费");
  // At 95 seconds the period of 90 is over. The label stays at zero instead of showing the next
  // period, and reports the end once.
  EXPECT_EQ(shownAfter(85), "00:00后免费");
  EXPECT_EQ(shownAfter(5), "00:00后免费");
  EXPECT_EQ(ends, 1);
}

using ShellServicesTest = EngineTest;

TEST_F(ShellServicesTest, AValidStoredLanguageWinsOverTheDevices) {
  // An empty, unknown or numeric entry gives way to the device's language; a known name wins over
  // it.
  const std::tuple<const char*, DeviceLanguage, LanguageType> cases[] = {
      {"", DeviceLanguage::ChineseTraditional, LanguageType::Fanti},
      {"", DeviceLanguage::Other, LanguageType::English},
      {"Korean", DeviceLanguage::Japanese, LanguageType::Korean},
      {"Elvish", DeviceLanguage::Japanese, LanguageType::Japanese},
      {"77", DeviceLanguage::Chinese, LanguageType::Chinese},
  };
  for (const auto& [stored, device, expected] : cases) {
    RecordManager::SaveRecord("GameSettingData", "GameLanguage", stored);
    GetDevice().language = device;
    LanguageManager::Init();
    const auto label = Build(R"(<Label key="MS_Loading"/>)")->Get<Text>();
    RunFrames();
    EXPECT_EQ(label->GetText(), DataLanguage::Row(LanguageKey::MS_Loading)[expected]) << stored;
  }
}

TEST_F(ShellServicesTest, EverySharedIconExists) {
  const auto image = Build("<Image/>")->Get<Image>();
  for (const auto hero : AllHeroes()) {
    GameEntry::SetHeroIcon(hero, image, image, image);
    EXPECT_TRUE(GameEntry::GetHeroWindowIcon(hero) && GameEntry::GetDebrisIcon(hero));
  }
  for (const auto kind : MembersOf<CharacterProfession>()) EXPECT_TRUE(GameEntry::GetSoldierIcon(kind));
  // Grades run from 0 to 4 while stars run from 1 to 5, hence the added one.
  for (int grade = 0; grade <= 4; ++grade) {
    EXPECT_TRUE(GameEntry::GetBattleHeroBG(grade));
    EXPECT_TRUE(GameEntry::GetQualityBg(Str(grade)) && GameEntry::GetStar(grade + 1) &&
                GameEntry::GetStarBG(grade + 1));
  }
}

TEST_F(ShellServicesTest, TheLogFileTakesErrorsOnlyInDeveloperMode) {
  Log::Init(true);
  Log::Error("quiet");
  ApplicationManager::appMode = AppMode::Developing;
  Log::Error("loud");
  // A missing file reads as empty text, which then fails the check for "loud".
  const auto log = Files().Read(dataFolder + "/Log/2024-03-15.txt").value_or("");
  EXPECT_THAT(log, testing::AllOf(HasSubstr("loud"), Not(HasSubstr("quiet"))));
}

TEST_F(ShellServicesTest, BannersPopUpStayAndLeave) {
  const auto panel = Node::Create("panel");
  const auto banner = Node::Create("banner");
  CustomAnimation::PlayScale4(panel);
  CustomAnimation::PlayScale5(banner);
  // At 1.3 seconds the panel stands at full size while the banner has already folded flat. By 2.1
  // seconds the panel is gone too.
  RunSeconds(1.3F);
  EXPECT_EQ(panel->LocalScale(), Vec3(1));
  EXPECT_EQ(banner->LocalScale(), Vec3(1, 0, 1));
  RunSeconds(0.8F);
  EXPECT_EQ(panel->LocalScale(), Vec3(0));
}

}  // namespace
}  // namespace game
