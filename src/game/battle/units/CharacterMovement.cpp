/*
 * Moves a unit between its seat on the team's car and its place on foot. Boarding takes many
 * frames: CharacterJump lifts the unit until a timer runs out and sets DOWN, then CharacterDown
 * brings it onto the seat and hands over to CharacterIdle. ReListPosition moves a seated unit up
 * as seats fall free, and CharacterFollow runs a unit to its place in the formation. They share
 * seatInfo, teamManager and characterState.
 */
#include "game/battle/teams/Car.h"
#include "game/battle/teams/TeamManager.h"
#include "game/battle/units/Character.h"

namespace game {
namespace {

constexpr float kLayerHeight = 2.5F;
constexpr int kSideRank = 5;
constexpr float kJumpSeconds = 0.3F;
constexpr float kJumpPull = 3;
constexpr float kJumpLift = 8;
constexpr float kLandingDistance = 0.1F;
constexpr int kFirstSideIdlePercent = 70;
constexpr float kFollowingDistance = 0.5F;
constexpr float kTurnRate = 14;

/// A straggler hurries.
float CatchUpFactor(float distance) {
  // Ordered from far to near, because the first match wins. A distance of 3.5 gives 1.4, and one
  // of exactly 3 gives 1.2.
  constexpr std::pair<float, float> kFactors[] = {{4, 2}, {3, 1.4F}, {2, 1.2F}, {1, 1.1F}};
  for (const auto& [beyond, factor] : kFactors) {
    if (distance > beyond) return factor;
  }
  return 1;
}

CharacterState DrawSideIdle(SeatDirection side) {
  const bool isFirst = Random::Int(0, 100) < kFirstSideIdlePercent;
  if (side == SeatDirection::Left) return isFirst ? CharacterState::LEFT_IDLE1 : CharacterState::LEFT_IDLE2;
  return isFirst ? CharacterState::RIGHT_IDLE1 : CharacterState::RIGHT_IDLE2;
}

bool IsOnTheMove(EnemyState state) {
  return state == EnemyState::PlayerMove || state == EnemyState::Patrol || state == EnemyState::Flee;
}

}  // namespace

bool Character::IsRiding() const { return seatInfo.transform && teamManager && teamManager->m_car; }

bool Character::IsOnSideSeat() const { return IsRiding() && seatInfo.direction != SeatDirection::Center; }

// Centre seats are stacked: layer 2 lies 5 above the seat's transform. Side seats ignore their
// layer. The transform is read unchecked, so the unit must have a seat.
Vec3 Character::SeatPosition() const {
  const int layer = seatInfo.direction == SeatDirection::Center ? seatInfo.layer : 0;
  return seatInfo.transform->Position() + kUp * (kLayerHeight * static_cast<float>(layer));
}

void Character::CharacterJump() {
  jumpTime += Time::Delta();
  const Vec3 seat = SeatPosition();
  const Vec3 way = seat - Position();
  // The sideways pull shrinks with the gap, but the climb does not slow as the unit rises; the
  // timer ends it.
  GetNode().SetPosition(Position() + Vec3(way.x * kJumpPull, seat.y + kJumpLift, way.z * kJumpPull) * Time::Delta());
  if (jumpTime <= kJumpSeconds) return;
  SetState(CharacterState::DOWN);
  jumpTime = 0;
}

void Character::CharacterDown() {
  const Vec3 seat = SeatPosition();
  // The speed grows with the gap and includes the team's, so that a moving car is caught: 2 away
  // from a team moving at 5 gives 10.
  const float speed = 2 * Distance(Position(), seat) + teamManager->moveSpeed + 1;
  GetNode().SetPosition(MoveTowards(Position(), seat, speed * Time::Delta()));
  if (Distance(Position(), seat) >= kLandingDistance) return;
  GetNode().SetParent(teamManager->m_car->GetNode());
  GetNode().SetPosition(seat);
  CharacterIdle();
}

/// Moves into the seat ahead, or the one below, once that is free.
void Character::ReListPosition() {
  // A centre unit drops one layer at the same index. A side unit moves five indices ahead, so 7
  // becomes 2, while 3 would become -2 and stays put.
  const bool isCenter = seatInfo.direction == SeatDirection::Center;
  const int index = isCenter ? seatInfo.index : seatInfo.index - kSideRank;
  const int layer = isCenter ? seatInfo.layer - 1 : seatInfo.layer;
  if (index < 0 || layer < 0 || !teamManager->CheckSeatIsEmpty(seatInfo.direction, index, layer)) return;
  // The old seat is released before seatInfo is overwritten, or it would remain taken.
  teamManager->SetEmptySeat(seatInfo);
  seatInfo = teamManager->GetSeatInfo(seatInfo.direction, index, layer);
  teamManager->SetSeatDown(seatInfo);
  GetNode().SetPosition(SeatPosition());
}

void Character::FaceAlongVehicle() {
  if (GetNode().LocalRotation() != kNoRotation) GetNode().SetLocalRotation(kNoRotation);
}

void Character::CharacterIdle() {
  if (isDeath || !teamManager) return;
  if (IsOnSideSeat()) {
    FaceAlongVehicle();
    // Drawn once and kept, so that the pose does not change from frame to frame; leaving the side
    // seat resets it.
    if (randomIdle == CharacterState::IDLE) randomIdle = DrawSideIdle(seatInfo.direction);
    return SetState(randomIdle);
  }
  randomIdle = CharacterState::IDLE;
  if (IsRiding() && IsOnTheMove(teamManager->teamState)) {
    FaceAlongVehicle();
    SetState(CharacterState::IDLE2);
  } else if (characterState != CharacterState::RUN) {
    // A running unit is left alone, since CharacterFollow ends the run on arrival.
    SetState(CharacterState::IDLE);
  }
}

/// Runs straight for its place in the formation. In mid-strike it keeps up, but goes on facing its target.
void Character::CharacterFollow() {
  const Vec3 here = Position();
  Vec3 place = followTarget ? followTarget->Position() : teamManager->Position();
  place.y = 0;
  const float distance = Distance(here, place);
  // Once running, it goes all the way, so that it does not stutter behind a slow team.
  if (distance < (characterState == CharacterState::RUN ? kLandingDistance : kFollowingDistance)) {
    if (!IsAttacking()) SetState(CharacterState::IDLE);
    return;
  }
  const float speed = GetRunSpeed() * CatchUpFactor(distance);
  GetNode().SetPosition(MoveTowards(here, place, speed * Time::Delta()));
  if (IsAttacking()) return;
  const Quat heading = LookRotation({place.x - here.x, 0, place.z - here.z});
  GetNode().SetRotation(Lerp(GetNode().Rotation(), heading, kTurnRate * Time::Delta()));
  SetState(CharacterState::RUN);
}

}  // namespace game
