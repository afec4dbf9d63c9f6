/*
 * Plays the defence mode through the text commands of `Do` and compares the outcome with the live
 * managers, the saved records and the texts on screen. Commands that begin with `cell` change a
 * table before the run is entered, which lets a case force a line-up, a chance or a time. `Wipe`
 * ends a fight at once by killing a team, `Fight` plays on by the skill buttons, and the waits
 * between steps give captures, revivals and windows the time to happen. `Manager()` and `Mine()`
 * look up the current run on each call, so they also serve tests that enter several runs.
 */
#include "game/battle/GameData.h"
#include "game/battle/match/GameView.h"
#include "game/battle/skills/SkillBtn.h"
#include "game/battle/teams/FlageImage.h"
#include "game/battle/units/Character.h"
#include "game/modes/defence/DefenceManager.h"
#include "game/modes/defence/DefenceWindows.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/tables/DataManage.h"
#include "journeys/GameTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

class DefenceTest : public GameTest {
 protected:
  DefenceTest() {
    Do("until scene LevelScene 20");
    Do("preset veteran");
  }

  static DefenceManager& Manager() { return *DefenceManager::Instance; }
  static DefenceTeam& Mine() { return *Manager().MyTeam; }
  // The flag is up while a buff or a revive is on offer, not just when the run has ended, so it
  // tells that play stands still.
  static bool IsHeld() { return DataManage::Instance().isGameOver; }

  /// Kills the members, the latest first; unless `turning`, none of them gets up on the killers' side.
  static void Wipe(const Ref<TeamManager>& team, const Ref<TeamManager>& killer, bool turning = true) {
    // A unit that some other team holds as well would not leave this one.
    for (int blow = 0; blow < 100 && !team->characters.empty(); ++blow) {
      // The reference keeps hold of the unit, which leaves the team's list when it dies.
      const Ref<Character> last = team->characters.back();
      last->isResurrection = false;
      // Every second kill gets up on the killers' side. Setting the count back before each blow
      // makes each one a first kill, so no second is ever reached.
      if (killer && !turning) killer->killCharacterNum = 0;
      last->Hit(1e9F, nullptr, killer);
    }
  }

  /// Each member once, alive and on the field.
  static void ExpectSound(const TeamManager& team) {
    for (const Ref<Character>& member : team.characters) {
      EXPECT_EQ(std::ranges::count(team.characters, member), 1);
      // The link back to the team matters: a unit that changed sides must belong to the list it is
      // found in.
      EXPECT_TRUE(member->IsActive() && !member->isDeath && member->teamManager == &team);
    }
  }

  void OpenActivityPage() {
    Do("change-scene LevelScene");
    // The player may be in LevelScene already. Without waiting for the loading scene first, the
    // next wait could be met at once by the old scene.
    Do("until scene LoadingScene 5");
    Do("until scene LevelScene 20");
    Do("wait 1");
    Do("tap MainBtn.OnClickBtn 4");
    Do("wait 1");
  }

  /// Presses the skill buttons in turn, until the run is over or the team has fallen.
  void Fight() {
    // Heroes differ in how many buttons they show, and hidden ones must not be tapped. With two
    // buttons showing, the turns go 0, 1, 0, 1.
    const auto buttons =
        std::ranges::count_if(GameView::Instance->skillObj, [](auto node) { return node->IsActive(); });
    for (int turn = 0; turn < 600 && !IsHeld(); ++turn) {
      // Skills are tapped only while there is somebody to hit. The turn still passes, so the next
      // tap may fall on another button.
      if (Mine().attackTarget) Do(Str("tap SkillBtn.OnClickUseSkill ", turn % buttons));
      Do("wait 1");
    }
  }

  void EnterWithBuff(const std::string& buff) {
    // The cell has to be changed before the run is entered. The method leaves the buff window open
    // and the run held, and the caller decides what to press.
    Do("cell DefenceStage A1 BuffID " + buff);
    Do("enter defence");
    Do("wait 1.5");
    Do("tap DefenceManager.OnClickBuffBtn");
    Do("wait 0.5");
  }
};

