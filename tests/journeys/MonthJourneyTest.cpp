#include "drive/Sight.h"
#include "game/activities/battles/ActivityModes.h"
#include "game/activities/mail/EmailManager.h"
#include "game/activities/ranks/RankManager.h"
#include "game/activities/tasks/DayTaskManager.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/server/ServerData.h"
#include "journeys/TappingPlayer.h"
#include "standins/Sandbox.h"
#include "support/Knob.h"

namespace game {
namespace {

/// Where every function of the lobby is open.
constexpr int kAllOpen = 7;
constexpr double kDay = 86400;
/// The daily tasks take over from the newbie activity on this login day.
constexpr int kFirstVeteranDay = 11;

/// A player who starts afresh in the sandbox and comes back every day for a month, playing by taps and the autopilot
/// alone.
class MonthJourneyTest : public TappingPlayer {
 protected:
  MonthJourneyTest() : TappingPlayer({.sandbox = true, .seed = static_cast<std::uint64_t>(Knob("TEST_SEED", 1))}) {}

  /// Taps one after another, without answering what they open.
  void Press(std::initializer_list<std::string> controls) {
    for (const std::string& control : controls) {
      Do("tap " + control);
      Do("wait 0.5");
    }
  }

  void GoHome() {
    Settle();
    TurnTo(kMainPage);
  }

  /// On some days a column has more buttons than it shows folded.
  void Unfold(const std::string& button) {
    for (const char* arrow : {"MainBtns.OnClickLeftBtn", "MainBtns.OnClickRightBtn"}) {
      if (!CanTap(button) && CanTap(arrow)) Press({arrow});
    }
  }

  void PlayAMatch() {
    ClaimWarSouls();
    Tap("Main.PlayMatchGame");
  }

  void GrowUp() {
    for (int visit = 0; visit < 30 && UserData::GetLevel() < kAllOpen; ++visit) {
      if (saved::HeroPageUnlocked().Get()) TendHeroes();
      TendFollowers();
      PlayAMatch();
    }
    ASSERT_GE(UserData::GetLevel(), kAllOpen);
  }

  void SignIn(int day) {
    Unfold("CenterBtn.OnClickButton");
    Press({"CenterBtn.OnClickButton", "SigninBtn.OnClickButton"});
    if (CanTap("SigninWindow.OnClickReward")) Press({"SigninWindow.OnClickReward"});
    Settle();
    EXPECT_EQ(saved::SigninDays().Get(), day <= 28 ? day : day - 7);
  }

  void ClaimMail() {
    const int diamonds = UserData::GetDiamond();
    const bool hasGifts = EmailManager::Instance().GetMailCount() > 1;
    Press({"LevelSceneBtn.OnClickSetting", "SettingWindow.OnClickEmail", "EmailWindow.OnClickGetAllBtn",
           "EmailWindow.OnClickDelAllBtn"});
    Settle();
    EXPECT_EQ(UserData::GetDiamond() - diamonds, hasGifts ? 100 : 0);
    GoHome();
  }

  /// Today's mode of the four, played by the autopilot; a win pays the prize that its card shows.
  void PlayTheActivity() {
    Press({"Main.OnClickActivity"});
    const ActivityMode mode(saved::NowActivity().Get());
    EXPECT_TRUE(mode.CheckUnlocked());
    if (yesterday) EXPECT_EQ(mode.index, yesterday->Next().index) << "the modes take turns";
    yesterday = mode;
    EXPECT_EQ(mode.TriesLeft(), ActivityMode::kTriesADay);
    modesMet.insert(mode.index);
    const double purse = UserData::GetCoin();
    const int prize = mode.Prize()[0].GetRewardNum();
    Do(Str("tap ActivityObj.OnClickPlayActivity ", mode.index));
    Settle();
    EXPECT_EQ(mode.TriesLeft(), ActivityMode::kTriesADay - 1);
    if (lastResult == "ActivityWinWindow.OnClickOk") {
      ++activitiesWon;
      EXPECT_GE(UserData::GetCoin() - purse, prize);
    }
    GoHome();
  }

  /// The two daily tasks that a purse of coins can do: five levels of followers and two of the hero.
  void DoTheChores() {
    const auto& daily = DayTaskManager::Instance();
    TendHeroes();
    TendHeroes();
    TurnTo(kFollowerPage);
    for (int turn = 0; turn < 15 && daily.GetTaskState(DayTaskKey::A2) == TaskState::Go; ++turn) {
      // A follower at the top of its stage trades this button for another.
      const int rows = drive::FindControls("UpSoldierBox.OnClickUpLevelByCoin").Count();
      if (rows == 0) break;
      Press({Str("UpSoldierBox.OnClickUpLevelByCoin ", turn % rows)});
    }
    Settle();
  }

