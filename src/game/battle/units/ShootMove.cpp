#include "game/battle/units/ShootMove.h"

#include "game/battle/teams/TeamManager.h"

namespace game {
namespace {

constexpr float kSpeed = 20;
constexpr float kArrivalDistance = 0.5F;
constexpr float kSwell = 0.2F;

}  // namespace

REGISTER_COMPONENT(ShootMove);

void ShootMove::InitShoot(Ref<TeamManager> team, float amount, Ref<Character> shooter, Ref<Character> target,
                          const std::string& hitEffect, Character::ShotCallback callback) {
  teamManager = std::move(team);
  damage = amount;
  attackCharacter = std::move(shooter);
  beAttackCharacter = std::move(target);
  hitPath = hitEffect;
  callBackType = std::move(callback);
  isRemove = false;
  moveTime = 0;
  GetNode().SetLocalScale(1);
}

void ShootMove::OnFrame() {
  if (isRemove) return;
  Pulse();
  const Ref<Character> target = beAttackCharacter;
  // A target that fell may be up again already, on the shooter's side.
  if (!target || target->isDeath || (teamManager && target->teamManager == teamManager)) return Resolve(nullptr);
  Node& node = GetNode();
  const Vec3 here = node.Position();
  const Vec3 aim = target->hitPosition->Position();
  const float step = kSpeed * Time::Delta();
  // In a long frame a fleeing target gains more than the arrival distance, and would never be caught.
  if (Distance(here, aim) < std::max(kArrivalDistance, step)) return Resolve(target);
  node.SetRotation(LookRotation(aim - here));
  node.SetPosition(MoveTowards(here, aim, step));
}

/// It swells for a second and shrinks back in the next.
void ShootMove::Pulse() {
  moveTime += Time::Delta();
  GetNode().SetLocalScale(1 + kSwell * std::max(0.0F, 1 - std::abs(moveTime - 1)));
}

void ShootMove::Resolve(const Ref<Character>& struck) {
  isRemove = true;
  Pools::Return(GetNode());
  if (const auto callback = std::exchange(callBackType, nullptr)) return callback(struck);
  if (struck) struck->Hit(damage, attackCharacter, teamManager);
}

}  // namespace game
