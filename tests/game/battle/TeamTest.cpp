#include "MatchTest.h"
#include "engine/nav/NavAgent.h"
#include "game/battle/match/CameraMovement.h"
#include "game/battle/match/GameManager.h"
#include "game/battle/teams/FlageImage.h"
#include "game/battle/teams/TeamTriggers.h"
#include "game/battle/units/DamageUI.h"
#include "game/tables/DataManage.h"

namespace game {
namespace {

using testing::Contains;
using TeamTest = MatchTest;

int CountSeated(const TeamManager& team, SeatDirection direction, int layer) {
  return static_cast<int>(std::ranges::count_if(team.characters, [=](const Ref<Character>& member) {
    return member->seatInfo.direction == direction && member->seatInfo.layer == layer;
  }));
}

TEST_F(TeamTest, RecruitsFillTheMiddleThenTheirOwnSideThenPileUp) {
  EnterQuietly();
  Reinforce(Player(), 30, {-2, 0, 0});

  EXPECT_EQ(Player().characters.Count(), 31);
  EXPECT_EQ(CountSeated(Player(), SeatDirection::Center, 0), 4);
  EXPECT_EQ(CountSeated(Player(), SeatDirection::Left, 0), 10);
  EXPECT_EQ(CountSeated(Player(), SeatDirection::Right, 0), 0);
  EXPECT_EQ(CountSeated(Player(), SeatDirection::Center, 5), 1);

  Reinforce(Player(), 1, {2, 0, 0});
  EXPECT_EQ(CountSeated(Player(), SeatDirection::Right, 0), 1);
}

// However tall the pile grows, each layer of the middle stands the same 2.5 above the one below it.
TEST_F(TeamTest, APileRisesEvenlyLayerByLayer) {
  EnterQuietly();
  Reinforce(Player(), 70);
  Do("wait 2");
  ASSERT_GT(Player().characters.Count(), 70);
  int highest = 0;
  for (const Ref<Character>& member : Player().characters) {
    if (member->seatInfo.direction != SeatDirection::Center) continue;
    highest = std::max(highest, member->seatInfo.layer);
    const float rise = member->Position().y - member->seatInfo.transform->Position().y;
    EXPECT_NEAR(rise, 2.5F * static_cast<float>(member->seatInfo.layer), 0.01) << "layer " << member->seatInfo.layer;
  }
  EXPECT_GT(highest, 10);
}

TEST_F(TeamTest, TheStickDrivesEvenlyUpToTheEdgeOfTheField) {
  EnterQuietly();
  Place(Player(), {85, 0, 0});
  const Node& car = Player().m_car->GetNode();
  Do("stick 0.15 0");
  Do("wait 0.5");
  EXPECT_EQ(car.Position().x, 85);

  Do("stick 1 0");
  Do("wait 0.6");
  for (int frame = 0; frame < 6; ++frame) {
    const float before = car.Position().x;
    Do("frames 1");
    EXPECT_NEAR(car.Position().x - before, Player().moveSpeed / 30, 0.01);
  }
  Do("wait 2");
  EXPECT_NEAR(car.Position().x, 99, 1);
  EXPECT_LT(Distance(Player().Position(), car.Position()), 0.5);
  EXPECT_NEAR(CameraMovement::instance->GetNode().Position().x, car.Position().x, 0.5);

  Do("stick 0 0");
  Do("frames 2");
  EXPECT_EQ(Player().teamState, EnemyState::PlayerStop);
}

TEST_F(TeamTest, AChaseHeadsForItsTargetOverRebuiltGround) {
  EnterQuietly();
  GameManager::Instance->BuildNavmesh();
  Do("frames 2");
  const auto chase = MakeTeamState(EnemyState::Chase, Team(2));
  Team(2).Agent()->SetEnabled(true);
  Team(2).chaseTargetTeam = Player();
  chase->OnStay();
  EXPECT_LT(Distance(Team(2).Agent()->Destination(), Player().Position()), 2);
  chase->OnEnter();
  EXPECT_FALSE(Team(2).chaseTargetTeam);
}

TEST_F(TeamTest, BuildingsStopVehiclesAndSwallowFreeUnits) {
  EnterQuietly();
  const Vec3 building = Scenes::Find<Building>()->GetNode().Position();
  Player().CreateCharacter(1, CharacterProfession::DaMa, building);
  Place(Player(), building - kForward * 12.0F);
  Do("stick 0 1");
  for (int frame = 0; frame < 90; ++frame) {
    Do("frames 1");
    ASSERT_GT(Distance(Player().m_car->GetNode().Position(), building), 2);
  }
  EXPECT_EQ(Do("battle")["freeUnits"].AsInt(), 0);
  EXPECT_EQ(Player().characters.Count(), 1);
}

TEST_F(TeamTest, AStandingPlayerMarksFightsAndWipesOutANeighbour) {
  EnterQuietly();
  Reinforce(Player(), 5);
  Place(Player(), Vec3(0));
  Place(Team(2), {8, 0, 0});
  Do("frames 4");
  EXPECT_EQ(Player().teamState, EnemyState::Attack);
  EXPECT_TRUE(Team(2).selectTeam->IsActive());
  EXPECT_FALSE(Team(3).selectTeam->IsActive());
  Do("frames 20");
  EXPECT_GT(CameraMovement::instance->camera->viewSize, 22) << "a skill guide that never ran must not hold the camera";

  ASSERT_TRUE(driver.RunUntil([&] { return !teams[1]; }, 6));
  Do("wait 0.3");
  EXPECT_THAT(Texts(), Contains("我击败了电脑2"));
  EXPECT_EQ(Player().teamState, EnemyState::PlayerStop);
}

TEST_F(TeamTest, FlagsKeepOffOneAnotherAndOnTheScreen) {
  EnterQuietly();
  Place(Player(), Vec3(0));
  Place(Team(2), {10, 0, 16});
  Place(Team(3), {60, 0, -90});
  Place(Team(4), {90, 0, -90});
  Do("wait 1.5");
  const auto flag = [this](int number) { return Team(number).canvasFlage->GetNode().AnchoredPosition(); };
  EXPECT_LT(Distance(flag(1), GameView::Instance->GetCanvasPos(Player().Position()) + Vec2(0, 150)), 5);
  // A plate 70 wide, and its frame of 4.5 too, stay on the screen.
  EXPECT_EQ(flag(3).x, 360 - 35 - 4.5);
  EXPECT_EQ(flag(4).x, 360 - 35 - 4.5);
  EXPECT_GE(std::abs(flag(3).y - flag(4).y), 30);

  Team(2).canvasFlage->SetName("松鼠爱吃山楂");
  Do("frames 3");
  EXPECT_THAT(Texts(), Contains("松鼠爱吃山楂"));
  EXPECT_EQ(Do("lint"), Json::Array({}));
}

Rect PlateOf(const TeamManager& team) {
  const Node& plate = team.canvasFlage->GetNode();
  return {plate.AnchoredPosition() - plate.Size() / 2.0F, plate.AnchoredPosition() + plate.Size() / 2.0F};
}

TEST_F(TeamTest, FlagsMakeWayForTheBannerAndTheTimerAndWidenForLongFigures) {
  EnterQuietly();
  Place(Player(), Vec3(0));
  // Distant teams line the right edge from top to bottom; one is straight ahead, beyond the timer.
  for (int number = 2; number <= 11; ++number) Place(Team(number), {90, 0, 100.0F - 20.0F * number});
  Place(Team(12), {0, 0, 120});
  GameView& view = *GameView::Instance;
  view.ShowBattleInfo("电脑2击败了电脑3");
  Do("wait 1");
  const List<Rect> covered = view.CoveredRects();
  ASSERT_EQ(covered.Count(), 2);
  for (int number = 2; number <= 12; ++number) {
    for (const Rect& piece : covered) EXPECT_FALSE(PlateOf(Team(number)).Overlaps(piece)) << "team " << number;
  }

  Reinforce(Team(5), 40);
  const Ref<Text> figure = Team(5).canvasFlage->GetNode().GetInChildren<Text>();
  EXPECT_THAT(figure->GetText(), testing::EndsWith("K"));
  EXPECT_LE(figure->PreferredSize().x + 2 * 4.5F, PlateOf(Team(5)).Size().x);
  EXPECT_LE(PlateOf(Team(5)).max.x + 4.5F, 360);
}

Rect OnScreen(const Node& node) {
  const Rect own = node.LocalRect();
  const Vec2 low(node.ToWorld(Vec3(own.min, 0))), high(node.ToWorld(Vec3(own.max, 0)));
  return {glm::min(low, high), glm::max(low, high)};
}

TEST_F(TeamTest, ATauntMakesItsNeighbourStepAside) {
  EnterQuietly();
  Place(Player(), Vec3(0));
  Place(Team(2), {-6, 0, 0});
  Place(Team(3), {-6, 0, 4});
  Do("wait 1");
  const Node& bubble = *Team(2).canvasFlage->GetNode().FindDeep("talkObj");
  const Node& neighbour = Team(3).canvasFlage->GetNode();
  Team(2).canvasFlage->ShowTalk("还有谁！！");
  Do("wait 0.5");
  ASSERT_TRUE(bubble.IsActiveInHierarchy());
  EXPECT_FALSE(OnScreen(bubble).Overlaps(OnScreen(neighbour)));
  EXPECT_FALSE(OnScreen(*neighbour.FindDeep("nameText")).Overlaps(OnScreen(bubble)));
}

TEST_F(TeamTest, TheNumbersOfAVolleyDoNotCoverOneAnother) {
  EnterQuietly();
  GameView& view = *GameView::Instance;
  for (int blow = 0; blow < 30; ++blow) view.ShowDamage(Player().GetNode(), 45, false);
  Do("wait 0.6");
  List<Vec2> shown;
  for (const Ref<DamageUI>& number : view.fxParent->GetAllInChildren<DamageUI>()) {
    if (!number->IsShowing()) continue;
    const Vec2 place = view.GetCanvasPos(number->GetNode().Children().front()->Position());
    for (const Vec2& other : shown) EXPECT_GT(Distance(place, other), 25);
    shown.push_back(place);
  }
  EXPECT_GE(shown.Count(), 4);
}

TEST_F(TeamTest, TheDeadOfAWipedTeamStandUpAgainOnlyIfSomebodyKilledThem) {
  EnterQuietly();
  Reinforce(Team(2), 5);
  Reinforce(Team(3), 5);

  Wipe(Team(2), nullptr);
  Do("wait 2");
  EXPECT_EQ(Do("battle")["freeUnits"].AsInt(), 0);

  const Vec3 grave = Team(3).Position();
  Wipe(Team(3), Player());
  Do("wait 2");
  EXPECT_EQ(Player().characters.Count(), 1 + 3) << "every second kill changes sides";
  EXPECT_EQ(Do("battle")["freeUnits"].AsInt(), 3);
  Place(Player(), grave);
  Player().recruitTrigger->SetSize(5);
  Do("wait 1");
  EXPECT_EQ(Player().characters.Count(), 1 + 6);
}

TEST_F(TeamTest, AWipedPlayerIsPlacedBehindTheSurvivorsAndKeepsTheGold) {
  EnterQuietly();
  Wipe(Team(2), nullptr);
  Wipe(Team(3), nullptr);
  Wipe(Player(), Team(4));
  Do("wait 1");

  EXPECT_TRUE(GameView::Instance->isLose);
  EXPECT_EQ(DataManage::Instance().iRanking, 9);
  EXPECT_EQ(PlayerManager::Instance->GetGold(0), Player().base_gold * 6 / 5);
  EXPECT_EQ(PlayerManager::Instance->GetGold(3), Player().base_gold * 9 / 10);
  EXPECT_EQ(PlayerManager::Instance->GetGold(11), Player().base_gold / 2);
}

TEST_F(TeamTest, ComputerTeamsRunFromTheStrongAndFallOnTheWeak) {
  EnterQuietly();
  Reinforce(Team(3), 9);
  Place(Team(2), {0, 0, 0});
  Place(Team(3), {9, 0, 0});
  Team(2).SetWudiList(Team(2).characters, 10);
  GameData::Instance().isGameGuid = false;
  for (const int number : {2, 3}) Team(number).ChangeState(EnemyState::Patrol);

  EXPECT_TRUE(driver.RunUntil([&] { return Team(2).teamState == EnemyState::Flee; }, 0.2F));
  EXPECT_TRUE(driver.RunUntil([&] { return Team(2).byAttackTarget == teams[2]; }, 1));
  EXPECT_TRUE(driver.RunUntil([&] { return Team(2).teamState == EnemyState::Patrol; }, 5));
}

TEST_F(TeamTest, TheFirstTimerEndsABuffThatWasGivenTwice) {
  EnterQuietly();
  Player().SetTeamHuiXue(0.25F, true, 5);
  Do("wait 2");
  Player().SetTeamHuiXue(0.25F, true, 5);
  EXPECT_EQ(Player().huixue, 0.5F);
  Do("wait 3.2");
  EXPECT_FALSE(Player().isHuixue);
  EXPECT_EQ(Player().huixue, 0);
}

TEST_F(TeamTest, OnFootTheFollowersFormASquareBehindTheirHero) {
  EnterQuietly("melee");
  Place(Player(), Vec3(0));
  Reinforce(Player(), 9);
  Do("stick 0 1");
  Do("wait 1.5");
  Do("stick 0 0");
  Do("wait 3");

  const Vec3 hero = Player().characters.front()->Position();
  EXPECT_GT(hero.z, 10);
  std::set<std::pair<int, int>> cells;
  for (const Ref<Character>& follower : Player()._characters) {
    EXPECT_LT(Distance(follower->Position(), follower->followTarget->Position()), 1);
    EXPECT_LT(follower->Position().z, hero.z);
    const Vec3 cell = follower->followTarget->LocalPosition();
    cells.emplace(RoundToInt(cell.x), RoundToInt(cell.z));
  }
  EXPECT_EQ(cells.size(), 9U);
}

TEST_F(TeamTest, ACapturedHeroKeepsItsLevelAndCanBeKilled) {
  EnterQuietly("melee");
  const Ref<Character> captive = Team(2).characters.front();
  captive->level = 7;
  Player().killCharacterNum = 1;
  Wipe(Team(2), Player());
  Do("wait 1");
  ASSERT_TRUE(Player().characters.Contains(captive));
  EXPECT_EQ(captive->level, 7);

  Do("set Guid isGuidByLevelScen bool true");
  Wipe(Player(), nullptr);
  EXPECT_TRUE(GameView::Instance->isLose);
}

}  // namespace
}  // namespace game