  /// Claims what the day's play has earned: the newbie activity's tasks in the first ten login days, then the daily
  /// ones.
  void ClaimTasks() {
    const bool isNewbie = UserData::GetTotalLoginDay() < kFirstVeteranDay;
    const std::string button = isNewbie ? "NewbieBtn.OnClickButton" : "TaskBtn.OnClickButton";
    Unfold(button);
    Press({button});
    const auto [window, row] = isNewbie ? std::pair{"NewbieActivityWindow", "GrowthTaskItem.OnClickGetBtn"}
                                        : std::pair{"DayTaskWindow", "DayTaskItem.OnClickGetBtn"};
    int claimed = 0;
    for (; claimed < 20 && CanTap(row); ++claimed) {
      Press({row});
      AnswerAllBut(window);
    }
    (isNewbie ? newbieTasks : dailyTasks) += claimed;
    if (!isNewbie) EXPECT_GT(DayTaskManager::Instance().GetTotalScore(), 0) << "the chores are worth points";
    GoHome();
  }

  /// The pass's points grow with the matches, and start again with the month.
  void ClaimThePass() {
    const int score = UserData::GetZhuhoulingScore();
    if (score < passScore) {
      EXPECT_TRUE(IsNewMonth()) << score << " after " << passScore;
      ++passSeasons;
    }
    passScore = score;
    Unfold("ZhlBtn.OnClickButton");
    Press({"ZhlBtn.OnClickButton"});
    for (int level = 0; level < 40 && CanTap("ZhuhoulingObj.onClickFreeRewardBtn"); ++level) {
      Press({"ZhuhoulingObj.onClickFreeRewardBtn"});
      AnswerAllBut("ZhuHouLingWindow");
      ++passRewards;
    }
    GoHome();
  }

  bool IsNewMonth() const { return UserData::GetDateTime().Day() < lastDay; }

  void CollectForThePlace() {
    Press({"RankBtn.OnClickButton"});
    for (const RankType type : {RankType::LevelRank, RankType::SoarRank, RankType::GeneralRank}) {
      EXPECT_GT(RankManager::Instance().GetMyRankNumByType(type), 0);
    }
    EXPECT_THAT(Texts("RankListWindow"), testing::Contains(UserData::GetUserName()).Times(6));
    for (const bool isFirstLook : {true, false}) {
      GoHome();
      const int diamonds = UserData::GetDiamond();
      Press({"Main.OnClickRankSoaring"});
      Settle();
      EXPECT_EQ(UserData::GetDiamond() > diamonds, isFirstLook);
    }
  }

  void ExpectSound() {
    EXPECT_GE(UserData::GetCoin(), 0);
    EXPECT_GE(UserData::GetDiamond(), 0);
    EXPECT_GE(UserData::GetCurLife(), UserData::gameLife) << "a night refills life";
  }

  std::optional<ActivityMode> yesterday;
  std::set<int> modesMet;
  int activitiesWon = 0, newbieTasks = 0, dailyTasks = 0, passRewards = 0, passScore = 0, passSeasons = 1, lastDay = 0;
};

TEST_F(MonthJourneyTest, AFreshSandboxSaveIsPlayedForAMonth) {
  Do("until scene LevelScene 30");
  Settle();
  GrowUp();
  ClaimMail();
  for (int day = 1; day <= 30 && !HasFailure(); ++day) {
    SCOPED_TRACE(Str("day ", day, ", level ", UserData::GetLevel()));
    SignIn(day);
    PlayTheActivity();
    // A match every other day keeps the month within a few minutes under the sanitizers.
    if (day % 2 == 1) PlayAMatch();
    DoTheChores();
    ClaimTasks();
    ClaimThePass();
    CollectForThePlace();
    lastDay = UserData::GetDateTime().Day();
    Do(Str("clock +", kDay));
    Restart();
    Do("until scene LevelScene 30");
    Settle();
    ExpectSound();
  }
  RecordProperty("figures", Str(matches, " battles, level ", UserData::GetLevel(), ", activities won ", activitiesWon,
                                ", tasks ", newbieTasks, " + ", dailyTasks, ", pass rewards ", passRewards));
  for (int mode = 0; mode < ActivityMode::kCount; ++mode) {
    if (ActivityMode(mode).CheckUnlocked()) EXPECT_TRUE(modesMet.contains(mode)) << "mode " << mode;
  }
  EXPECT_GT(activitiesWon, 0);
  EXPECT_GT(newbieTasks, 0);
  EXPECT_GT(dailyTasks, 0);
  EXPECT_GT(passRewards, 0);
  EXPECT_EQ(passSeasons, 2) << "the month turned once";
  EXPECT_EQ(EmailManager::Instance().GetMailCount(), 1) << "only the unread one is left";
  // A restore takes back only the records that the game keeps.
  const Json cloud = standins::Sandbox::Get().server->store.Get("save/" + ServerData::Instance().openKey);
  ASSERT_GT(cloud.Count(), 0);
  for (const auto& [record, entries] : cloud.Members()) EXPECT_TRUE(RecordManager::IsKnownRecord(record)) << record;
}

}  // namespace
}  // namespace game
