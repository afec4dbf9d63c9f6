#include "MatchTest.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Model.h"
#include "engine/render/WorldGraphics.h"
#include "game/battle/match/CameraMovement.h"
#include "game/battle/match/GameManager.h"
#include "game/battle/teams/FlageImage.h"
#include "game/battle/teams/TeamTriggers.h"
#include "game/battle/units/DamageUI.h"
#include "game/battle/units/SoldierData.h"
#include "game/player/UserData.h"
#include "game/services/debug/DebugWindow.h"
#include "game/tables/DataManage.h"
#include "game/tables/SkillTables.h"

namespace game {
namespace {

using testing::Contains;
using TeamTest = MatchTest;

Color Clothes(const Character& unit) { return unit.modeObj->GetInChildren<Model>()->skin; }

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
  const Node& dust = *car.FindDeep("dust");
  Do("stick 0.15 0");
  Do("wait 0.5");
  EXPECT_EQ(car.Position().x, 85);
  EXPECT_FALSE(dust.IsActiveInHierarchy()) << "a car that stands raises no dust";

  Do("stick 1 0");
  Do("wait 0.6");
  EXPECT_TRUE(dust.IsActiveInHierarchy());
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
  EXPECT_FALSE(dust.IsActiveInHierarchy());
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

/// Where a node stands on the HUD's canvas, from its middle.
Rect OnCanvas(const Node& node) {
  const Node& canvas = *GameView::Instance->rectCanvas;
  const Rect own = node.LocalRect();
  const Vec2 middle = canvas.LocalRect().Center();
  Rect found{Vec2(1e9F), Vec2(-1e9F)};
  for (const Vec2& corner : {own.min, own.max, Vec2(own.min.x, own.max.y), Vec2(own.max.x, own.min.y)}) {
    const Vec2 at = Vec2(canvas.ToLocal(node.ToWorld(Vec3(corner, 0)))) - middle;
    found = {glm::min(found.min, at), glm::max(found.max, at)};
  }
  return found;
}

/// Where a team's flag must stand: 150 above it on the canvas, 35 inside the sides and 15 inside the top and bottom.
Vec2 FlagPlace(const TeamManager& team) {
  const GameView& view = *GameView::Instance;
  const Vec2 half = view.rectCanvas->Size() / 2.0F, raised = view.GetCanvasPos(team.Position()) + Vec2(0, 150);
  return {std::clamp(raised.x, -half.x + 35, half.x - 35), std::clamp(raised.y, -half.y + 15, half.y - 15)};
}

void ExpectStandsAboveItsTeam(const TeamManager& team) {
  const Node& flag = team.canvasFlage->GetNode();
  EXPECT_LT(Distance(flag.AnchoredPosition(), FlagPlace(team)), 0.01F) << "team " << team.teamIndex;
  EXPECT_EQ(flag.LocalScale(), Vec3(1)) << "team " << team.teamIndex;
}

/// Whether that part of a flag lies on the canvas, give or take that many units.
bool IsOnCanvas(const Node& part, float tolerance = 5) {
  const Vec2 half = GameView::Instance->rectCanvas->Size() / 2.0F + tolerance;
  const Rect shown = OnCanvas(part);
  return Rect{-half, half}.Contains(shown.min) && Rect{-half, half}.Contains(shown.max);
}

/// Every plate and frame that a flag draws lies whole on the screen; only the corners of its wedge's box may not.
void ExpectDrawnWholeOnTheScreen(const TeamManager& team) {
  const Node& flag = team.canvasFlage->GetNode();
  for (const Ref<Image>& image : flag.GetAllInChildren<Image>()) {
    const Node& drawn = image->GetNode();
    if (!drawn.IsActiveInHierarchy() || drawn.IsUnder(*flag.FindDeep("pointer"))) continue;
    EXPECT_TRUE(IsOnCanvas(drawn, 0.5F)) << drawn.Path() << " of team " << team.teamIndex;
  }
}

TEST_F(TeamTest, AFlagFloatsAboveItsTeamAndStaysInsideTheCanvas) {
  EnterQuietly();
  Place(Player(), Vec3(0));
  // A neighbour in sight; teams far off to the left, far ahead, far behind and beyond the bottom right corner.
  const List<std::pair<int, Vec3>> places = {
      {2, {10, 0, 16}}, {3, {-90, 0, 5}}, {4, {0, 0, 120}}, {5, {0, 0, -120}}, {6, {90, 0, -90}}};
  for (const auto& [number, place] : places) Place(Team(number), place);
  Do("wait 1.5");
  const Vec2 half = GameView::Instance->rectCanvas->Size() / 2.0F;
  for (const int number : {1, 2, 3, 4, 5, 6}) ExpectStandsAboveItsTeam(Team(number));
  const auto at = [this](int number) { return Team(number).canvasFlage->GetNode().AnchoredPosition(); };
  EXPECT_EQ(at(3).x, -half.x + 35);
  EXPECT_EQ(at(4).y, half.y - 15) << "a flag 150 above a team beyond the top stays 15 inside";
  EXPECT_EQ(at(6).x, half.x - 35);
  EXPECT_LT(at(5).y, -half.y + 150) << "a team beyond the bottom keeps its flag 150 above it";
  EXPECT_FALSE(Team(2).canvasFlage->IsMarkingEdge());
  // What a flag shows around its plate stays on the screen, hanging below it at the top.
  for (const int number : {3, 4, 5, 6}) {
    const Node& flag = Team(number).canvasFlage->GetNode();
    ASSERT_TRUE(Team(number).canvasFlage->IsMarkingEdge()) << "team " << number;
    for (const char* part : {"marker", "pointer", "nameText"}) {
      EXPECT_TRUE(IsOnCanvas(*flag.FindDeep(part))) << part << " of team " << number;
    }
    ExpectDrawnWholeOnTheScreen(Team(number));
  }
  EXPECT_LT(OnCanvas(*Team(4).canvasFlage->GetNode().FindDeep("nameText")).max.y, at(4).y);

  Team(2).canvasFlage->SetName("松鼠爱吃山楂");
  Do("frames 3");
  EXPECT_THAT(Texts(), Contains("松鼠爱吃山楂"));
  EXPECT_EQ(Do("lint"), Json::Array({}));
}

/// How well a team's mark points at it from where the mark's wedge stands: 1 is straight at it.
float Aim(const TeamManager& team) {
  const Node& wedge = *team.canvasFlage->GetNode().FindDeep("pointer");
  const float turned = wedge.LocalEuler().z * kDegToRad;
  const Vec2 from = Vec2(GameView::Instance->rectCanvas->ToLocal(wedge.Position())) -
                    GameView::Instance->rectCanvas->LocalRect().Center();
  const Vec2 way = glm::normalize(GameView::Instance->GetCanvasPos(team.Position()) - from);
  return glm::dot(way, Vec2(std::cos(turned), std::sin(turned)));
}

TEST_F(TeamTest, AMarkOnTheEdgePointsAtItsTeamAndWearsItsColour) {
  EnterQuietly();
  Place(Player(), Vec3(0));
  // One team behind the player's back, one far off to the left, and one beyond the top right corner.
  const List<std::pair<int, Vec3>> places = {{2, {0, 0, -80}}, {3, {-90, 0, 5}}, {4, {70, 0, 90}}};
  for (const auto& [number, place] : places) Place(Team(number), place);
  Do("wait 1.5");
  std::set<std::string> faces;
  for (const auto& [number, place] : places) {
    const FlageImage& flag = *Team(number).canvasFlage;
    ASSERT_TRUE(flag.IsMarkingEdge()) << "team " << number;
    EXPECT_GT(Aim(Team(number)), 0.99F) << "team " << number;
    const Color ring = flag.GetNode().FindDeep("markerRing")->Get<Image>()->GetColor();
    EXPECT_EQ(ring, SoldierData::GetTeamColor(number));
    EXPECT_TRUE(flag.GetNode().FindDeep("nameText")->IsActiveInHierarchy()) << "a mark still names its team";
    faces.insert(flag.GetNode().FindDeep("markerFace")->Get<Image>()->GetSprite().Path());
  }
  EXPECT_EQ(faces.size(), places.size()) << "teams without a hero are told apart by more than their colour";

  Place(Team(3), {4, 0, 4});
  Do("wait 0.5");
  EXPECT_FALSE(Team(3).canvasFlage->IsMarkingEdge()) << "a team back in sight takes its flag back";
  EXPECT_FALSE(Team(3).canvasFlage->GetNode().FindDeep("marker")->IsActiveInHierarchy());
}

TEST_F(TeamTest, MarksBeyondOneEdgeStandLevelWithTheirTeamsEvenUnderTheHud) {
  EnterQuietly();
  Place(Player(), Vec3(0));
  // Nine distant teams line the right edge from top to bottom, one is far ahead beyond the timer, one far behind
  // beyond the joystick.
  for (int number = 2; number <= 10; ++number) Place(Team(number), {90, 0, 100.0F - 20.0F * number});
  Place(Team(11), {0, 0, 120});
  Place(Team(12), {0, 0, -120});
  GameView::Instance->ShowBattleInfo("电脑2击败了电脑3");
  Do("wait 1.5");
  const Vec2 half = GameView::Instance->rectCanvas->Size() / 2.0F;
  for (int number = 2; number <= 12; ++number) {
    ASSERT_TRUE(Team(number).canvasFlage->IsMarkingEdge()) << "team " << number;
    ExpectStandsAboveItsTeam(Team(number));
    EXPECT_GT(Aim(Team(number)), 0.99F) << "team " << number;
  }
  EXPECT_EQ(Team(11).canvasFlage->GetNode().AnchoredPosition(), Vec2(0, half.y - 15)) << "under the timer";
  // The faces of teams spread along one edge stay apart, where the ends of the edge do not stop their flags.
  const auto face = [this](int number) { return OnCanvas(*Team(number).canvasFlage->GetNode().FindDeep("marker")); };
  const auto isStopped = [&](int number) {
    return std::abs(Team(number).canvasFlage->GetNode().AnchoredPosition().y) == half.y - 15;
  };
  int apart = 0;
  for (int number = 3; number <= 10; ++number) {
    if (isStopped(number) || isStopped(number - 1)) continue;
    ++apart;
    EXPECT_FALSE(face(number).Overlaps(face(number - 1))) << "teams " << number - 1 << " and " << number;
  }
  EXPECT_GE(apart, 3);

  // A long figure is set smaller rather than spill over the plate on the screen's edge.
  Reinforce(Team(5), 40);
  const Ref<Text> figure = Team(5).canvasFlage->GetNode().GetInChildren<Text>();
  EXPECT_THAT(figure->GetText(), testing::EndsWith("K"));
  EXPECT_LE(figure->PreferredSize().x + 2 * 4.5F, OnCanvas(Team(5).canvasFlage->GetNode()).Size().x);
  EXPECT_TRUE(IsOnCanvas(Team(5).canvasFlage->GetNode()));
}

TEST_F(TeamTest, MarksOfTeamsThatPassOneAnotherFollowThemAndStayDrawn) {
  EnterQuietly();
  Place(Player(), Vec3(0));
  Place(Team(2), {90, 0, 30});
  Place(Team(3), {90, 0, -30});
  Do("wait 1.5");
  const FlageImage &upper = *Team(2).canvasFlage, &lower = *Team(3).canvasFlage;
  ASSERT_TRUE(upper.IsMarkingEdge() && lower.IsMarkingEdge());
  ASSERT_GT(upper.GetNode().AnchoredPosition().y, lower.GetNode().AnchoredPosition().y);
  const auto isSolid = [](const FlageImage& flag) { return flag.GetNode().Get<AlphaGroup>()->Alpha() == 1; };
  // The two teams pass one another on their way.
  for (int frame = 0; frame < 40; ++frame) {
    const float by = 1.5F * static_cast<float>(frame + 1);
    Place(Team(2), {90, 0, 30 - by});
    Place(Team(3), {90, 0, -30 + by});
    Do("frames 1");
    EXPECT_TRUE(isSolid(upper) && isSolid(lower)) << "frame " << frame;
    ExpectStandsAboveItsTeam(Team(2));
    ExpectStandsAboveItsTeam(Team(3));
  }
  EXPECT_LT(upper.GetNode().AnchoredPosition().y, lower.GetNode().AnchoredPosition().y);
}

// Far teams crowd along one edge and under the timer and the banner, one stands on the player's flag, and some taunt:
// where flags meet, the one on top hides what lies beneath rather than mixing with it, and the player's own is whole.
TEST_F(TeamTest, WhereFlagsMeetTheOneOnTopHidesWhatLiesBeneath) {
  EnterQuietly();
  Place(Player(), Vec3(0));
  Place(Team(2), {2.5F, 0, 1.5F});
  for (int number = 3; number <= 10; ++number) Place(Team(number), {90, 0, 40.0F - 6.0F * static_cast<float>(number)});
  Place(Team(11), {0, 0, 120});
  Place(Team(12), {-8, 0, 120});
  for (const int number : {1, 5}) Team(number).canvasFlage->SetName("松鼠爱吃山楂月饼");
  Do("wait 1");
  GameView::Instance->ShowBattleInfo("电脑2击败了电脑3");
  for (int number = 3; number <= 12; ++number) Team(number).canvasFlage->ShowTalk("在座的各位都是辣鸡！");
  const Json cover = Do("flag-cover 1");
  ASSERT_EQ(cover["overlapping"].AsInt(), cover["frames"].AsInt());
  for (const char* fault : {"mixing", "underHud", "underTaunt", "cut", "playerCovered"}) {
    EXPECT_EQ(cover[fault].AsInt(), 0) << fault << " in " << cover.Text();
  }
  // The marks' names stand on rows of one width, however long, and a long one is set smaller rather than cut.
  const auto row = [this](int number) {
    return OnCanvas(*Team(number).canvasFlage->GetNode().FindDeep("nameText")->Parent());
  };
  for (int number = 4; number <= 10; ++number)
    EXPECT_NEAR(row(number).Size().x, row(3).Size().x, 0.01) << "team " << number;
  EXPECT_EQ(Do("lint"), Json::Array({}));
}

drive::Options Sized(Vec2 size) {
  drive::Options options;
  options.size = size;
  return options;
}

/// On screens of each shape.
class CornerMarksTest : public MatchTest, public testing::WithParamInterface<Vec2> {
 protected:
  CornerMarksTest() : MatchTest(Sized(GetParam())) {}
};

TEST_P(CornerMarksTest, MarksByACornerStandInItAndShowTheirFacesOnTheScreen) {
  EnterQuietly();
  Place(Player(), Vec3(0));
  for (const Vec2& corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    for (int number = 2; number <= 12; ++number) {
      if (!teams[number - 1]) continue;
      // Far enough apart not to fight at once.
      const int slot = number - 2;
      const Vec2 at =
          corner * Vec2(30.0F + 16.0F * static_cast<float>(slot % 4), 40.0F + 20.0F * static_cast<float>(slot / 4));
      Place(Team(number), {at.x, 0, at.y});
    }
    Do("wait 1");
    int marks = 0;
    for (int number = 2; number <= 12; ++number) {
      // A team that strays into a fight or a building may be gone.
      if (!teams[number - 1]) continue;
      ++marks;
      const Node& flag = Team(number).canvasFlage->GetNode();
      ExpectStandsAboveItsTeam(Team(number));
      EXPECT_GT(Aim(Team(number)), 0.99F) << "team " << number;
      for (const char* part : {"marker", "pointer", "nameText"}) {
        EXPECT_TRUE(IsOnCanvas(*flag.FindDeep(part)))
            << part << " of team " << number << " by the corner " << corner.x << ", " << corner.y;
      }
    }
    EXPECT_GE(marks, 5);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, CornerMarksTest, testing::Values(Vec2(540, 960), Vec2(960, 1280), Vec2(720, 1600)));

TEST_F(TeamTest, TheFirstFrameOfAMatchShowsThePlayerAndNoHeapOfFlags) {
  Do("until scene LevelScene 30");
  Do("preset veteran");
  Do("wait 3");
  Do("tap Main.PlayMatchGame");
  Do("until scene GameScene 30");
  const GameView& view = *GameView::Instance;
  const auto& player = GameData::Instance().allTeam.front();
  EXPECT_LT(glm::length(view.GetCanvasPos(player->Position())), 80) << "the camera stands behind the player at once";
  for (const Ref<FlageImage>& flag : view.flags) {
    EXPECT_EQ(flag->GetNode().Get<AlphaGroup>()->Alpha(), 0) << "no flag shows before its team has placed it";
  }
  Do("frames 2");
  for (const Ref<TeamManager>& team : GameData::Instance().allTeam) {
    EXPECT_EQ(team->canvasFlage->GetNode().Get<AlphaGroup>()->Alpha(), 1) << "team " << team->teamIndex;
    ExpectStandsAboveItsTeam(*team);
  }
}

TEST_F(TeamTest, InTheDefenceModeThePlayersFlagFloatsAboveItsTeamToo) {
  Do("until scene LevelScene 30");
  Do("preset veteran");
  Do("enter defence");
  Do("wait 1.5");
  const auto& all = GameData::Instance().allTeam;
  ASSERT_TRUE(all.front()->IsPlayer());
  for (const Ref<TeamManager>& team : all) {
    if (team->canvasFlage) ExpectStandsAboveItsTeam(*team);
  }
}

TEST_F(TeamTest, ATauntShowsOverItsFlagForTwoSecondsAndOnTheScreen) {
  EnterQuietly();
  Place(Player(), Vec3(0));
  Place(Team(2), {-6, 0, 0});
  // Beyond the right edge: its bubble, wider than its plate, keeps to the screen.
  Place(Team(3), {90, 0, 0});
  Do("wait 1");
  const Node& bubble = *Team(2).canvasFlage->GetNode().FindDeep("talkObj");
  const Node& farBubble = *Team(3).canvasFlage->GetNode().FindDeep("talkObj");
  Team(2).canvasFlage->ShowTalk("还有谁！！");
  Team(3).canvasFlage->ShowTalk("在座的各位都是辣鸡！");
  Do("wait 0.5");
  ASSERT_TRUE(bubble.IsActiveInHierarchy() && farBubble.IsActiveInHierarchy());
  EXPECT_THAT(Texts(), Contains("还有谁！！"));
  EXPECT_GT(OnCanvas(bubble).min.y, OnCanvas(*Team(2).canvasFlage->GetNode().FindDeep("nameText")).max.y - 1);
  EXPECT_TRUE(IsOnCanvas(farBubble));
  ExpectStandsAboveItsTeam(Team(3));
  Do("wait 1.6");
  EXPECT_FALSE(bubble.IsActiveInHierarchy());
}

TEST_F(TeamTest, ASkillsNameShowsForASecondFromItsFirstCastAndAWipedTeamTakesItsFlagAway) {
  EnterQuietly();
  Place(Player(), Vec3(0));
  Place(Team(2), {-6, 0, 0});
  Do("wait 1");
  FlageImage& flag = *Team(2).canvasFlage;
  const Node& banner = *flag.GetNode().FindDeep("skillZiti");
  const auto& skills = DataHeroSkill::Rows();
  ASSERT_GE(skills.size(), 2U);
  const auto idOf = [&skills](std::size_t row) { return skills[row].Int(HeroSkillType::SkillID); };
  flag.ShowSkillZiti(idOf(0));
  Do("wait 0.5");
  flag.ShowSkillZiti(idOf(1));
  Do("frames 1");
  EXPECT_THAT(Texts(), Contains(skills[1][HeroSkillType::Name]));
  Do("wait 0.6");
  EXPECT_FALSE(banner.IsActiveInHierarchy()) << "the first cast's second is up";

  flag.ShowTalk("还有谁！！");
  Wipe(Team(2), Player());
  Do("frames 2");
  EXPECT_FALSE(flag.GetNode().IsActive()) << "the flag goes with its team";
  EXPECT_THAT(Texts(), testing::Not(Contains("还有谁！！")));
}

/// The numbers under the effect parent that their pool has not taken back.
List<Ref<DamageUI>> ShownNumbers() {
  List<Ref<DamageUI>> shown;
  for (const Ref<DamageUI>& number : GameView::Instance->fxParent->GetAllInChildren<DamageUI>()) {
    if (number->GetNode().IsActiveInHierarchy()) shown.push_back(number);
  }
  return shown;
}

TEST_F(TeamTest, EveryBlowOfAVolleyShowsItsOwnNumberForASecond) {
  EnterQuietly();
  GameView& view = *GameView::Instance;
  for (int blow = 0; blow < 30; ++blow) view.ShowDamage(Player().GetNode(), 45, blow == 29);
  const List<Ref<DamageUI>> shown = ShownNumbers();
  ASSERT_EQ(shown.Count(), 30);
  for (const Ref<DamageUI>& number : shown) {
    EXPECT_LT(Distance(number->GetNode().Position(), Player().Position() + Vec3(0, 0.8F, 0)), 1e-4F);
    EXPECT_EQ(number->GetNode().GetInChildren<WorldText>()->GetText(), "-45");
  }
  Do("wait 0.6");
  EXPECT_EQ(std::ranges::count_if(ShownNumbers(), [](const Ref<DamageUI>& number) { return number->IsShowing(); }), 30)
      << "none is summed into another or held back";
  Do("wait 0.5");
  EXPECT_EQ(ShownNumbers().Count(), 0);
}

TEST_F(TeamTest, ANumberSwellsRisesAndShrinksAwayInItsFirstFourFifthsOfASecond) {
  EnterQuietly();
  GameView::Instance->ShowDamage(Player().GetNode(), 45, false);
  const Ref<WorldText> text = ShownNumbers().front()->GetNode().GetInChildren<WorldText>();
  const Node& figure = text->GetNode();
  struct Pose {
    float age, scale, rise, alpha;
  };
  float age = 0;
  for (const Pose& pose : {Pose{0.2F, 1.4F, -1, 1}, Pose{0.4F, 1, -1, -1}, Pose{0.6F, 1, 1, -1}, Pose{0.8F, 0, 1, -1},
                           Pose{0.9F, 0, 1, 0.5F}}) {
    Do(Str("wait ", pose.age - age));
    age = pose.age;
    EXPECT_NEAR(figure.LocalScale().x, pose.scale, 0.02F) << "at " << age;
    if (pose.rise >= 0) EXPECT_NEAR(figure.LocalPosition().y, pose.rise, 0.01F) << "at " << age;
    if (pose.alpha >= 0) EXPECT_NEAR(text->Alpha(), pose.alpha, 0.02F) << "at " << age;
  }
  EXPECT_GE(figure.LocalPosition().x, -0.5F);
  EXPECT_LE(figure.LocalPosition().x, 0.6F);
}

// A clash hits every rider of a pile over and over: each hit has its number, over its own rider.
TEST_F(TeamTest, EveryHitOfAClashShowsItsOwnNumber) {
  EnterQuietly();
  Reinforce(Player(), 20);
  GameView& view = *GameView::Instance;
  const Units& members = Player().characters;
  for (int round = 0; round < 8; ++round) {
    for (const Ref<Character>& member : members) view.ShowDamage(member->GetNode(), 120, false);
    Do("wait 0.1");
    EXPECT_EQ(ShownNumbers().Count(), members.Count() * (round + 1)) << "round " << round;
  }
  for (const Ref<DamageUI>& number : ShownNumbers()) {
    const Vec3 from = number->GetNode().Position() - Vec3(0, 0.8F, 0);
    EXPECT_TRUE(std::ranges::any_of(members, [&](const Ref<Character>& member) {
      return Distance(member->Position(), from) < 0.5F;
    })) << "a number rises from a rider";
  }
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
  for (const Ref<Character>& unit : GameView::Instance->characterParent->GetAllInChildren<Character>()) {
    if (unit->Tag() == Character::kFreeTag) EXPECT_EQ(Clothes(*unit), SoldierData::GetTeamColor(0)) << "undyed";
  }
  Place(Player(), grave);
  Player().recruitTrigger->SetSize(5);
  Do("wait 1");
  EXPECT_EQ(Player().characters.Count(), 1 + 6);
  for (const Ref<Character>& unit : Player().characters) EXPECT_EQ(Clothes(*unit), SoldierData::GetTeamColor(1));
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

/// Teams 2 and 3 side by side, which the test steps itself, and a profile for the computer teams in which one draw
/// decides whether a team that sees only weaker teams attacks, and in which a weaker team gives up its fight.
class DecisionTest : public TeamTest {
 protected:
  DecisionTest() {
    Do("until scene LevelScene 30");
    Do("cell ConfigLevel A1 AIProportion 1|1|1|1|1|1|1|1|1|1|1");
    Do("cell AI_A A1 IsAttack 0|1000");
    Do("cell AI_A A1 AttackByFC 0#500|0#500|0#500");
    Do("cell AI_A A1 AttackBySoldierNum 0#0|0#0|0#0");
    Do("cell AI_A A1 AttactP 0");
    Do("cell AI_A A1 UnAttackP 0#0#0|0#0#0|0#0#0");
    EnterQuietly();
    GameData::Instance().isGameGuid = false;
    for (const int number : {2, 3}) GameData::Instance().allTeam.Remove(teams[number - 1]);
  }

  /// Team 2's decision in that state, after that long in it, with the game's draws from that seed.
  void Decide(EnemyState from, float after, std::uint64_t seed = 1) {
    Place(Team(2), Vec3(0));
    Place(Team(3), {3, 0, 0});
    Team(2).ChangeState(from);
    Do(Str("wait ", after));
    Random::Seed(seed);
    Team(2).TeamUpdate();
  }
};

// Among weaker teams the draw to hold its ground is made all the same, and every hold is lost here, but no team runs.
TEST_F(DecisionTest, AmongWeakerTeamsTheDrawToHoldIsMadeButOnlyTheAttackIsDecidedBy) {
  Reinforce(Team(2), 3);
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    Random::Seed(seed);
    Random::Int(0, 1000);
    const bool attacks = Random::Int(0, 1000) < 500;
    Decide(EnemyState::Patrol, 0.1F, seed);
    EXPECT_EQ(Team(2).teamState == EnemyState::Attack, attacks) << seed;
  }
}

// With a stronger team near, the team holds on a draw below its first chance when the weaker teams near outnumber the
// stronger ones, and below its second otherwise; a lost hold is a flight, before any draw to attack.
TEST_F(DecisionTest, BesideAStrongerTeamTheCountOfWeakerOnesChoosesTheChanceToHold) {
  Reinforce(Team(2), 3);
  Reinforce(Team(4), 6);
  for (const int number : {4, 5}) GameData::Instance().allTeam.Remove(teams[number - 1]);
  const struct {
    int weakerTeams;
    bool holds;
  } cases[] = {{1, true}, {2, false}};
  for (const auto& [weakerTeams, holds] : cases) {
    Place(Team(4), {-3, 0, 0});
    Place(Team(5), weakerTeams > 1 ? Vec3{0, 0, 3} : Vec3{0, 0, 300});
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      Random::Seed(seed);
      Random::Int(0, 1000);
      const bool attacks = holds && Random::Int(0, 1000) < 500;
      Decide(EnemyState::Patrol, 0.1F, seed);
      ASSERT_EQ(Team(2).AIMinTeamManger.Count(), weakerTeams);
      ASSERT_EQ(Team(2).AIMaxTeamManger.Count(), 1);
      EXPECT_EQ(Team(2).teamState, attacks ? EnemyState::Attack : EnemyState::Flee) << weakerTeams << " " << seed;
    }
  }
}

TEST_F(DecisionTest, WithFleeingSwitchedOffAFightIsNeverGivenUp) {
  Reinforce(Team(3), 3);
  for (const bool fleeing : {true, false}) {
    DebugWindow::FleeProb = fleeing;
    Decide(EnemyState::Attack, 3.1F);
    EXPECT_EQ(Team(2).teamState == EnemyState::Attack, !fleeing);
  }
  DebugWindow::FleeProb = true;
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

/// The level that the player's records hold for a hero, and the level at which that hero serves the player.
class CapturedHeroTest : public MatchTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CapturedHeroTest, GetsUpAtThePlayersLevelForItAndCanBeKilled) {
  const auto [stored, level] = GetParam();
  EnterQuietly("melee");
  const Ref<Character> captive = Team(2).characters.front();
  captive->level = 7;
  UserData::SetSoldierLevel(captive->profession, stored);
  Player().killCharacterNum = 1;
  Wipe(Team(2), Player());
  Do("wait 1");
  ASSERT_TRUE(Player().characters.Contains(captive));
  EXPECT_EQ(captive->level, level);
  EXPECT_GT(captive->life, 0);

  Do("set Guid isGuidByLevelScen bool true");
  Wipe(Player(), nullptr);
  EXPECT_TRUE(GameView::Instance->isLose);
}

// A hero that the player has never raised, whose level reads as nought, gets up at the first level of the tables.
INSTANTIATE_TEST_SUITE_P(RaisedOrNot, CapturedHeroTest, testing::Values(std::pair{9, 9}, std::pair{0, 1}));

}  // namespace
}  // namespace game