TEST_F(DefenceTest, ARunIsPlayedFromTheActivityPageToItsPayout) {
  OpenActivityPage();
  // The balances are taken before the run starts, so that whatever the run costs or pays shows up
  // in the comparison.
  const double coins = UserData::GetCoin();
  const int diamonds = UserData::GetDiamond();
  Do("tap LevelSceneActivity.OnClickBattle");
  Do("until scene DefenseScene 20");
  Do("stick 1 0");
  Do("wait 4");
  EXPECT_EQ(Mine().Position().x, 26);
  Do("stick 0 0");
  Fight();
  Do("until control DefenceEndWindow.OnClickOk 10");

  // A copy of the run's figures, so the checks below all refer to one moment.
  const DefenceRun run = Manager().run;
  EXPECT_GT(run.levelId, 3);
  EXPECT_GT(run.monsterNum, 0);
  EXPECT_GT(run.goldNum, 0);
  // The coins must have arrived while the end window is still up, before its button is tapped.
  EXPECT_EQ(UserData::GetCoin(), coins + run.goldNum);
  EXPECT_EQ(UserData::GetDiamond(), diamonds);
  Do("wait 0.5");
  Do("tap DefenceEndWindow.OnClickOk");
  Do("until scene LevelScene 20");
  Do("wait 1");
  // Three runs are allowed in a day. One has been played, so the page offers two more.
  EXPECT_THAT(Texts(), Contains("今日可购买2次"));
}

TEST_F(DefenceTest, FurtherRunsCostDiamondsAndStopAtThree) {
  struct Case {
    int runs, diamonds, runsAfter, diamondsAfter;
  };
  // A damaged count below none or above three reads as the nearer of the two.
  constexpr int kDamaged = std::numeric_limits<int>::min();
  // A further run costs 20 diamonds: 25 leave 5, and 19 are not enough. The damaged count reads as
  // 0, so the free run starts and the count becomes 1. A count of 99 reads as 3, so nothing starts
  // and the saved number stays as it was.
  for (const Case& row :
       {Case{3, 99, 3, 99}, Case{2, 19, 2, 19}, Case{99, 99, 99, 99}, Case{kDamaged, 0, 1, 0}, Case{1, 25, 2, 5}}) {
    saved::DefenceCount().Set(row.runs);
    UserData::SetDiamond(row.diamonds);
    OpenActivityPage();
    Do("tap LevelSceneActivity.OnClickBattle");
    EXPECT_EQ(saved::DefenceCount().Get(), row.runsAfter);
    EXPECT_EQ(UserData::GetDiamond(), row.diamondsAfter);
  }
}

TEST_F(DefenceTest, ADamagedMeleeCountLeavesTheFreeRun) {
  saved::MeleeCount().Set(std::numeric_limits<int>::min());
  OpenActivityPage();
  Do("tap LevelSceneActivity.OnClickMeleeFreeBtn");
  Do("until scene MeleeScene 20");
  // The damaged count was taken as 0 and went up by one; adding to the saved number itself would
  // have left it far below zero.
  EXPECT_EQ(saved::MeleeCount().Get(), 1);
}

TEST_F(DefenceTest, TheChosenSkinGoesIntoTheMelee) {
  // With two melees already counted the video button is the one to use, and the third entry brings
  // the count to 3.
  saved::MeleeCount().Set(2);
  OpenActivityPage();
  Do("tap LevelSceneActivity.OnClickSelectModel");
  Do("tap SkinModelWindow.OnClickPoint 3");
  Do("wait 1");
  Do("tap SkinModelItem.OnClickBattleBtn");
  Do("tap SkinModelWindow.OnClickClose");
  EXPECT_THAT(Texts(), Contains("出战:香肠人"));
  Do("tap LevelSceneActivity.OnClickMeleeVideoBtn");
  Do("until scene MeleeScene 20");
  Do("wait 0.5");
  // The player's team is the first in the list.
  EXPECT_EQ(GameData::Instance().allTeam.front()->modelType, ModelType::XiangChangRen);
  EXPECT_EQ(saved::MeleeCount().Get(), 3);
}

