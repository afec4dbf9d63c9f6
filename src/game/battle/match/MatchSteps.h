#pragma once

#include "game/battle/CharacterProfession.h"

// What the controllers of the battle scenes have in common.
namespace game {

class Character;
class TeamManager;

/// The follower levels of a team whose followers are all of level 1.
inline constexpr const char* kFirstLevels = "1|1|1|1|1";

/// Steps every team; one that leaves meanwhile shortens the pass.
void UpdateTeams();
void LateUpdateTeams();

/// A copy of a team's template under the HUD's team parent; it is not set up yet.
Ref<TeamManager> PlaceTeam(const Prefab& team, const std::string& name, Vec3 position);
/// A pooled unit under the HUD's unit parent, without a team and not initialised yet.
Ref<Character> PlaceUnit(Vec3 position, const std::string& path = "Character/Character");
Vec3 RandomArenaPoint();
/// Puts a free unit of level 1 on the open ground at that point, if there is any.
void ScatterFreeUnit(CharacterProfession profession, Vec3 point);

/// Lowers the render resolution to the design size, widened or lengthened to the screen's shape.
class DesignResolution {
 public:
  void Apply();
  /// Gives the screen back its own resolution, for the scenes that come after.
  void Release() const;

 private:
  int scaleWidth = 0, scaleHeight = 0;
};

/// The slow-motion close-up at the end of a match.
class EndZoom {
 public:
  bool HasStarted() const { return moveSpeed.has_value(); }
  /// Once a frame; true when the camera has arrived.
  bool Step();

 private:
  std::optional<float> moveSpeed;
};

/// Shows the HUD's hero skill button if the player's team has a skill for it.
void OfferHeroSkill(const TeamManager& player);

}  // namespace game
