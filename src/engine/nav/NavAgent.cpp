/*
 * Moves agents along planned paths, once a frame in the navigation phase. Setting a destination
 * lists the agent with a shared crowd and plans corners over the active surface. The crowd's step
 * drops idle agents, walks the rest, then eases overlapping ones apart. A push made after the walk
 * shows up in the next walk as a gap between the node and `lastPosition`, which is how an agent
 * notices that it was moved and plans again. Planning is done on the ground plane, and the node
 * keeps its height.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

/// How much further than the surface's clearance an agent may stray and still find its way back.
constexpr float kStrayAllowance = 2;
/// An agent that others have moved this far plans afresh.
constexpr float kMostDrift = 0.5F;
/// The share of an overlap that two agents undo in a second.
constexpr float kPartingRate = 6;

float ReachOn(const NavSurface& surface) { return surface.clearance + kStrayAllowance; }

}  // namespace

/// Steps the agents that have something to do; an idle one costs nothing.
class NavCrowd {
 public:
  NavCrowd() {
    AtPhase(Phase::Navigation, [] { Global<NavCrowd>().Step(Time::Delta()); });
  }

  void Enlist(NavAgent& agent) {
    if (!std::exchange(agent.isListed, true)) agents.emplace_back(agent);
  }

 private:
  void Step(float seconds) {
    // The flag is cleared together with the removal, so that a later `Enlist` can add the agent
    // again without ever listing it twice.
    std::erase_if(agents, [](const auto& agent) {
      if (agent) agent->isListed = agent->IsRunning() && (agent->HasPath() || agent->keepsApart);
      return !agent || !agent->isListed;
    });
    if (seconds <= 0) return;
    for (const auto& agent : agents) agent->Walk(seconds);
    // A frame of 0.02 s gives a share of 0.12. The clamp stops a frame longer than a sixth of a
    // second from pushing agents further than their overlap.
    KeepApart(Clamp01(kPartingRate * seconds));
  }

  void KeepApart(float share) const {
    List<NavAgent*> crowd;
    for (const auto& agent : agents) {
      if (agent->keepsApart && !agent->isStopped) crowd.push_back(agent.Get());
    }
    for (int first = 0; first < crowd.Count(); ++first) {
      for (int second = first + 1; second < crowd.Count(); ++second) Part(*crowd[first], *crowd[second], share);
    }
  }

  static void Part(NavAgent& one, NavAgent& other, float share) {
    const Vec2 way = Footprint::Circle(one.Here(), one.radius).WayOutOf(Footprint::Circle(other.Here(), other.radius));
    if (way == Vec2(0)) return;
    // Each agent takes half of the share: with 0.12, both move by 6% of the overlap, in opposite
    // directions.
    Nudge(one, way * share * 0.5F);
    Nudge(other, way * share * -0.5F);
  }

  static void Nudge(NavAgent& agent, Vec2 move) {
    // The push goes to walkable ground no further from its target than its own length; without
    // such a spot the agent stays put.
    const auto spot = NavSurface::SamplePosition(AtHeight(agent.Here() + move, 0), Length(move));
    if (spot) agent.MoveTo(OnGround(*spot));
  }

  List<Ref<NavAgent>> agents;
};

REGISTER_COMPONENT(NavAgent);

void NavAgent::Bind(Binder& bind) { BIND_PROPERTIES(speed, turnSpeed, stoppingDistance, keepsApart, radius); }

void NavAgent::OnEnabled() {
  if (keepsApart) Global<NavCrowd>().Enlist(*this);
}

bool NavAgent::IsOnMesh() const {
  const auto surface = NavSurface::Active();
  return IsRunning() && surface && surface->Mesh().NearestPoint(Here(), ReachOn(*surface));
}

bool NavAgent::SetDestination(Vec3 destination) {
  if (!IsRunning()) return false;
  // Asking again for the same goal keeps the current path, so a caller may repeat the request
  // every frame without planning each time.
  if (HasPath() && goal == OnGround(destination)) return true;
  goal = OnGround(destination);
  Global<NavCrowd>().Enlist(*this);
  return Plan();
}

Vec3 NavAgent::Destination() const { return AtHeight(HasPath() ? corners.back() : Here(), GetNode().Position().y); }

void NavAgent::ResetPath() {
  corners.clear();
  velocity = Vec3(0);
}

float NavAgent::RemainingDistance() const {
  float distance = 0;
  Vec2 from = Here();
  // The exchange hands back the previous point while moving `from` on to this corner: from (0, 0)
  // through (3, 0) to (3, 4) the sum is 3 + 4 = 7.
  for (const Vec2& corner : corners) distance += Distance(std::exchange(from, corner), corner);
  return distance;
}

Vec2 NavAgent::Here() const { return OnGround(GetNode().Position()); }

bool NavAgent::Plan() {
  const auto surface = NavSurface::Active();
  lastPosition = Here();
  drift = 0;
  corners = surface ? surface->Mesh().FindPath(lastPosition, ReachOn(*surface), goal) : List<Vec2>();
  if (!HasPath()) ResetPath();
  return HasPath();
}

void NavAgent::Walk(float seconds) {
  velocity = Vec3(0);
  if (!HasPath() || isStopped) return;
  const Vec2 from = Here();
  drift += Distance(from, lastPosition);
  // Drift adds up over frames, so three pushes of 0.2 reach 0.6 and trigger a new plan, which sets
  // it back to zero. A failed plan has already dropped the path.
  if (drift > kMostDrift && !Plan()) return;
  // The last stride ends inside the stopping distance, so that "nearer than it" is a sound test of arrival.
  if (RemainingDistance() >= stoppingDistance) {
    const Vec2 to = Advance(from, std::max(speed, 0.0F) * seconds);
    MoveTo(to);
    TurnTowards(to - from, seconds);
    velocity = AtHeight((to - from) / seconds, 0);
  }
  lastPosition = Here();
  // With a stopping distance of 0 the second test can't hold, and the path ends once `Advance` has
  // used up the last corner.
  if (!HasPath() || RemainingDistance() < stoppingDistance) ResetPath();
}

// Spends the distance corner by corner and removes those it reaches. With 5 to go and legs of 2
// and 4, it drops the first corner and stops 3 into the second leg. A leg longer than the distance
// can't be zero, so the division holds.
Vec2 NavAgent::Advance(Vec2 from, float distance) {
  while (HasPath()) {
    const float leg = Distance(from, corners.front());
    if (leg > distance) return from + (corners.front() - from) * (distance / leg);
    distance -= leg;
    from = corners.front();
    corners.RemoveAt(0);
  }
  return from;
}

void NavAgent::TurnTowards(Vec2 direction, float seconds) {
  constexpr float kLeastStride = 0.001F;
  constexpr float kFullTurn = 360;
  if (Length(direction) < kLeastStride) return;
  const auto headingOf = [](Vec2 way) { return std::atan2(way.x, way.y) * kRadToDeg; };
  const float heading = headingOf(OnGround(GetNode().Forward()));
  // Brings the difference into half a turn either way, so the agent takes the shorter side: from
  // 170 to -170 degrees the raw -340 becomes 20.
  const float turn = std::remainder(headingOf(direction) - heading, kFullTurn);
  GetNode().SetRotation(AngleAxis(MoveTowards(heading, heading + turn, turnSpeed * seconds), kUp));
}

void NavAgent::MoveTo(Vec2 point) { GetNode().SetPosition(AtHeight(point, GetNode().Position().y)); }

}  // namespace engine
