#include "game/battle/match/MatchSteps.h"

#include "engine/nav/NavSurface.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "game/battle/GameData.h"
#include "game/battle/match/CameraMovement.h"
#include "game/battle/match/GameView.h"
#include "game/battle/skills/HeroSkillBtn.h"
#include "game/battle/teams/TeamManager.h"
#include "game/battle/units/Character.h"

namespace game {
namespace {

constexpr float kGroundSearch = 2, kHighestGround = 0.1F;
constexpr float kCloseUpView = 12, kZoomFrames = 80, kSlowMotion = 0.2F;

void StepTeams(void (TeamManager::*step)()) {
  const Teams& teams = GameData::Instance().allTeam;
  for (int index = 0; index < teams.Count(); ++index) std::invoke(step, *teams[index]);
}

}  // namespace

void UpdateTeams() { StepTeams(&TeamManager::TeamUpdate); }

void LateUpdateTeams() { StepTeams(&TeamManager::TeamLateUpdate); }

Ref<TeamManager> PlaceTeam(const Prefab& team, const std::string& name, Vec3 position) {
  const Ref<Node> node = team.Instantiate(GameView::Instance->teamParent);
  node->SetName(name);
  node->SetPosition(position);
  return node->Get<TeamManager>();
}

Ref<Character> PlaceUnit(Vec3 position, const std::string& path) {
  const Ref<Character> unit = Pools::Take(path, GameView::Instance->characterParent)->Get<Character>();
  unit->GetNode().SetPosition(position);
  unit->teamManager = nullptr;
  unit->isViceGeneral = unit->isAppointedViceGeneral = false;
  return unit;
}

Vec3 RandomArenaPoint() {
  const float half = GameData::Instance().boxWidth / 2;
  return {Random::Float(-half, half), 0, Random::Float(-half, half)};
}

void ScatterFreeUnit(CharacterProfession profession, Vec3 point) {
  const auto ground = NavSurface::SamplePosition(point, kGroundSearch);
  if (ground && ground->y <= kHighestGround) PlaceUnit(*ground)->InitCharacter(1, profession, true);
}

void DesignResolution::Apply() {
  if (scaleWidth == 0) {
    const glm::dvec2 screen = GetDevice().screenSize, design = Canvas::kDesignSize;
    const int width = FloorToInt(std::max(design.x, screen.x * design.y / screen.y));
    if (width >= screen.x) return;
    scaleWidth = width;
    scaleHeight = FloorToInt(std::max(design.y, screen.y * design.x / screen.x));
  }
  GetDevice().requestResolution(scaleWidth, scaleHeight, true);
}

void DesignResolution::Release() const {
  if (scaleWidth != 0) GetDevice().requestResolution(0, 0, true);
}

bool EndZoom::Step() {
  float& size = CameraMovement::instance->camera->viewSize;
  if (!moveSpeed) moveSpeed = (size - kCloseUpView) / kZoomFrames;
  const bool hasArrived = size <= kCloseUpView;
  Time::SetScale(hasArrived ? 1 : kSlowMotion);
  if (!hasArrived) size -= *moveSpeed;
  return hasArrived;
}

void OfferHeroSkill(const TeamManager& player) {
  if (!player.heroSkill) return;
  GameView::Instance->heroSkillBtn->SetActive(true);
  GameView::Instance->heroSkillBtn->InitSkill(player.heroCharacter, player.heroSkill);
}

}  // namespace game