TEST_F(DefenceTest, AWipedTeamIsRevivedByAVideoAndARefusedOneLetsTheCountdownRun) {
  Do("enter defence");
  // With no killer given, none of the fallen can get up on another side.
  Wipe(Mine(), nullptr);
  Do("wait 0.5");
  Do("tap DefenceReviveWindow.OnClickVideoBtn");
  EXPECT_FALSE(IsHeld());
  EXPECT_EQ(Mine().CountFollowers(), 10);
  // The stones collected so far must survive the fall and the revival.
  EXPECT_EQ(Manager().run.rewardData.at(ItemKey::A1010), 2);

  Wipe(Mine(), nullptr);
  Do("wait 0.5");
  EXPECT_THAT(Texts(), Contains(HasSubstr("+40%")));
  Do("tap DefenceReviveWindow.OnClickVideoBtn");  // Too soon after the first.
  // The refused video neither revives the team nor closes the offer, so the countdown runs out and
  // the end window follows.
  Do("until control DefenceEndWindow.OnClickOk 8");
}

TEST_F(DefenceTest, AHerosWaveGoesOverToItsConqueror) {
  struct Case {
    int own, captives, after;
  };
  Do("cell DefenceTeam A11 HeroNum 1");
  // In the last case 19 followers and 4 captives make 23 even before volunteers, so the expected
  // 22 shows that the team's size has a limit.
  for (const Case& row : {Case{10, 5, 18}, Case{1, 0, 5}, Case{19, 4, 22}}) {
    Do(Str("cell DefenceTeam A11 SoldierNum ", row.captives));
    Do("enter defence");
    for (int follower = 0; follower < row.own; ++follower) Manager().CreateCharacter(Mine().Position(), Mine());
    Do("wait 1.2");
    // Victims who got up during the fight would mix with the captives and change the count, so
    // turning is prevented.
    Wipe(GameData::Instance().allTeam[1], Mine(), false);
    Do("wait 2");
    EXPECT_EQ(Mine().CountFollowers(), row.after);
    ExpectSound(Mine());
  }
}

// A wave's leader who gets up on the player's side ranks below the hero, but brings no volunteers of a general.
TEST_F(DefenceTest, VolunteersComeForTheGeneralsThatTheTeamSetOutWith) {
  struct Case {
    int generals, volunteers;
  };
  Do("cell DefenceTeam A11 HeroNum 1");
  Do("cell DefenceTeam A11 ViceNum 0");
  Do("cell DefenceTeam A11 SoldierNum 3");
  const CharacterProfession generals[] = {CharacterProfession::ZhaoYun, CharacterProfession::CaoCao};
  for (const Case& row : {Case{0, 3}, Case{2, 9}}) {
    for (int slot = 0; slot < 2; ++slot) {
      // Slots beyond the case's generals are written as 0, which also clears what an earlier case
      // saved.
      saved::ViceGeneral(UserData::GetSelectHero(), slot).Set(slot < row.generals ? ValueOf(generals[slot]) : 0);
    }
    Do("enter defence");
    Do("wait 1.2");
    const Ref<TeamManager> wave = GameData::Instance().allTeam[1];
    // Fetched before the wipe, because afterwards he belongs to the player's team.
    const Ref<Character> leader = wave->heroCharacter;
    // The second and the fourth kill get up on the killers' side: a follower, then the leader, who falls last.
    Wipe(wave, Mine());
    Do("wait 2");
    ASSERT_TRUE(Mine().characters.Contains(leader)) << row.generals;
    EXPECT_TRUE(leader->isViceGeneral) << "two leaders would shield each other";
    // The follower who got up, the two other fallen soldiers, and the volunteers: 6 without
    // generals, 12 with two. The leader is now a vice general and is not counted.
    EXPECT_EQ(Mine().CountFollowers(), 1 + 2 + row.volunteers) << row.generals;
    ExpectSound(Mine());
  }
}

// The player's fallen team keeps its flag while the revive is offered; a wave's goes with the wave.
TEST_F(DefenceTest, OnlyAWipedWaveTakesItsFlagDown) {
  Do("enter defence");
  Do("wait 1.2");
  // Held from before the wipe, so that both flags can still be asked about when their teams have
  // fallen.
  const Ref<FlageImage> waves = GameData::Instance().allTeam[1]->canvasFlage, mine = Mine().canvasFlage;
  ASSERT_TRUE(waves->IsActive() && mine->IsActive());
  Wipe(GameData::Instance().allTeam[1], Mine());
  Do("frames 1");
  EXPECT_FALSE(waves->IsActive());

  Wipe(Mine(), nullptr);
  Do("wait 0.5");
  // Being held shows that the revive is on offer, which is the moment the flag has to outlast.
  ASSERT_TRUE(IsHeld());
  EXPECT_TRUE(mine->IsActive());
  Do("tap DefenceReviveWindow.OnClickVideoBtn");
  EXPECT_TRUE(mine->IsActive());
}

