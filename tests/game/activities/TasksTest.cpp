/*
 * Checks the daily, growth and merge tasks and the daily sign-in, from progress and points through
 * to the rewards paid, the saved state and what the windows show. The fixture puts a veteran into
 * the lobby at a fixed noon with no diamonds. Tests then set progress or dates directly, open a
 * window and press its buttons, since the path from button to reward is what they are after. Much
 * depends on the clock: the time has to be set before anything that is measured from it, and a new
 * day only counts once the tick has run.
 */
#include "engine/ui/Screen.h"
#include "game/activities/buttons/FuncBtn.h"
#include "game/activities/tasks/DayTaskManager.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/activities/tasks/ScoreTrack.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardManager.h"
#include "game/shell/Params.h"
#include "game/shell/windows/UIManager.h"
#include "journeys/GameTest.h"
#include "support/Calendar.h"

namespace game {
namespace {

using testing::Contains;
using testing::Not;

// Noon keeps the short waits of a test from running across midnight by accident.
const DateTime kNoon{2030, 5, 6, 12};

DayTaskManager& Daily() { return DayTaskManager::Instance(); }
NewbieActivityManager& Newbie() { return NewbieActivityManager::Instance(); }

/// A veteran in the lobby, at a known time.
class TasksTest : public GameTest {
 protected:
  // The preset comes first, and then the time and the balance that the tests rely on are laid over
  // it.
  TasksTest() {
    Do("preset veteran");
    PassTo(kNoon);
    UserData::SetDiamond(0);
  }

