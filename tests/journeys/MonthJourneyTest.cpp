#include "game/activities/battles/ActivityModes.h"
#include "game/activities/mail/EmailManager.h"
#include "game/activities/ranks/RankManager.h"
#include "game/activities/tasks/DayTaskManager.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/battle/MatchTest.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

/// A player who comes back to the sandbox every day, and does everything by taps.
class MonthJourneyTest : public MatchTest {
 protected:
  MonthJourneyTest() : MatchTest({.sandbox = true}) {}

  void Tap(std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
      Do(Str("tap ", control));
      Do("wait 0.5");
    }
  }

  void AwaitLobby() {
    Do("until scene LevelScene 20");
    Do("wait 2");
    GoHome();
  }

  void GoHome() {
    Do("close-windows");
    Tap({"MainBtn.OnClickBtn 2"});
  }

  /// On some days a column has more buttons than it shows folded.
  void Unfold(const std::string& button, const char* arrow) {
    if (!Contains(Do("tree").Dump(), button)) Tap({arrow});
  }

  void WinBattle() {
    Do("until scene GameScene 30");
    Do("wait 1");
    teams = GameData::Instance().allTeam;
    for (int team = 1; team < teams.Count(); ++team) Wipe(*teams[team], teams[0]);
  }

  void SignIn(int day) {
    Unfold("CenterBtn.OnClickButton", "MainBtns.OnClickLeftBtn");
    Tap({"CenterBtn.OnClickButton", "SigninBtn.OnClickButton", "SigninWindow.OnClickReward",
         "RewardWindow.OnClickReward", "ActivityCenterWindow.OnClickClose"});
    EXPECT_EQ(saved::SigninDays().Get(), day <= 28 ? day : day - 7);
  }

  void PlayActivity(int day) {
    const ActivityMode mode((day - 1) % ActivityMode::kCount);
    Tap({"Main.OnClickActivity"});
    EXPECT_EQ(saved::NowActivity().Get(), mode.index);
    EXPECT_EQ(mode.TriesLeft(), 3);
    // Every seventh day meets each mode in turn.
    if (day % 7 != 1) return GoHome();
    const double purse = UserData::GetCoin();
    Do(Str("tap ActivityObj.OnClickPlayActivity ", mode.index));
    WinBattle();
    Do("until control ActivityWinWindow.OnClickOk 20");
    EXPECT_EQ(UserData::GetCoin() - purse, mode.Prize()[0].GetRewardNum());
    Tap({"ActivityWinWindow.OnClickOk"});
    AwaitLobby();
    EXPECT_EQ(mode.TriesLeft(), 2);
  }

  void OpenASuperiorBag() {
    Tap({"MainBtn.OnClickBtn 0", "ShopChestItem.OnClickBoxBtn 1"});
    GoHome();
  }

  void DoTasks(int day) {
    const auto& daily = DayTaskManager::Instance();
    EXPECT_EQ(daily.GetTotalScore(), 0);
    EXPECT_EQ(daily.GetTaskProgress(DayTaskKey::A9), 0);
    OpenASuperiorBag();
    if (day == 1) {
      Tap({"NewbieBtn.OnClickButton", "GrowthTaskItem.OnClickGetBtn"});
      EXPECT_EQ(NewbieActivityManager::Instance().GetTotalScore(), 10);
    } else if (day > 10) {
      Unfold("TaskBtn.OnClickButton", "MainBtns.OnClickRightBtn");
      Tap({"TaskBtn.OnClickButton", "DayTaskItem.OnClickGetBtn"});
      EXPECT_EQ(daily.GetTaskState(DayTaskKey::A9), TaskState::End);
      EXPECT_EQ(daily.GetTotalScore(), 10);
    }
    GoHome();
  }

  void ClaimMail() {
    const int diamonds = UserData::GetDiamond();
    Tap({"LevelSceneBtn.OnClickSetting", "SettingWindow.OnClickEmail", "EmailWindow.OnClickGetAllBtn",
         "EmailWindow.OnClickDelAllBtn"});
    EXPECT_EQ(UserData::GetDiamond(), diamonds + 100);
    GoHome();
  }

  void WinAMatch() {
    Tap({"Main.PlayMatchGame"});
    WinBattle();
    Do("until control GameEndWindow.OnClickOkBtn 30");
    Tap({"GameEndWindow.OnClickOkBtn"});
    AwaitLobby();
  }

  void CollectForThePlace() {
    Tap({"RankBtn.OnClickButton"});
    for (const RankType type : {RankType::LevelRank, RankType::SoarRank, RankType::GeneralRank}) {
      EXPECT_GT(RankManager::Instance().GetMyRankNumByType(type), 0);
    }
    EXPECT_THAT(Texts("RankListWindow"), testing::Contains(UserData::GetUserName()).Times(6));
    for (const bool isFirstLook : {true, false}) {
      GoHome();
      const int diamonds = UserData::GetDiamond();
      Tap({"Main.OnClickRankSoaring"});
      EXPECT_EQ(UserData::GetDiamond() > diamonds, isFirstLook);
    }
  }
};

TEST_F(MonthJourneyTest, EveryDayBringsItsSignInActivityTasksAndRankReward) {
  Do("until scene LevelScene 20");
  Do("preset veteran");
  AwaitLobby();
  ClaimMail();
  WinAMatch();
  for (int day = 1; day <= 30 && !HasFailure(); ++day) {
    SCOPED_TRACE(Str("day ", day));
    SignIn(day);
    PlayActivity(day);
    DoTasks(day);
    CollectForThePlace();
    Do("clock +86400");
    Restart();
    AwaitLobby();
  }
  EXPECT_EQ(EmailManager::Instance().GetMailCount(), 1) << "only the unread one is left";
}

}  // namespace
}  // namespace game