// The wave's fallen and the volunteers rise where its hero lies, and his body stays there until it fades.
TEST_F(DefenceTest, ACaptureRisesWhereTheWavesHeroFell) {
  Do("cell DefenceTeam A11 HeroNum 1");
  Do("cell DefenceTeam A11 SoldierNum 2");
  Do("enter defence");
  Do("wait 1.2");
  const Ref<TeamManager> wave = GameData::Instance().allTeam[1];
  const Ref<Character> hero = wave->heroCharacter;
  // The offset of 8 and -6 puts him 10 away from his team's position, so units that rose at the
  // team instead would miss the limit of 1 below.
  const Vec3 grave = wave->Position() + Vec3{8, 0, -6};
  hero->GetNode().SetPosition(grave);
  // A copy, which tells the newcomers apart from those who were there already.
  const Units before = Mine().characters;
  Wipe(wave, Mine(), false);

  std::set<Character*> risen;
  for (int frame = 0; frame < 5; ++frame) {
    for (const Ref<Character>& member : Mine().characters) {
      // `insert` reports whether the unit is new, so each one is measured only in the frame in
      // which it first appears, before it can walk off.
      if (before.Contains(member) || !risen.insert(member.Get()).second) continue;
      EXPECT_LT(Distance(member->Position(), grave), 1) << "frame " << frame;
    }
    Do("frames 1");
  }
  // Two soldiers and three volunteers. The hero himself is not among them.
  EXPECT_EQ(risen.size(), 2U + 3U);

  Do("wait 1.5");
  EXPECT_FALSE(hero->IsActive());
  // If the hero's body had gone back into the pool, one of these new followers could take it over
  // and turn up in the team as him.
  for (int follower = 0; follower < 3; ++follower) Manager().CreateCharacter(Mine().Position(), Mine());
  EXPECT_THAT(Mine().characters, testing::Not(Contains(hero)));
  EXPECT_EQ(hero->GetNode().Parent(), GameView::Instance->characterParent);
}

TEST_F(DefenceTest, EverySecondVictimGetsUpOnTheKillersSideAndNowhereElse) {
  Do("cell DefenceTeam A11 HeroNum 1");
  Do("cell DefenceTeam A11 SoldierNum 4");
  Do("enter defence");
  for (int follower = 0; follower < 2; ++follower) Manager().CreateCharacter(Mine().Position(), Mine());
  Do("wait 1.2");
  const Ref<TeamManager> wave = GameData::Instance().allTeam[1];
  const auto twoFollowersOf = [](const Ref<TeamManager>& team, const Ref<TeamManager>& killer) {
    Units victims;
    for (int kill = 0; kill < 2; ++kill) {
      victims.push_back(team->characters.back());
      victims.back()->Hit(1e9F, nullptr, killer);
    }
    return victims;
  };
  // The wave loses its two first, then the player's team. In each pair, index 0 is the first kill,
  // who stays dead, and index 1 the second, who changes sides.
  const Units theirs = twoFollowersOf(wave, Mine()), mine = twoFollowersOf(Mine(), wave);
  Do("wait 0.5");
  EXPECT_TRUE(theirs[0]->isDeath && mine[0]->isDeath);
  EXPECT_TRUE(Mine().characters.Contains(theirs[1]));
  EXPECT_TRUE(wave->characters.Contains(mine[1]));
  // Changing sides must be complete: a unit left in its old list would belong to two teams.
  EXPECT_THAT(Mine().characters, testing::Not(Contains(mine[1])));

  // Fresh followers get bodies of their own, and the turned one is not taken captive again.
  for (int follower = 0; follower < 3; ++follower) Manager().CreateCharacter(Mine().Position(), Mine());
  ExpectSound(*wave);
  Wipe(wave, Mine(), false);
  Do("wait 2");
  ExpectSound(Mine());
  EXPECT_TRUE(Mine().characters.Contains(mine[1]));
}

