#pragma once

#include "game/Game.h"

namespace game {

class CameraMovement;

/// Eases the duel's side-view camera along and across the field, and zooms it, so that every fighter, with its name and
/// life bar, shows large and whole between the two name plates; as fighters fall, it closes in on those left. Once a
/// side has fallen it makes room under the top plate for the called-out result, and closes in faster. The rig keeps its
/// own target, height and angles.
class DuelFraming final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnFrame() override;

  /// As the camera stands now, every fighter and its label lie inside the free band, clear of the plates and, once a
  /// side has fallen, of the result's room.
  bool IsClear() const;

 private:
  struct Shot {
    Vec3 ground;
    float viewSize;
  };

  /// The rig's side position and distance.
  struct Stand {
    float positionx, distance;
  };

  struct Bounds {
    Vec2 least, most;
  };

  /// Shares of the screen's height, from its bottom.
  struct Band {
    float bottom, top;
  };

  static bool IsOver();
  Band FreeBand() const;
  std::optional<Bounds> Measure() const;
  std::optional<Shot> Aim() const;
  /// Where the rig must stand, at its height over its target, for its camera to look at that point of the ground.
  Stand StandFor(Vec3 ground) const;
  void GlideTo(const Shot& shot, const Stand& goal);

  Ref<CameraMovement> rig;
  /// The name plates at the top and bottom of the screen, and the room under the top one where the result shows.
  Ref<Node> roof, floor, room;
  /// The least half width of the view, so that a last pair is not drawn huge.
  float closest = 3.2F;
  /// World units kept clear around the fighters and their labels.
  float margin = 1;
  /// The share of the screen's width left free.
  float freeWidth = 0.92F;
  /// The first view is this much wider, and closes in during the intro.
  float opening = 1.3F;
  /// Seconds, while both sides stand and once one has fallen.
  float smoothness = 0.5F, endSmoothness = 0.12F;
  bool hasStarted = false;
  float zoomSpeed = 0, sideSpeed = 0, backSpeed = 0;
};

}  // namespace game
