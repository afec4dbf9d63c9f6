/*
 * Plays duels and checks how opponents are drawn, how the camera, labels and call-outs frame the
 * fight, and what a result changes. A duel takes the player's heroes from LineUp and its opponent
 * from GameData's battleTeam, so a test that chooses them does so before the change to
 * BattleScene. BattleScene's two sides hold the units still standing, and a unit leaves its side
 * as soon as it falls. When a duel settles, a result window opens and the streaks and the
 * IsRefreshTeam flag are stored, which AwaitResult waits for.
 */
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/WorldGraphics.h"
#include "engine/ui/Screen.h"
#include "game/battle/GameData.h"
#include "game/battle/match/CameraMovement.h"
#include "game/modes/duel/BattleObj.h"
#include "game/modes/duel/BattleResultWindows.h"
#include "game/modes/duel/BattleScene.h"
#include "game/modes/duel/DuelTeams.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/ServicesTest.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/DataManage.h"

namespace game {
namespace {

using namespace testing;

class DuelTest : public ServicesTest {
 protected:
  explicit DuelTest(drive::Options options = {}) : ServicesTest(std::move(options)) {}

  static Json StoredOpponents() {
    Json teams = Json::Array();
    for (const BattleTeam& team : Opponents::LoadAll()) teams.Add(team.ToJson());
    return teams;
  }

  /// Against these heroes, each at that level, coming from the lobby.
  void Meet(const List<int>& heroes, int level) {
    // Going by way of the lobby ends any earlier duel, so the wait for BattleScene below can't be
    // met by a scene that is still up.
    Do("change-scene LevelScene");
    Do("until scene LevelScene 20");
    BattleTeam& opponent = GameData::Instance().battleTeam;
    // Written before the change of scene, because an arena that opens without an opponent goes
    // back to the lobby.
    opponent = BattleTeam("B");
    for (const int hero : heroes) opponent.AddHero(hero, level);
    Do("change-scene BattleScene");
    Do("until scene BattleScene 20");
    Do("frames 1");
  }

  // The player's side comes first. The list is the caller's own, so it stays steady while a blow
  // takes a unit off its side.
  static List<engine::Ref<BattleObj>> Fighters() {
    List<engine::Ref<BattleObj>> all = BattleScene::Instance->Side(true).Snapshot();
    for (const engine::Ref<BattleObj>& unit : BattleScene::Instance->Side(false)) all.push_back(unit);
    return all;
  }

