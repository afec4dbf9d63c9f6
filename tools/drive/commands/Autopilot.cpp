/*
 * Plays a battle by steering the player's team with the joystick. At each reaction it picks a goal
 * from the teams and units around, asks the navigation mesh for a path and holds the stick toward
 * the next corner; between reactions the stick stays as it was. The command creates the component
 * on first use, on a node that outlives scene changes, and later calls switch that same one on or
 * off.
 */
#include "drive/Driver.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Footprint.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "game/battle/GameData.h"
#include "game/battle/match/GameView.h"
#include "game/battle/teams/TeamManager.h"
#include "game/battle/units/Character.h"

namespace drive {
namespace {

constexpr float kReactionSeconds = 0.25F;
/// A team counts as a threat or as prey by its share of the player's power.
constexpr float kThreatShare = 1.1F, kPreyShare = 0.8F;
constexpr float kThreatRange = 17, kHuntRange = 26, kFightRange = 9;
constexpr float kFlightLength = 15, kWallMargin = 6, kArrivalRange = 4;

/// Works the joystick as a fair player would. It knows what the screen shows, flags included, and takes time to react.
class Autopilot final : public Component {
 public:
  static inline Ref<Autopilot> Instance;

  void OnCreated() override { Instance = this; }
  // Without this the stick would stay held after the autopilot is switched off.
  void OnDisabled() override { Joystick::Hold(Vec2(0)); }

  void OnFrame() override {
    if (!reaction.IsDue(kReactionSeconds)) return;
    const Teams& teams = GameData::Instance().allTeam;
    // Fetched anew each time, since the component outlives the battles. With no battle, or when
    // the first team is not the player's, the stick is let go.
    team = GameView::Instance && !teams.empty() ? teams.front() : nullptr;
    Joystick::Hold(team && team->IsPlayer() ? WayTo(ChooseGoal()) : Vec2(0));
  }

 private:
  // The first case that applies wins: flee, hunt, collect a free unit, roam. With a power of 100,
  // a team above 110 within 17 is fled and one below 80 within 26 is hunted; those between are
  // left alone.
  Vec3 ChooseGoal() {
    const Vec3 here = team->Position();
    const float power = team->GetFightingCapacity();
    if (const auto threat = NearestTeam(kThreatRange, [=](float other) { return other > power * kThreatShare; })) {
      return Inside(here + Normalized(here - threat->Position()) * kFlightLength);
    }
    if (const auto prey = NearestTeam(kHuntRange, [=](float other) { return other < power * kPreyShare; })) {
      // Once the prey is within fighting range, the team's own place is the goal, so it stops
      // advancing.
      return Inside(Distance(here, prey->Position()) < kFightRange ? here : prey->Position());
    }
    if (const auto unit = NearestTo(here, FreeUnitsInView())) return unit->Position();
    // The throttle replaces a goal that is never reached, so that the team does not push toward it
    // for good.
    if (!roamingGoal || Distance(here, Inside(*roamingGoal)) < kArrivalRange || longestRoam.IsDue(8)) {
      roamingGoal = Vec3{random.Float(-1, 1), 0, random.Float(-1, 1)} * Reach();
    }
    return Inside(*roamingGoal);
  }

  Ref<TeamManager> NearestTeam(float range, auto hasPower) const {
    Teams found;
    for (const Ref<TeamManager>& other : GameData::Instance().allTeam) {
      if (other == team || Distance(team->Position(), other->Position()) > range) continue;
      if (hasPower(other->GetFightingCapacity())) found.push_back(other);
    }
    return team->Nearest(found);
  }

  static Units FreeUnitsInView() {
    const Rect screen{Vec2(0), Vec2(1)};
    Units units;
    for (const Ref<Node>& node : GameView::Instance->characterParent->Children()) {
      if (!node->IsActive() || node->Tag() != Character::kFreeTag) continue;
      const Vec3 place = node->Position();
      // Units in the margin along the walls are passed over, because ChooseGoal returns a unit's
      // position without clamping it. The viewport runs from 0 to 1 on both axes, so the second
      // test keeps to what the screen shows.
      if (Inside(place) == place && screen.Contains(GameView::Instance->worldCamera->WorldToViewport(place))) {
        units.push_back(node->Get<Character>());
      }
    }
    return units;
  }

  // The field is centred on the origin: a width of 100 gives 50 - 6 = 44, so goals lie between -44
  // and 44 on x and z.
  static float Reach() { return GameData::Instance().boxWidth / 2 - kWallMargin; }

  static Vec3 Inside(Vec3 point) {
    return {Clamp(point.x, -Reach(), Reach()), point.y, Clamp(point.z, -Reach(), Reach())};
  }

  /// Round the buildings.
  Vec2 WayTo(Vec3 goal) const {
    const Vec2 here = OnGround(team->Position());
    for (const Vec2& corner : NavSurface::Active()->Mesh().FindPath(here, kArrivalRange, OnGround(goal))) {
      // Corners within 1 count as reached. The first one beyond gives a direction of full length,
      // and when none is left the stick is released.
      if (Distance(here, corner) > 1) return Normalized(corner - here);
    }
    return Vec2(0);
  }

  Ref<TeamManager> team;
  std::optional<Vec3> roamingGoal;
  Throttle reaction, longestRoam;
  /// Its own, so that it takes nothing from the game's.
  RandomStream random;
};

Json SwitchAutopilot(Driver&, Arguments& arguments) {
  if (!Autopilot::Instance) {
    const Ref<Node> node = Node::Create("Autopilot");
    node->KeepAcrossScenes();
    node->Add<Autopilot>();
  }
  Autopilot::Instance->SetEnabled(arguments.Switch());
  return {};
}

}  // namespace

DRIVE_COMMAND("autopilot", SwitchAutopilot);

}  // namespace drive
