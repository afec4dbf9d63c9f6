#pragma once

#include "engine/physics/Body.h"
#include "game/Game.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace game {

class TeamManager;

/// Moves its node as its team's state asks: by hand, or through the agent. A team on foot carries one itself.
class Steering : public Component, public CollisionListener {
 public:
  void OnCreated() override;
  void OnPhysicsStep() override { StateUpdate(); }
  void OnCollisionStay(Collider& other) override;
  /// Sets the direction of hand driving.
  void Move(Vec3 direction) { m_dirction = Normalized(direction); }

  Ref<TeamManager> teamManager;
  Ref<NavAgent> m_Agent;

 protected:
  /// After each step of `seconds`.
  virtual void OnSteered(bool /*isRunning*/, float /*seconds*/) {}

 private:
  void StateUpdate();
  void DriveByHand(float seconds);
  void TurnTowardsDirection();

  Vec3 m_dirction{0};
  float carSpeed = 0;
  float lastStepTime = 0;
};

/// The vehicle that a team rides; the team's own object follows it.
class Car final : public Steering {
 public:
  void Bind(Binder& bind) override;
  /// Puts on the model template at `path`, in the colour of its team.
  void InitCar(const std::string& path, Color color);
  void CarDestroy();

 private:
  void OnSteered(bool isRunning, float seconds) override;

  Ref<Animator> m_Animators;
  Ref<Body> m_Rigidbody;
  /// Shown while it drives, so that speed shows.
  Ref<Node> dust;
  bool showsRun = false;
};

}  // namespace game