  /// Also lets the tick notice a new day.
  void PassTo(DateTime time) {
    SetServerTime(time);
    // Slightly more than a second, so that a tick that runs once a second has its turn.
    Do("wait 1.1");
  }
  // Closing the other windows first makes sure that the window is built from the current state and
  // that texts and taps belong to it alone.
  void Open(const std::string& window) {
    Do("close-windows");
    UIManager::OpenUIWindow(window);
    Do("wait 0.6");
  }
  void Tap(const std::string& control) {
    Do("tap " + control);
    Do("wait 0.6");
  }
  // Stores the merge as a moment, counted back from the current server time. Move the clock first
  // and call this after, or the age will be off by the jump.
  static void SetMergeAge(int seconds) {
    RecordManager::SaveTempRecord(STR::Player, "LastMergeTime", Str(UserData::GetTimeStamp() - seconds));
  }
};

TEST_F(TasksTest, DailyTasksAreListedClaimableRunningLockedClaimed) {
  // Replaces the titles with the keys behind a "#", which lets the filter below pick them out from
  // the other texts of the window.
  for (const DayTaskKey key : MembersOf<DayTaskKey>()) Do(Str("cell DayTask ", key, " Title #", key));
  Daily().AddTaskProgress(DayTaskKey::A3, 9);
  Daily().AddTaskProgress(DayTaskKey::A5, 1);
  // A12 gets progress after it has ended and must still come last, while A3 leads the list.
  Daily().SetTaskState(DayTaskKey::A12, TaskState::End);
  Daily().AddTaskProgress(DayTaskKey::A12, 1);
  Open("DayTaskWindow");
  auto titles = Texts("DayTaskWindow");
  std::erase_if(titles, [](const std::string& text) { return !text.starts_with('#'); });
  EXPECT_EQ(Join(titles, ""), "#A3#A5#A8#A7#A6#A9#A4#A10#A2#A11#A1#A12");
}

TEST_F(TasksTest, DailyPointsOpenBoxesAndFillTheBottomBar) {
  Daily().AddTaskProgress(DayTaskKey::A2, 5);
  Daily().AddTaskProgress(DayTaskKey::A3, 2);
  Open("DayTaskWindow");
  Tap("DayTaskWindow.OnClickBox 0");
  EXPECT_THAT(Texts(), Contains("活跃点数不够30，请完成任务获取活跃值"));
  Tap("DayTaskItem.OnClickGetBtn");
  // The same control again: the row just claimed has sunk to the end, so the second claimable task
  // is now the first.
  Tap("DayTaskItem.OnClickGetBtn");
  Do("wait 4");
  EXPECT_TRUE(Daily().GetRedState());

  // The veteran may own bags already, so the box is checked by the difference.
  const int bags = UserData::GetItemNum(ItemKey::A1007);
  Tap("DayTaskWindow.OnClickBox 0");
  Tap("DayTaskRewardWindow.OnClickGetBtn");
  EXPECT_EQ(UserData::GetItemNum(ItemKey::A1007), bags + 1);
  EXPECT_FALSE(Daily().GetRedState());
  Tap("DayTaskWindow.OnClickBox 0");
  EXPECT_THAT(Texts(), Contains("已经领取过，明天再来"));

  Tap("DayTaskWindow.OnClickGetDiamondBtn");
  EXPECT_EQ(UserData::GetDiamond(), 20);
  EXPECT_THAT(Texts(), Contains("0/20"));
}

TEST_F(TasksTest, TheLastBoxPaysThePickedHeroButNotAfterTheDayHasChanged) {
  // The same presses twice, the second time with the day changing between the pick and the claim.
  // Then no fragment is paid, the box is back at state 0 and the task window is gone.
  for (const bool doesDayChange : {false, true}) {
    Daily().Reset();
    // Exactly enough points for the last of the boxes.
    Daily().AddScore(100);
    for (const auto hero : AllHeroes()) UserData::SetHeroUnlock(hero, 0);
    UserData::SetHeroDebris(CharacterProfession::DW, 0);
    Open("DayTaskWindow");
    Tap("DayTaskWindow.OnClickBox 2");
    Tap("DayTaskOptionalItem.OnClickItem");
    // Does what midnight does to the tasks while the window with the picked hero is still open.
    if (doesDayChange) Daily().Reset();
    Tap("DayTaskOptionalWindow.OnClickGetBtn");
    EXPECT_EQ(UserData::GetHeroDebris(CharacterProfession::DW), doesDayChange ? 0 : 1);
    EXPECT_EQ(Daily().GetBoxState(2), doesDayChange ? 0 : 2);
    EXPECT_EQ(static_cast<bool>(UIManager::GetUI("DayTaskWindow")), !doesDayChange);
  }
}

TEST_F(TasksTest, StaleDailyButtonsPayNothing) {
  Daily().AddTaskProgress(DayTaskKey::A2, 5);
  Daily().AddScore(20);
  Open("DayTaskWindow");
  // Wipes the progress behind the open window, whose buttons still look claimable. A press must
  // look at the record again and not trust what was drawn.
  RecordManager::CleanRecord("DayTask");
  Tap("DayTaskWindow.OnClickGetDiamondBtn");
  Tap("DayTaskItem.OnClickGetBtn");
  EXPECT_EQ(UserData::GetDiamond(), 0);
  EXPECT_EQ(Daily().GetTotalScore(), 0);
}

TEST_F(TasksTest, TheDailyCountdownStartsAnewAfterMidnight) {
  SetServerTime({2030, 5, 6, 23, 59, 59});
  Open("DayTaskWindow");
  PassTo({2030, 5, 7, 23, 0, 1});
  Open("DayTaskWindow");
  // At 23:00:01 there are 59:59 left, and the waits use up a second or two. Matching only up to
  // "59:5" allows for ten seconds.
  EXPECT_THAT(Texts(), Contains(testing::StartsWith("剩余时间：59:5")));
}

TEST_F(TasksTest, GrowthTasksCountAheadOfTheirDayAndPayOneMilestoneAPress) {
  SetLoginDay(1);
  // T12 gets its full 15 on the first day, though it can't be claimed yet.
  Newbie().AddTaskProgress(NewbieTaskKey::T12, 15);
  Newbie().AddTotalScore(140);
  Open("NewbieActivityWindow");
  Tap("GrowthTaskItem.OnClickGetBtn");
  EXPECT_EQ(UserData::GetDiamond(), 30);
  // The full T12 is left out while its day is locked, so after the one claim nothing else is due.
  EXPECT_FALSE(Newbie().FirstClaimableDay());
  Tap("GrowthTaskActivity.OnClickLockedDay");
  EXPECT_THAT(Texts(), Contains("登录第2天开启"));
  // The state grows by one key for each press, although 140 points are enough for both milestones
  // from the start.
  for (const char* claimed : {",A1", ",A1,A2"}) {
    Tap("GrowthTaskActivity.GetTotalScoreReward");
    EXPECT_EQ(Newbie().GetTotalScoreState(), claimed);
  }

  // After the restart the progress can only come from the save.
  Restart();
  Do("until scene LevelScene 20");
  SetLoginDay(2);
  // One more on top of 15 must not show as 16/15.
  Newbie().AddTaskProgress(NewbieTaskKey::T12, 1);
  EXPECT_EQ(Newbie().GetTaskListByDay(1).back(), 0);
  Open("NewbieActivityWindow");
  EXPECT_THAT(Texts(), Contains("15/15"));
}

// Crowded or not, each prize stands where its points fall on the bar, clear of its neighbours and still readable,
// and the bar fills by the score alone.
TEST_F(TasksTest, MilestonesStandWhereTheirPointsFallAndTheBarFillsByTheScore) {
  SetMergeAge(60);
  Newbie().AddTotalScore(150);
  Newbie().AddMergeActivityScore(105);
  List<int> growth, merge;
  for (const auto& row : DataNewbieTotalScore::Rows()) growth.push_back(row.Int(NewbieTotalScoreType::TotalScore));
  for (const auto& row : DataActivityMerge::Rows()) {
    // Only the rows with a "B" key are points on the bar.
    if (row.Key().starts_with("B")) merge.push_back(row.Int(ActivityMergeType::TargetNum));
  }
  const struct {
    std::string window;
    int score;
    List<int> targets;
  } cases[] = {{"NewbieActivityWindow", 150, growth}, {"ActivityMergeWindow", 105, merge}};
  for (const auto& [window, score, targets] : cases) {
    Open(window);
    const Node& root = UIManager::GetUI(window)->GetNode();
    const Node& track = root.GetAllInChildren<ScoreTrack>()[0]->GetNode();
    // The last target is the full length of the bar, so the table's rows must rise. If it were
    // 200, a score of 150 would fill 0.75 and a prize at 50 would stand at a quarter.
    const float length = static_cast<float>(targets.back());
    EXPECT_FLOAT_EQ(track.Find("bar/level")->Get<Image>()->Fill(), static_cast<float>(score) / length) << window;
    const Rect bar = ScreenRect(track.Find("bar"));
    const auto stops = root.GetAllInChildren<GrowthScore>();
    // The loop uses one index for prizes and targets, so differing counts have to stop the test
    // here.
    ASSERT_EQ(stops.Count(), targets.Count()) << window;
    for (int index = 0; index < stops.Count(); ++index) {
      const Rect prize = ScreenRect(stops[index]->GetNode().Find("prize"));
      EXPECT_NEAR(prize.Center().x, bar.min.x + bar.Size().x * static_cast<float>(targets[index]) / length, 1)
          << window << " " << targets[index];
      EXPECT_GE(prize.Size().x, 48) << window << " " << targets[index];
      // The first prize has no neighbour on its left to keep clear of.
      if (index == 0) continue;
      EXPECT_GE(prize.min.x - ScreenRect(stops[index - 1]->GetNode().Find("prize")).max.x, 6)
          << window << " " << targets[index];
    }
  }
}

TEST_F(TasksTest, ADamagedLoginCountIsReadAsNoneOrACentury) {
  // The lowest int reads as no login at all, so the next login makes it 1 instead of counting up
  // from a huge negative number.
  SetLoginDay(std::numeric_limits<int>::min());
  EXPECT_EQ(UserData::GetTotalLoginDay(), 0);
  Open("NewbieActivityWindow");
  EXPECT_THAT(Texts("NewbieActivityWindow"), Contains(testing::StartsWith("剩余时间：10天")));
  // A login is counted once per day, so the date has to move on before it is recorded.
  PassTo(kNoon.AddDays(1));
  UserData::SetLoginTime();
  EXPECT_EQ(UserData::GetTotalLoginDay(), 1);

  SetLoginDay(std::numeric_limits<int>::max());
  // The cap is 100 years of 365 days, and a further login leaves it there.
  EXPECT_EQ(UserData::GetTotalLoginDay(), 36'500);
  PassTo(kNoon.AddDays(2));
  UserData::SetLoginTime();
  EXPECT_EQ(UserData::GetTotalLoginDay(), 36'500);
}

TEST_F(TasksTest, MergeTasksCountForFourDaysOnly) {
  // Progress counts when the merge is more than 0 and at most 4 days old. The second numbers are
  // running totals: age 0 adds nothing, age 1 makes 1, exactly 345600 seconds make 2, and one
  // second more leaves it at 2.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {4 * 86400, 2}, {4 * 86400 + 1, 2}};
  for (const auto& [age, count] : cases) {
    SetMergeAge(age);
    Newbie().AddMergeActivityProgress(ActivityMergeKey::A2, 1);
    EXPECT_EQ(Newbie().GetMergeProgress(ActivityMergeKey::A2), count) << age;
  }
  PassTo({2040, 3, 1, 12});
  SetMergeAge(86400);
  // Compared with the value just before, since the jump to another date may have touched the old
  // progress.
  const int before = Newbie().GetMergeProgress(ActivityMergeKey::A2);
  Newbie().AddMergeActivityProgress(ActivityMergeKey::A2, 1);
  EXPECT_EQ(Newbie().GetMergeProgress(ActivityMergeKey::A2), before + 1) << "the servers' merge is known past 2038";
}

TEST_F(TasksTest, MergeTiersAndTheFreeGiftLeadToTheTitle) {
  SetMergeAge(60);
  Newbie().AddMergeActivityProgress(ActivityMergeKey::A1, 12);
  Newbie().AddMergeActivityScore(120);
  Open("ActivityMergeWindow");
  Tap("ActivityMergeItem.OnClickGetBtn");
  // The first press pays only one tier, so the dot stays lit until the second has been claimed
  // too.
  EXPECT_TRUE(Newbie().GetMergeActivityRed()[0]);
  Tap("ActivityMergeItem.OnClickGetBtn");
  EXPECT_FALSE(Newbie().GetMergeActivityRed()[0]);
  EXPECT_EQ(RecordManager::GetStringRecord("NewbieActivity", "MergeTaskState", ""), "3|0|0|0");

  Tap("ActivityMergeWindow.OnClickBottomBtn 1");
  Tap("ActivityMergeGift.OnClickGetBtn");
  // Two tiers of 30 and the free gift of 20.
  EXPECT_EQ(UserData::GetDiamond(), 30 + 30 + 20);
  EXPECT_THAT(Texts("ActivityMergeWindow"), Not(Contains("免费")));
  // After four presses the title A6 is not only owned but also worn.
  for (int milestone = 0; milestone < 4; ++milestone) Tap("ActivityMergeWindow.GetScoreReward");
  EXPECT_EQ(saved::WornTitle().Get(), "A6");
  EXPECT_TRUE(saved::TitleOwned("A6").Get());
}

TEST_F(TasksTest, TheLobbysButtonsOpenTheTasksAndGoLeadsToTheirPage) {
  struct Trip {
    int loginDay;
    FuncEnum kind;
    const char *button, *row;
    int page;
  };
  // The daily tasks are visited on login day 11 and the other two on day 1.
  const Trip trips[] = {{11, FuncEnum::TaskBtn, "dayTask", "DayTaskItem", LevelScene::kFollowerPage},
                        {1, FuncEnum::NewbieActivity, "newbie", "GrowthTaskItem", LevelScene::kMainPage},
                        {1, FuncEnum::Merge, "merge", "ActivityMergeItem", LevelScene::kShopPage}};
  SetMergeAge(60);
  // Ends every daily task but A2, so that the first row with a go button is the one that leads to
  // the followers.
  for (const DayTaskKey key : MembersOf<DayTaskKey>()) {
    if (key != DayTaskKey::A2) Daily().SetTaskState(key, TaskState::End);
  }
  for (const Trip& trip : trips) {
    Do("close-windows");
    // Each trip sets out from the main page. The growth task also ends there, so for it the
    // closing of the windows shows that the button was obeyed.
    LevelScene::Instance->ChangePage(LevelScene::kMainPage);
    SetLoginDay(trip.loginDay);
    // The login day was changed behind the lobby's back, so the button has to be told to look
    // again.
    LevelSceneManager::Instance().RefreshFuncBtn(trip.kind, true);
    Do("wait 1");
    // The merge button is the last of its column, behind the fold.
    if (trip.kind == FuncEnum::Merge) Tap("MainBtns.OnClickRightBtn");
    Tap(trip.button);
    Tap(Str(trip.row, ".OnClickGoBtn"));
    EXPECT_EQ(LevelScene::Instance->selectBtnIndex, trip.page) << trip.button;
    EXPECT_EQ(UIManager::GetNormalUICount(), 0) << trip.button;
  }
}

class SandboxTasksTest : public GameTest {
 protected:
  SandboxTasksTest() : GameTest({.sandbox = true}) {}
};

TEST_F(SandboxTasksTest, TheMergeActivityIsOpenForTheFirstFourDays) {
  for (int day = 1; day <= 5; ++day) {
    Do("until scene LevelScene 20");
    EXPECT_EQ(Newbie().GetMergeActivityOpenDay(), day);
    EXPECT_EQ(Newbie().IsMergeActivityOpen(), day <= 4);
    // The clock moves before the restart, so that the next launch already falls on the following
    // day.
    Do("clock +86400");
    Restart();
  }
}

TEST_F(TasksTest, SignInRunsFourWeeksAndThenRepeatsTheLast) {
  for (int day = 1; day <= 30; ++day) {
    PassTo(kNoon.AddDays(day));
    Open("SigninWindow");
    Tap("SigninWindow.OnClickReward");
    Tap("RewardWindow.OnClickReward");
    // Day 28 is stored as 28, day 29 as 22 and day 30 as 23, which plays the fourth week again.
    // Each day builds on the one before, so the first wrong one ends the test.
    ASSERT_EQ(saved::SigninDays().Get(), day <= 28 ? day : day - 7);
    Open("SigninWindow");
    ASSERT_THAT(Texts(), Contains("今日已领取")) << day;
  }
}

TEST_F(TasksTest, SigningInPutsOutItsDotAlsoAfterAnotherLogin) {
  for (const auto& [button, diamonds] : {std::pair{"OnClickReward", 50}, {"OnClickVideoBtn", 100}}) {
    // Both rounds begin at the first sign-in day, so the video's 100 compares directly with the
    // plain 50.
    saved::SigninDays().Reset();
    // Counts from the game's own date, as the second round needs a day later than the first.
    PassTo(UserData::GetDateTime().AddDays(1));
    UserData::SetDiamond(0);
    Open("ActivityCenterWindow");
    // Looked up anew in every round, because the scene change at the end of the round builds the
    // lobby again.
    const Ref<FuncBtn> door = LevelSceneManager::Instance().funcBtnDic.at(FuncEnum::Signin);
    EXPECT_TRUE(door->GetRedActive());
    Tap("SigninBtn.OnClickButton");
    Tap(Str("SigninWindow.", button));
    EXPECT_FALSE(door->GetRedActive()) << button;
    EXPECT_EQ(UserData::GetDiamond(), diamonds);

    Do("close-windows");
    Do("change-scene MainScene");
    Do("until scene LevelScene 20");
  }
}

TEST_F(TasksTest, SignInPaysOnceADayAndNotBeforeTheDayIsKnown) {
  // Puts the game back to where no server time has arrived, in which signing in must wait.
  GameData::Instance().initGameTime = false;
  saved::RefreshDay().Reset();
  Open("SigninWindow");
  EXPECT_THAT(Texts(), Contains("连接服务器后即可签到"));

  SetServerTime(kNoon);
  RewardManager::ADSigninDay(1);
  // The video that was asked for before ends now.
  RewardManager::ADSigninDay(2);
  // The second call came on the same day, so it neither moves the count nor adds to the 50
  // diamonds.
  EXPECT_EQ(saved::SigninDays().Get(), 1);
  EXPECT_EQ(UserData::GetDiamond(), 50);
}

}  // namespace
}  // namespace game
