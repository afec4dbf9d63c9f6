/*
 * Moves a team's node at each physics step, in the way its state asks: by the player's direction,
 * by the navigation agent, or not at all. A car does the same for itself and then draws the team's
 * object after it. A car does nothing until `teamManager` is set, and `InitCar` must have run by
 * then, since following uses the animator and body found there.
 */
#include "game/battle/teams/Car.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Model.h"
#include "game/battle/teams/TeamManager.h"

namespace game {
namespace {

constexpr float kFieldReach = 100;
constexpr float kFullTurn = 360;
constexpr float kScrapDelay = 0.1F;

// Attacking counts as standing, so a fighting team's car shows its idle pose.
bool IsStanding(EnemyState state) {
  return state == EnemyState::Attack || state == EnemyState::PlayerStop || state == EnemyState::PlayerStopAttack;
}

/// A car's template shows it as a hero, small and with its driver, until a team takes it for its vehicle.
class CarModel final : public Component {
 public:
  void Bind(Binder& bind) override { BIND_PROPERTIES(vehicle); }
  void ServeAsVehicle() { GetNode().Get<Model>()->SetModel(vehicle); }

 private:
  std::string vehicle;
};

}  // namespace

REGISTER_COMPONENT(CarModel);
REGISTER_COMPONENT(Steering);
REGISTER_COMPONENT(Car);

void Steering::OnCreated() {
  teamManager = GetNode().Get<TeamManager>();
  m_Agent = GetNode().Get<NavAgent>();
  m_Agent->SetEnabled(false);
  // Starts the clock here, so that the first step does not count the time before creation.
  lastStepTime = Time::Now();
}

void Steering::StateUpdate() {
  // A frame holds one physics step or two. Its first covers the whole frame's way, or the ride would judder.
  const float seconds = Time::Now() - std::exchange(lastStepTime, Time::Now());
  // Tested after the clock has moved on, so that time spent without a team does not become one
  // long leap later.
  if (!teamManager) return;
  const EnemyState state = teamManager->teamState;
  // The agent is off during hand driving, as both would otherwise move the same node.
  m_Agent->SetEnabled(state != EnemyState::PlayerMove);
  if (state == EnemyState::PlayerMove) {
    DriveByHand(seconds);
  } else if (IsStanding(state)) {
    carSpeed = 0;
  } else {
    m_Agent->speed = teamManager->moveSpeed;
  }
  OnSteered(!IsStanding(state), seconds);
}

void Steering::DriveByHand(float seconds) {
  // With acceleration 4, top speed 5 and steps of half a second, the speed goes 2, 4, 5. A drop in
  // `moveSpeed` takes effect at once.
  carSpeed = Clamp(carSpeed + teamManager->acctSpeed * seconds, 0, teamManager->moveSpeed);
  TurnTowardsDirection();
  // The way follows the direction asked for, not the facing, which lags behind while turning.
  Vec3 place = GetNode().LocalPosition() + m_dirction * carSpeed * seconds;
  place.x = Clamp(place.x, -kFieldReach, kFieldReach);
  place.z = Clamp(place.z, -kFieldReach, kFieldReach);
  GetNode().SetLocalPosition(place);
}

void Steering::TurnTowardsDirection() {
  // Each call covers a fraction of the remaining turn: a `rotateSpeed` of 36 closes a tenth of it.
  GetNode().SetRotation(Lerp(GetNode().Rotation(), LookRotation(m_dirction), teamManager->rotateSpeed / kFullTurn));
}

void Steering::OnCollisionStay(Collider& other) {
  if (other.Tag() == "Building" && teamManager && teamManager->teamState == EnemyState::PlayerMove) {
    // Adds to the turn of the ordinary step, so a car touching a building comes round faster.
    TurnTowardsDirection();
  }
}

void Car::Bind(Binder& bind) { BIND_OPTIONAL_FIELDS(dust); }

void Car::InitCar(const std::string& path, Color color) {
  const Ref<Node> model = Instantiate(path, GetNode());
  model->Get<CarModel>()->ServeAsVehicle();
  model->GetInChildren<Model>()->skin = color;
  m_Animators = model->GetInChildren<Animator>();
  m_Rigidbody = GetNode().Get<Body>();
  GetNode().Get<CarPoints>()->InitPoints(*model);
}

void Car::CarDestroy() {
  // Stops the car from steering or pulling the team's object during the delay before it goes.
  teamManager = nullptr;
  GetNode().Destroy(kScrapDelay);
}

void Car::OnSteered(bool isRunning, float seconds) {
  // Triggers fire only on a change, so the animation is not restarted at each step.
  if (std::exchange(showsRun, isRunning) != isRunning) {
    m_Animators->Trigger(isRunning ? "run" : "idle");
    if (dust) dust->SetActive(isRunning);
  }
  // The faster of the two speeds is used, so the team keeps up with a body that outruns
  // `moveSpeed`.
  const float speed = std::max(teamManager->moveSpeed, Length(m_Rigidbody->Velocity()));
  teamManager->GetNode().SetPosition(MoveTowards(teamManager->Position(), GetNode().Position(), speed * seconds));
}

}  // namespace game
