/*
 * Plays what a player can do to raise task counters and checks that each deed is counted exactly
 * once by the daily, newbie and merge tasks. Every row of the table becomes a test of its own: its
 * steps are split and run one by one, then all counters above zero are written into one line and
 * compared with the row's text. A counter that rises without being listed therefore fails the test
 * just as a missing one does. Summoning a hero needs other preparations and has its own test.
 */
#include "game/activities/tasks/DayTaskManager.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/player/UserData.h"
#include "game/services/ServicesTest.h"

namespace game {
namespace {

/// Something that a veteran does, as the driver's commands apart by ";", and all the counters that it raises.
struct Deed {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  // Cut at every ";", so no command may contain one. Adjacent literals are joined without a
  // separator, so a line that goes on in the next must end with its own ";".
  const char* steps;
  // Must list the counters in the order in which Counters writes them: daily, newbie, merge.
  const char* counted;
};

// Found by googletest through the argument's type, both for messages and for the test names.
void PrintTo(const Deed& deed, std::ostream* out) { *out << deed.name; }

// Leaves out counters at zero, so an empty result means that nothing was raised, as the training
// match expects.
std::string Counters() {
  const auto& newbie = NewbieActivityManager::Instance();
  List<std::string> raised;
  const auto note = [&raised](const std::string& name, int count) {
    if (count != 0) raised.push_back(Str(name, "=", count));
  };
  for (const auto key : MembersOf<DayTaskKey>()) note(Str(key), DayTaskManager::Instance().GetTaskProgress(key));
  for (const auto key : MembersOf<NewbieTaskKey>()) note(Str(key), newbie.GetTaskProgress(Str(key)));
  for (int task = 0; task < NewbieActivityManager::kMergeTasks; ++task) {
    // The merge tasks are numbered from 1 in the text but from 0 in the enum, so task 0 is written
    // as merge1.
    note(Str("merge", task + 1), newbie.GetMergeProgress(static_cast<ActivityMergeKey>(task)));
  }
  return Join(raised, " ");
}

class Reporters : public ServicesTest, public testing::WithParamInterface<Deed> {};

TEST_P(Reporters, CountEachDeedOnce) {
  for (const std::string& step : Split(GetParam().steps, ';')) {
    Do("wait 1");
    Do(step);
  }
  // Gives the last step time to finish and report before the counters are read.
  Do("wait 6");
  EXPECT_EQ(Counters(), GetParam().counted);
}

// The numbers count things done, not taps: one tap for ten superior bags gives A9=10. Five
// follower levels give A2=5 in all but only 1 each for T1 to T5, one for every follower.
const Deed kDeeds[] = {
    {"FollowerLevels",
     "tap MainBtn.OnClickBtn 3; tap UpSoldierBox.OnClickUpLevelByCoin 0; tap UpSoldierBox.OnClickUpLevelByCoin 1;"
     "tap UpSoldierBox.OnClickUpLevelByCoin 2; tap UpSoldierBox.OnClickUpLevelByCoin 3;"
     "tap UpSoldierBox.OnClickUpLevelByCoin 4",
     "A2=5 T1=1 T2=1 T3=1 T4=1 T5=1"},
    {"FollowerLevelForDiamonds", "tap MainBtn.OnClickBtn 3; tap UpSoldierBox.OnClickUpLevelByGem", "A2=1 T1=1"},
    {"HeroLevel", "tap MainBtn.OnClickBtn 1; tap General.OnClickUpHero", "A3=1 T6=1"},
    {"Skill", "tap MainBtn.OnClickBtn 1; tap HeroSkillItem.OnClickItem; tap SkillInfoWindow.OnClickUpLevelBtn",
     "A4=1 T8=1"},
    {"Equipment",
     "tap MainBtn.OnClickBtn 1; tap EquipBtn.OnClickEquip; tap EquipWearInfoItem.OnClickWearEquip;"
     "tap EquipBtn.OnClickEquip; tap EquipInfoWindow.OnClickUpLevel",
     "A5=1 T7=1"},
    {"OneSpin", "tap CenterBtn.OnClickButton; tap LotteryBtn.OnClickButton; tap LuckyDrawWindow.onClickOneTimeBtn",
     "A6=1 T17=1 merge1=1"},
    {"FiveSpins",
     "tap CenterBtn.OnClickButton; tap LotteryBtn.OnClickButton; tap LuckyDrawWindow.onClickFiveTimeBtn; wait 20",
     "A6=5 T17=5 merge1=5"},
    {"Defence", "tap MainBtn.OnClickBtn 4; tap LevelSceneActivity.OnClickBattle", "A7=1 T14=1 merge2=1"},
    {"Arena",
     "set BattleInfo MyTeamHero string [5,-1,-1,-1,-1]; tap Main.OnClickBattle; tap ArenaWindow.OnClickFreeBtn;"
     "tap ChallengeObj.OnClickBattle",
     "A8=1 T13=1 merge4=1"},
    {"NormalBag", "tap MainBtn.OnClickBtn 0; tap ShopChestItem.OnClickBoxBtn 0", "merge1=1"},
    {"SuperiorBag", "tap MainBtn.OnClickBtn 0; tap ShopChestItem.OnClickBoxBtn 1", "A9=1 T15=1 merge1=1"},
    {"TenSuperiorBags", "tap MainBtn.OnClickBtn 0; tap ShopChestItem.OnClickBoxBtn 2", "A9=10 T15=10 merge1=10"},
    {"GoldChest", "tap MainBtn.OnClickBtn 0; tap ShopChestItem.OnClickBoxBtn 3", "merge1=1"},
    {"TenVioletChests", "tap MainBtn.OnClickBtn 0; tap ShopChestItem.OnClickBoxBtn 5", "A10=10 T16=10 merge1=10"},
    {"VioletChestTwice",
     "tap MainBtn.OnClickBtn 0; tap ShopChestItem.OnClickBoxBtn 4; wait 5; tap BuyEquipWindow.OnClickItemBtn",
     "A10=2 T16=2 merge1=2"},
    {"VioletChestForDiamonds",
     "set UserData VioletBox int 0; tap MainBtn.OnClickBtn 0; wait 1; tap ShopChestItem.OnClickOpenChest 1",
     "A10=10 T16=10 merge1=10"},
    {"FreeVioletChest", "clock +7300; tap MainBtn.OnClickBtn 0; wait 1; tap ShopChestItem.OnClickFreeBtn",
     "A10=1 A11=1 T10=1 T16=1 merge1=1 merge3=1"},
    {"Match", "tap Main.PlayMatchGame", "T12=1"},
    {"Training", "tap Main.PlayGame", ""},
    {"SignInVideo", "tap CenterBtn.OnClickButton; tap SigninBtn.OnClickButton; tap SigninWindow.OnClickVideoBtn",
     "A11=1 T10=1 merge3=1"},
    {"Payment",
     "tap ZhlBtn.OnClickButton; tap ZhuHouLingWindow.onClickBuyBtn; tap ZhuHouLingBuyWindow.onClickBuyBtn;"
     "tap PayWayWindow.OnClickConfirmBtn",
     "A12=1 T11=1"},
};

class Summoning : public ServicesTest {};

TEST_F(Summoning, CountsForTheNewbieTasks) {
  // Locks the heroes, so that there is one left to summon.
  for (const auto hero : AllHeroes()) UserData::SetHeroUnlock(hero, 0);
  // The lobby is then loaded afresh from a save in which no hero is unlocked.
  Restart();
  Do("until scene LevelScene 20");
  for (const char* control : {"MainBtn.OnClickBtn 1", "GeneralItem.OnClickItem 1", "General.OnClickSummon"}) {
    Do("wait 1");
    Do(Str("tap ", control));
  }
  EXPECT_EQ(Counters(), "T9=1");
}

// Names each test after its deed, for example All/Reporters.CountEachDeedOnce/Skill.
INSTANTIATE_TEST_SUITE_P(All, Reporters, testing::ValuesIn(kDeeds), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