TEST_F(DefenceTest, AWaveClosesInAndThePlayersTeamFightsItOnTheWayHome) {
  const auto fighting = [](const TeamManager& team) {
    // The predicate keeps a reference to the team, so the team must outlive the wait that uses it.
    return [&team] { return team.teamState == EnemyState::Attack; };
  };
  Do("enter defence");
  // Two teams are the player's and the first wave.
  ASSERT_TRUE(driver.RunUntil([] { return GameData::Instance().allTeam.Count() == 2; }, 5));
  const Ref<TeamManager> wave = GameData::Instance().allTeam[1];
  ASSERT_TRUE(driver.RunUntil(fighting(*wave), 20));
  Do("wait 3");
  EXPECT_LT(Distance(wave->Position(), Mine().Position()), 2.5);

  Do("enter defence");
  // Leads the team away from its post, so that it has a way back once the stick is released.
  Do("stick 1 0");
  Do("wait 4");
  Do("stick 0 0");
  const Vec3 home = Manager().myPos->Position();
  ASSERT_TRUE(driver.RunUntil(fighting(Mine()), 20));
  const float away = Distance(Mine().Position(), home);
  Do("wait 0.5");
  EXPECT_EQ(Mine().teamState, EnemyState::Attack);
  // Getting more than 1 nearer while still in the attack state shows that the team walks on as it
  // fights.
  EXPECT_LT(Distance(Mine().Position(), home), away - 1);
}

// A team fights facing the way it faced; only its members turn on their foes.
TEST_F(DefenceTest, ATeamThatStandsToFightKeepsItsFacing) {
  Do("enter defence");
  Do("wait 1.2");
  const Vec3 facing = Mine().GetNode().Forward();
  // The wave is placed straight to the right and 1 inside the warning radius. It is noticed there,
  // and a team that turned towards it would swing by about a right angle.
  GameData::Instance().allTeam[1]->GetNode().SetPosition(Mine().Position() +
                                                         Mine().GetNode().Right() * (Mine().warnRadius - 1));
  ASSERT_TRUE(driver.RunUntil([] { return Mine().teamState == EnemyState::Attack; }, 1));
  Do("wait 1");
  EXPECT_EQ(Mine().teamState, EnemyState::Attack);
  EXPECT_LT(AngleBetween(Mine().GetNode().Forward(), facing), 1);
}

TEST_F(DefenceTest, AStrayWordInAWavesLineUpReadsAsNoughtAndTheWaveStillComes) {
  Do("cell DefenceTeam A11 HeroNum 1");
  Do("cell DefenceTeam A11 DifficultyN 0");
  // The word stands beside good numbers here and in the level list below, so one unreadable entry
  // must not cost the wave its other figures.
  Do("cell ConfigLevel A40 AITeamID 5|5|five");
  Do("cell AI_Team A5 HeroID 3");
  Do("cell AI_Team A5 HeroLevel 12|twelve");
  Do("enter defence");
  Do("wait 1.2");
  ASSERT_EQ(GameData::Instance().allTeam.Count(), 2);
  const Ref<Character> leader = GameData::Instance().allTeam[1]->heroCharacter;
  ASSERT_TRUE(leader);
  EXPECT_EQ(leader->profession, CharacterProfession::DC);
  // The first entry of the level list belongs to the only hero, and the word after it changes
  // nothing for him.
  EXPECT_EQ(leader->level, 12);
}

TEST_F(DefenceTest, EveryBuffIsPaidForTakesEffectAndResumesTheRun) {
  // Each condition is read right after the purchase. A2 and A3 show their effect only when a wave
  // falls, and have a test of their own.
  const std::map<std::string, std::function<bool()>> effects = {
      {"A1", [] { return Manager().run.maxLevel == 20; }},
      {"A4", [] { return Mine().buffAddDamage == 0.25F; }},
      {"A5", [] { return Mine().CountFollowers() == 4; }},
      {"A6", [] { return Manager().leftTime > 40; }},
      {"A7", [] { return GameData::Instance().allTeam.back()->characters.Count() == 3; }},
      {"A8", [] { return GameData::Instance().allTeam.Count() == 1; }},
      {"A9", [] { return Manager().run.goldNum == 14; }},
  };
  // However many stages the cell promises, the run is expected to stop at 20.
  Do("cell DefenceBuff A1 Params 99");
  for (const auto& [buff, hasEffect] : effects) {
    EnterWithBuff(buff);
    const int diamonds = UserData::GetDiamond();
    // A known purse makes the effect of A9 visible: 7 becomes 14.
    Manager().run.goldNum = 7;
    EXPECT_TRUE(IsHeld());
    Do("tap DefenceBuffWindow.OnClickBuyBtn");
    EXPECT_TRUE(hasEffect()) << buff;
    EXPECT_LT(UserData::GetDiamond(), diamonds);
    EXPECT_FALSE(IsHeld());
  }
}