  void AwaitResult() {
    // Both the window and the flag must be there. On a timeout ASSERT_TRUE returns only from this
    // function, so the calling test goes on to its own checks.
    ASSERT_TRUE(driver.RunUntil([] { return !UIManager::OpenWindows().empty() && saved::IsRefreshTeam().Get(); }, 60));
    // Cleared so that a later wait in the same test isn't met by this duel's flag.
    saved::IsRefreshTeam().Set(false);
  }
};

TEST_F(DuelTest, StreaksDecideTheStagesAndStagesTheLevels) {
  struct Case {
    int losses, wins, level;
    std::set<std::string> stages;
  };
  const std::set<std::string> mixed{"AAB", "ABB", "ABC", "BBC", "BCC"};
  // The least and most that a team's level may differ from the player's, by stage: at level 50 an
  // A team has level 52 or 53 and a C team 46 or 47.
  const std::map<std::string, std::pair<int, int>> offsets{{"A", {2, 3}}, {"B", {-2, 1}}, {"C", {-4, -3}}};
  saved::DuelLevel().Set(50);
  // Losses weigh before wins: 2 losses give the mixed set even beside 7 wins. Six losses also draw
  // around one level lower, 49, yet the stored 50 must stay, or a hundred draws would sink ever
  // further.
  for (const Case& each : List<Case>{{6, 0, 49, {"BBC", "BCC"}},
                                     {3, 0, 50, {"BBC", "BCC"}},
                                     {2, 7, 50, mixed},
                                     {0, 2, 50, mixed},
                                     {0, 3, 50, {"ABB", "ABC"}},
                                     {0, 9, 50, {"AAB", "ABB"}},
                                     {0, 10, 50, {"AAA"}}}) {
    saved::LosingStreak().Set(each.losses);
    saved::WinningStreak().Set(each.wins);
    std::set<std::string> seen;
    for (int draw = 0; draw < 100; ++draw) {
      std::string stages;
      for (const BattleTeam& team : Opponents::ResetHero()) {
        stages += team.stage;
        const auto [least, most] = offsets.at(team.stage);
        ASSERT_THAT(team.levelId - each.level, AllOf(Ge(least), Le(most)));
      }
      seen.insert(stages);
    }
    EXPECT_EQ(seen, each.stages) << each.losses << " losses, " << each.wins << " wins";
  }
}

TEST_F(DuelTest, OpponentsStayUntilTheyAreRefreshedOrDamaged) {
  // Each run would otherwise draw the same numbers.
  std::uint64_t seed = 100;
  // Opens the window as a new run of the game would, with the next seed, so that teams which come
  // back equal were read from the records and not drawn alike.
  const auto reopen = [&] {
    Restart();
    Do("until scene LevelScene 20");
    Random::Seed(++seed);
    UIManager::OpenUIWindow("BattleWindow");
    return StoredOpponents();
  };
  const Json first = reopen();
  ASSERT_EQ(first.Count(), 3);
  saved::FreeRandomTeam().Set(true);
  EXPECT_EQ(reopen(), first);

  Do("wait 1");
  Do("tap BattleWindow.RandomTeamCallback");
  const Json second = StoredOpponents();
  EXPECT_NE(second, first);
  Do("tap BattleWindow.OnClickRandomTeam");
  EXPECT_NE(StoredOpponents(), second);

  // One stored team now names a single hero, 99. Opening the window must still end with three
  // teams.
  RecordManager::SaveRecord("BattleInfo", "team2", Json(first[0]).Set("heroId", List<int>{99}).Dump());
  EXPECT_EQ(reopen().Count(), 3);
}

TEST_F(DuelTest, AnotherAccountMeetsItsOwnOpponents) {
  UIManager::OpenUIWindow("BattleWindow");
  Do("close-windows");
  // Saved while the window is closed, as an account switch would do it: opening it again has to
  // read the records, not show the teams it held before.
  List<BattleTeam> theirs = Opponents::ResetHero();
  theirs[0].name = "旧对手";
  Opponents::Save(theirs);
  UIManager::OpenUIWindow("BattleWindow");
  EXPECT_TRUE(Shows("旧对手"));
}

TEST_F(DuelTest, WithoutAnOpponentOrByThePauseMenuItEndsWithNoResult) {
  Do("change-scene BattleScene");
  Do("wait 1");
  Do("until scene LevelScene 20");

  Do("enter duel");
  Do("tap BattleScene.OnClickPause");
  // A paused duel must not run on and settle in these 30 seconds.
  Do("wait 30");
  Do("tap BattleScene.OnClickExitGame");
  Do("until scene LevelScene 20");
  EXPECT_EQ(saved::LosingStreak().Get() + saved::WinningStreak().Get(), 0);
  EXPECT_FALSE(saved::IsRefreshTeam().Get());
}

TEST_F(DuelTest, EveryHeroCanFinishADuelAlone) {
  for (int hero = kFirstHero; hero <= ValueOf(CharacterProfession::GGuanYu); ++hero) {
    LineUp::Save({hero, -1, -1, -1, -1});
    saved::DuelLevel().Set(5);
    Do("enter duel");
    AwaitResult();
    // A loss would count here, so each hero has to win alone and not just reach an end.
    EXPECT_EQ(saved::LosingStreak().Get(), 0) << hero;
  }
}

// As the arena opens, a player has a hero of level 6 and a second one still at level 1.
TEST_F(DuelTest, AnEvenDuelAsTheArenaOpensLastsSeveralBlows) {
  // Four blows have three pauses between them, so the time from the first blow to the result must
  // be at least 1 + 3 * 1.4 = 5.2 seconds. The ending is the second that passes before a duel
  // settles.
  constexpr float kEnding = 1, kBlowSeconds = 1.4F, kLeastBlows = 4;
  // A fallen unit is no longer on its side, so life struck below zero can't distort the sum.
  const auto lifeLeft = [] {
    float life = 0;
    for (const bool isOwn : {true, false}) {
      for (const engine::Ref<BattleObj>& unit : BattleScene::Instance->Side(isOwn)) life += unit->heroLife;
    }
    return life;
  };
  UserData::SetSoldierLevel(CharacterProfession::DW, 6);
  UserData::SetSoldierLevel(CharacterProfession::DC, 1);
  LineUp::Save({5, 7, LineUp::kEmpty, LineUp::kEmpty, LineUp::kEmpty});
  for (const int level : {3, 4, 5, 6}) {
    BattleTeam& opponent = GameData::Instance().battleTeam;
    opponent = BattleTeam("B");
    opponent.levelId = level;
    opponent.InitTeamId();
    Do("change-scene BattleScene");
    Do("until scene BattleScene 20");
    const float untouched = lifeLeft();
    ASSERT_TRUE(driver.RunUntil([&] { return lifeLeft() < untouched; }, 20));
    const float firstBlow = Time::Now();
    AwaitResult();
    EXPECT_GE(Time::Now() - firstBlow, kEnding + (kLeastBlows - 1) * kBlowSeconds) << "duel level " << level;
    Do("change-scene LevelScene");
    Do("until scene LevelScene 20");
  }
}

/// On the narrowest phone.
class DuelOnAPhoneTest : public DuelTest {
 protected:
  DuelOnAPhoneTest() : DuelTest({.size = {720, 1600}}) {}
};

// Until few are left, the view is no wider than the fight. The rig keeps the side view's angles and its target: only
// its side position, distance and zoom follow the fight, and never so far that the scene's glide would pull them back.
TEST_F(DuelOnAPhoneTest, TheFightFillsTheScreenBetweenTheNamePlates) {
  // The plates take the top and bottom seventh of the screen.
  constexpr float kSide = 0.02F, kPlate = 0.14F, kLeastFill = 0.6F;
  constexpr int kFew = 3;
  LineUp::Save({8, 13, 7, 5, 12});
  saved::DuelLevel().Set(40);
  Do("enter duel");
  const Node& rig = CameraMovement::instance->GetNode();
  const Vec3 target = CameraMovement::instance->camTarget->Position();
  for (int view = 0; UIManager::OpenWindows().empty(); ++view) {
    Do("wait 0.25");
    ASSERT_THAT(rig.Euler().x, AllOf(Ge(37), Lt(38))) << view;
    ASSERT_NEAR(rig.Euler().y, 0, 0.01) << view;
    ASSERT_EQ(CameraMovement::instance->camTarget->Position(), target) << view;
    // Above these the scene's glide pulls the rig back, against the framing.
    ASSERT_LE(CameraMovement::instance->distance, 14) << view;
    ASSERT_LE(CameraMovement::instance->positionx, 18) << view;
    ASSERT_LE(CameraMovement::instance->height, 18) << view;
    // Starts inside out, so that any point on the screen sets both corners. With nobody standing
    // it stays so, with least.x 1 over most.x 0, and the look is skipped below.
    Vec2 least(1), most(0);
    for (const bool isOwn : {true, false}) {
      for (const engine::Ref<BattleObj>& unit : BattleScene::Instance->Side(isOwn)) {
        for (const Vec3& point : {unit->GetNode().Position(), unit->LabelPosition()}) {
          const Vec2 seen(Camera::Main()->WorldToViewport(point));
          least = glm::min(least, seen);
          most = glm::max(most, seen);
        }
      }
    }
    if (least.x > most.x) continue;
    ASSERT_THAT(least.x, Ge(kSide)) << view;
    ASSERT_THAT(most.x, Le(1 - kSide)) << view;
    ASSERT_THAT(least.y, Ge(kPlate)) << view;
    ASSERT_THAT(most.y, Le(1 - kPlate)) << view;
    // The span as a share of the free area, which is 0.96 wide and 0.72 high. One axis is enough,
    // since a fight may be long and narrow: it has to span 0.576 of the width or 0.432 of the
    // height.
    const Vec2 fill = (most - least) / Vec2(1 - 2 * kSide, 1 - 2 * kPlate);
    if (std::min(BattleScene::Instance->Side(true).Count(), BattleScene::Instance->Side(false).Count()) >= kFew) {
      EXPECT_GE(std::max(fill.x, fill.y), kLeastFill) << view;
    }
  }
}

// Heroes that stand five to a side would hide one another at the size that suits a pair.
TEST_F(DuelTest, ACrowdedLineUpDrawsEveryHeroSmallerOnARingOfItsSidesColour) {
  struct Case {
    List<int> mine, theirs;
    bool isCrowded;
  };
  const auto scaleOf = [](const engine::Ref<BattleObj>& unit) {
    return unit->GetNode().GetInChildren<Model>()->GetNode().LocalScale().x;
  };
  std::map<bool, float> scales;
  // Four heroes on either side make the fight crowded for both: 3 against 3 is not, 4 against 1
  // and 1 against 5 are.
  for (const Case& each : List<Case>{{{8}, {13}, false},
                                     {{8, 13, 7}, {9, 10, 12}, false},
                                     {{8, 13, 7, 9}, {10}, true},
                                     {{8}, {13, 7, 9, 10, 12}, true},
                                     {{8, 13, 7, 9, 12}, {10, 12, 13, 9, 7}, true}}) {
    List<int> lineUp = each.mine;
    lineUp.resize(5, LineUp::kEmpty);
    LineUp::Save(lineUp);
    Meet(each.theirs, 20);
    const Color own = BattleScene::Instance->Side(true).front()->GetNode().GetInChildren<GroundRing>()->GetColor();
    for (const engine::Ref<BattleObj>& unit : Fighters()) {
      // The first unit met in each kind of fight sets the scale, and the others of that kind, on
      // either side and in later cases, must match it.
      const float first = scales.try_emplace(each.isCrowded, scaleOf(unit)).first->second;
      EXPECT_FLOAT_EQ(scaleOf(unit), first) << each.mine.Count() << " against " << each.theirs.Count();
      const engine::Ref<GroundRing> ring = unit->GetNode().GetInChildren<GroundRing>();
      EXPECT_TRUE(ring->GetNode().IsActiveInHierarchy());
      // The two truths must agree, so this fails both when an own unit lacks the player's colour
      // and when an opponent wears it.
      EXPECT_EQ(ring->GetColor() == own, BattleScene::Instance->Side(true).Contains(unit));
      EXPECT_EQ(ring->GetColor(), unit->GetNode().GetInChildren<Model>()->skin);
    }
    const engine::Ref<BattleObj> fallen = BattleScene::Instance->Side(false).front();
    // A blow of exactly the life left fells the unit, and its ring has to go at once, not when the
    // body does.
    fallen->BeAttack(fallen->heroLife);
    EXPECT_FALSE(fallen->GetNode().GetInChildren<GroundRing>()->GetNode().IsActiveInHierarchy());
  }
  EXPECT_LT(scales.at(true), scales.at(false) * 0.8F);
}

// In the press of ten heroes, a label that mixed with the one behind it, or lay under a number, could not be read.
TEST_F(DuelTest, EachLabelIsDrawnWholeOverThoseFartherBackAndOverTheNumbers) {
  LineUp::Save({8, 13, 7, 9, 12});
  Meet({10, 11, 13, 14, 7}, 60);
  const engine::Ref<BattleObj> hit = BattleScene::Instance->Side(false).front();
  hit->ShowDamage(hit, 10);
  hit->ShowDamageDouble(hit, 20);
  int numbers = std::numeric_limits<int>::lowest();
  // The numbers are looked for beside the unit, under its parent. A text inside a unit is part of
  // its label and is passed over.
  for (const engine::Ref<WorldText>& number : hit->GetNode().Parent()->GetAllInChildren<WorldText>()) {
    if (!number->GetNode().GetInParent<BattleObj>()) numbers = std::max(numbers, number->sortOrder);
  }
  // With no number found, the comparison below would pass without testing anything.
  ASSERT_GT(numbers, std::numeric_limits<int>::lowest());
  const Camera& camera = *Camera::Main();
  // The looks are half a second apart, because the drawing order has to follow the units as the
  // fight goes on.
  for (int view = 0; view < 12; ++view) {
    Do("wait 0.5");
    for (const engine::Ref<BattleObj>& near : Fighters()) {
      const List<engine::Ref<WorldGraphic>> label = near->GetNode().GetAllInChildren<WorldGraphic>();
      const int lowest = std::ranges::min(label, {}, &WorldGraphic::sortOrder)->sortOrder;
      ASSERT_GT(lowest, numbers);
      for (const engine::Ref<BattleObj>& far : Fighters()) {
        // Only a unit strictly farther from the camera is compared, which also passes over the
        // pair of a unit with itself.
        if (camera.WorldToViewport(far->GetNode().Position()).z <= camera.WorldToViewport(near->GetNode().Position()).z)
          continue;
        for (const engine::Ref<WorldGraphic>& part : far->GetNode().GetAllInChildren<WorldGraphic>()) {
          ASSERT_LT(part->sortOrder, lowest) << view;
        }
      }
    }
  }
}

/// At the phone sizes that the game is drawn for.
class DuelCallOutTest : public DuelTest, public WithParamInterface<Vec2> {
 protected:
  DuelCallOutTest() : DuelTest({.size = GetParam()}) {}
};

// The result is called out under the opponent's plate; the fighters still standing there must not be hidden by it.
TEST_P(DuelCallOutTest, TheResultShowsSoonAfterTheLastBlowAndNeverOverAFighter) {
  // The name stands about this far over the middle of the life bar.
  constexpr float kLongestWait = 0.5F, kNameHeight = 0.7F;
  // One hero stands against two of level 60, so that the player's side is the one to fall.
  LineUp::Save({5, LineUp::kEmpty, LineUp::kEmpty, LineUp::kEmpty, LineUp::kEmpty});
  Meet({6, 7}, 60);
  const Node& scene = BattleScene::Instance->GetNode();
  const Node &won = *scene.FindDeep("won"), &lost = *scene.FindDeep("lost");
  ASSERT_TRUE(driver.RunUntil([] { return BattleScene::Instance->Side(true).empty(); }, 60));
  const float lastBlow = Time::Now();
  ASSERT_TRUE(driver.RunUntil([&] { return lost.IsActiveInHierarchy(); }, 1));
  EXPECT_LE(Time::Now() - lastBlow, kLongestWait);
  EXPECT_FALSE(won.IsActiveInHierarchy());
  ASSERT_TRUE(driver.RunUntil(
      [&] {
        // The lower edge of the call-out as a share of the screen's height, to match the
        // viewport's scale.
        const float below = ScreenRect(lost.Child(0)).min.y / GetDevice().screenSize.y;
        // Checked inside the condition, so it has to hold at every look until the result window
        // opens and not only at the end.
        for (const engine::Ref<BattleObj>& unit : Fighters()) {
          EXPECT_LT(Camera::Main()->WorldToViewport(unit->LabelPosition() + kUp * kNameHeight).y, below);
        }
        return !UIManager::OpenWindows().empty();
      },
      2));
  EXPECT_TRUE(UIManager::GetUI<BattleLoseWindow>());
}

INSTANTIATE_TEST_SUITE_P(Sizes, DuelCallOutTest, Values(Vec2(540, 960), Vec2(720, 1600), Vec2(960, 1280)));

TEST_F(DuelTest, TheSixthLossInARowLowersTheLevel) {
  saved::MyTeamHero().Reset();
  saved::DuelLevel().Set(6);
  // The three duels are the fifth, sixth and seventh loss: the level holds at 6, falls to 5, and
  // the next loss doesn't lower it again.
  saved::LosingStreak().Set(4);
  for (const int level : {6, 5, 5}) {
    Do("enter duel");
    AwaitResult();
    EXPECT_EQ(saved::DuelLevel().Get(), level);
  }
}

TEST_F(DuelTest, AShotStillLandsOnAUnitThatHasJustFallen) {
  Do("enter duel");
  // A reference of the test's own, since the side lets go of the unit when it falls.
  const auto victim = BattleScene::Instance->Side(false).front();
  Pools::Take("FX/Skill_new/simayi/vfx_SiMaYi_dandao_01")
      ->GetOrAdd<ShootMoveBattle>()
      ->InitShoot(victim, 7, "FX/Attack/jian_boom");
  EXPECT_TRUE(victim->BeAttack(victim->heroLife));
  EXPECT_FALSE(BattleScene::Instance->Side(false).Contains(victim));
  Do("wait 1");
  // The last blow left exactly 0, so -7 shows that the shot landed. The fallen unit must outlast
  // the shot's flight and be gone 0.3 seconds later.
  EXPECT_EQ(victim->heroLife, -7);
  Do("wait 0.3");
  EXPECT_FALSE(victim);
}

// The duel is settled a second after the last blow, and a shot still in the air may fell the player's last hero.
TEST_F(DuelTest, TheCalledOutResultIsTheOneThatTheDuelSettlesOn) {
  Do("enter duel");
  const Node& scene = BattleScene::Instance->GetNode();
  const Node &won = *scene.FindDeep("won"), &lost = *scene.FindDeep("lost");
  // Goes over a snapshot, because each fatal blow takes a unit off the side.
  for (const engine::Ref<BattleObj>& opponent : BattleScene::Instance->Side(false).Snapshot()) {
    opponent->BeAttack(opponent->heroLife);
  }
  ASSERT_TRUE(driver.RunUntil([&] { return won.IsActiveInHierarchy(); }, 5));
  EXPECT_FALSE(lost.IsActiveInHierarchy());

  for (const engine::Ref<BattleObj>& own : BattleScene::Instance->Side(true).Snapshot()) own->BeAttack(own->heroLife);
  Do("wait 0.1");
  EXPECT_TRUE(lost.IsActiveInHierarchy());
  EXPECT_FALSE(won.IsActiveInHierarchy());
  AwaitResult();
  EXPECT_TRUE(UIManager::GetUI<BattleLoseWindow>());
  EXPECT_EQ(saved::LosingStreak().Get(), 1);
}

TEST_F(DuelTest, TheLobbyPaysWhatTheOtherResultsPromise) {
  struct Case {
    bool hasWon;
    int type;
    const char* button;
    int gems;
  };
  // The video button pays double, 60 for 30 and 40 for 20. A loss of type 2 must pay nothing.
  for (const Case& each : List<Case>{{true, 3, "BattleWinWindow.OnClickOk", 30},
                                     {true, 3, "BattleWinWindow.OnClickVideoBtn", 60},
                                     {false, 3, "BattleLoseWindow.OnClickOk", 20},
                                     {false, 3, "BattleLoseWindow.OnClickVideoBtn", 40},
                                     {false, 2, "BattleLoseWindow.OnClickOk", 0}}) {
    const int before = UserData::GetDiamond();
    each.hasWon ? UIManager::OpenOrGet<BattleWinWindow>()->InitType(each.type)
                : UIManager::OpenOrGet<BattleLoseWindow>()->InitType(each.type);
    Do(Str("tap ", each.button));
    Do("wait 8");
    Do("close-windows");
    EXPECT_EQ(UserData::GetDiamond() - before, each.gems) << each.button;
  }
}

TEST_F(DuelTest, TheLobbyPageSellsNewOpponents) {
  Do("set BattleInfo UnLock bool true");
  const auto canvas = Prefab::FromText(R"(<Canvas><Include src="UI/LevelScene/BattlePage"/></Canvas>)").Instantiate();
  Do("frames 2");
  const Json first = StoredOpponents();
  EXPECT_EQ(first[0]["heroId"].Count(), 5);
  const int diamonds = UserData::GetDiamond();
  Do("tap LevelSceneBattle.OnClickRandomTeam");
  EXPECT_EQ(UserData::GetDiamond(), diamonds - 20);
  EXPECT_NE(StoredOpponents(), first);
}

}  // namespace
}  // namespace game
