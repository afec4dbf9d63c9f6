#pragma once

#include "game/Game.h"

namespace game {

/// The highlight of a control that a guide may point at: put `<GuideLight field="…"/>` inside the control.
class GuidMask final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override { HideMask(); }

  void ShowMask() { mask->SetActive(true); }
  void HideMask() { mask->SetActive(false); }
  /// The button that it lies in, to be made an `EventPermeate`'s target.
  Ref<Node> Control() const;

 private:
  Ref<Node> mask;
};

/// A guide's blocking mask, `<GuideCover field="…"/>`: it swallows every touch but those on its target.
class EventPermeate final : public Component, public PressListener {
 public:
  void Bind(Binder& bind) override;
  void OnEnabled() override { FollowTarget(); }
  void OnLateFrame() override { FollowTarget(); }
  void OnPointerDown(const PointerEvent& event) override { PassEvent(PointerAction::Down, event); }
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override { PassEvent(PointerAction::Click, event); }

  bool IsTargetAt(Vec2 screenPoint) const { return target && HitTest(screenPoint).Contains(target); }

  /// The button's own node.
  Ref<Node> target;

 private:
  bool PassEvent(PointerAction action, const PointerEvent& event) const;
  void FollowTarget();

  /// The clear patch in the dimming, which lies over the target.
  Ref<Node> hole;
};

}  // namespace game