TEST_F(DefenceTest, BuffsBringAChestAndFinerStonesUpToTheRichestRow) {
  struct Case {
    const char *buff, *chance, *drop;
  };
  // Holds the first wave back, so that the buff is bought before it arrives.
  Do("cell DefenceStage A1 BornTime1 3");
  Do("cell DefenceStage A1 TotalWave 1");
  Do("cell DefenceBuff A2 Params 100");
  // With these weights row A22 can give only the third stone, A1012, and row A21 only the first,
  // so the stone found tells which row was used.
  Do("cell SkillStoneProbability A22 Weight 0|0|1");
  Do("cell SkillStoneProbability A21 Weight 1|0|0");
  // A2 must bring the chest although the stage's own chance is 0. A3 must move from A21 up to A22,
  // and must stay on A22 when the stage already uses it.
  for (const Case& row : {Case{"A2", "0", "A22"}, Case{"A3", "100", "A21"}, Case{"A3", "100", "A22"}}) {
    Do(Str("cell DefenceStage A1 ChestProbability ", row.chance));
    Do(Str("cell DefenceStage A1 DropID ", row.drop));
    EnterWithBuff(row.buff);
    Do("tap DefenceBuffWindow.OnClickBuyBtn");
    Do("wait 1");
    Wipe(GameData::Instance().allTeam[1], Mine());
    EXPECT_EQ(Manager().run.rewardData.at(ItemKey::A1012), 1) << row.buff << " " << row.drop;
  }
}

TEST_F(DefenceTest, ALastStageThatTimesOutCountsAsPassed) {
  Do("cell DefenceStage A1 TotalTime 2");
  Do("enter defence");
  Manager().run.maxLevel = 1;
  Do("until control DefenceEndWindow.OnClickOk 6");
  EXPECT_THAT(Texts(), Contains("第1/1关"));
  // The number has gone one past the only stage, while the text above still shows 1 of 1.
  EXPECT_EQ(Manager().run.levelId, 2);
}

// Neither captives nor the wave's turned followers, so that the revive that the player has paid for goes ahead.
TEST_F(DefenceTest, ACaptureAddsNobodyToATeamThatHasFallenMeanwhile) {
  Do("cell DefenceTeam A11 HeroNum 1");
  Do("cell DefenceTeam A11 SoldierNum 5");
  Do("enter defence");
  Do("wait 1.2");
  Wipe(GameData::Instance().allTeam[1], Mine());
  // Both wipes happen with no time between them, so the capture is still under way when the
  // player's team falls.
  Wipe(Mine(), nullptr);
  Do("wait 1");
  EXPECT_TRUE(Mine().characters.empty());
  Do("tap DefenceReviveWindow.OnClickVideoBtn");
  EXPECT_FALSE(IsHeld());
  // Exactly the ten of a revival; anybody the capture had added would show up as more.
  EXPECT_EQ(Mine().CountFollowers(), 10);
}

TEST_F(DefenceTest, AHeroWhoFallsOutOfBoundsCastsNoMore) {
  // Keeps the waves away, so that no enemy can be what kills the hero.
  Do("cell DefenceStage A1 BornTime1 30");
  Do("enter defence");
  const Ref<Character> hero = Mine().heroCharacter;
  Manager().CreateCharacter(Mine().Position(), Mine());
  for (int frame = 0; frame < 600 && !hero->isDeath; ++frame) {
    // He is put back beyond the edge in each frame, since he would otherwise move back towards his
    // team.
    hero->GetNode().SetPosition({0, 0, 42});
    Do("frames 1");
  }
  ASSERT_TRUE(hero->isDeath);
  Do("wait 0.1");
  Manager().CreateCharacter(Mine().Position(), Mine());  // It takes over the hero's pooled body.
  EXPECT_FALSE(Mine().UseSkill(1000));
}

TEST_F(DefenceTest, HoldingASkillButtonExplainsTheSkillAndCastsNothing) {
  Do("enter defence");
  const Ref<SkillBtn> button = GameView::Instance->skillObj[0]->Get<SkillBtn>();
  button->OnPointerDown({});
  // Half a second of holding turns the press into a request for the explanation.
  Do("wait 0.5");
  EXPECT_THAT(Texts(), Contains("旋风双戟"));
  // Letting go also delivers a click. It has to close the explanation without casting, so the
  // skill is still ready afterwards.
  button->OnPointerClick({});
  EXPECT_THAT(Texts(), testing::Not(Contains("旋风双戟")));
  EXPECT_TRUE(Mine().heroSkill->SkillIsReady());
}

TEST_F(DefenceTest, TheCallToArmsBringsMembers) {
  UserData::SetSelectHero(CharacterProfession::ZhuGeLiang);
  Do("enter defence");
  Do("tap SkillBtn.OnClickUseSkill");
  EXPECT_EQ(Mine().CountFollowers(), 2);
}

TEST_F(DefenceTest, ARunEndsAndPaysOnlyOnceAndShowsWhatItPays) {
  EnterWithBuff("A5");
  const int stones = UserData::GetItemNum(ItemKey::A1010);
  // Above the 30 that a run pays out, so the limit shows both in the account and in the window.
  Manager().run.rewardData.at(ItemKey::A1010) = 35;
  Manager().PlayEndAni(true);
  // The end has begun, so this must not set the run going again. The pause and exit taps further
  // down likewise must not bring a second payout.
  Manager().OnClickContinueBtn();
  Do("wait 0.4");
  EXPECT_TRUE(IsHeld());
  EXPECT_THAT(Texts(), testing::Not(Contains("返回战斗"))) << "a buff would be paid for in vain";
  Do("tap DefenceManager.OnClickPauseBtn");
  Do("tap DefenceManager.OnClickExitBtn");
  Do("wait 3");
  EXPECT_EQ(UserData::GetItemNum(ItemKey::A1010), stones + 30);
  EXPECT_THAT(Texts("DefenceEndWindow"), Contains("x30"));
}

TEST_F(DefenceTest, WavesThatAreLateDoNotSpillIntoTheNextStage) {
  // The first stage ends after 2 seconds, with its second wave due only at 6.
  Do("cell DefenceStage A1 TotalTime 2");
  Do("cell DefenceStage A1 BornTime2 6");
  Do("cell DefenceStage A2 BornTime1 9");
  Do("enter defence");
  Do("wait 3.5");
  EXPECT_THAT(Texts(), Contains("敌人逃跑了"));
  // That makes 7.5 seconds, past the time of the late wave but before the next stage's own first
  // wave. The player's team must therefore be alone.
  Do("wait 4");
  EXPECT_THAT(Texts(), Contains("第2/10关"));
  EXPECT_EQ(GameData::Instance().allTeam.Count(), 1);
}

TEST_F(DefenceTest, APausedRunCanBeLeftForAnotherBattle) {
  Do("enter defence");
  Do("tap DefenceManager.OnClickPauseBtn");
  Do("enter training");
  EXPECT_EQ(Do("scene"), "GameScene");
  // A time scale left over from the pause would carry on into the next battle.
  EXPECT_EQ(Time::Scale(), 1);
}

class EveryHeroDefends : public DefenceTest, public testing::WithParamInterface<CharacterProfession> {};

TEST_P(EveryHeroDefends, ToTheEndOfARun) {
  UserData::SetSelectHero(GetParam());
  Do("enter defence");
  Fight();
  // `Fight` may stop at the revive offer. Nobody accepts it here, so its countdown leads to the
  // end window.
  Do("until control DefenceEndWindow.OnClickOk 10");
  EXPECT_GT(Manager().run.goldNum, 0);
}

// The hero's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(All, EveryHeroDefends, testing::ValuesIn(AllHeroes()),
                         [](const auto& hero) { return Str(hero.param); });

}  // namespace
}  // namespace game
