/*
 * Casts a ray from the pointer to pick a unit at the start of a press, then drags it until
 * release. isClick marks the press as used, so one that misses does not pick up a unit it later
 * passes over. Dragging pauses while a normal window is open.
 */
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

constexpr float kPickDistance = 1000;

/// Lets the pointer pick up a unit and drag it over the ground, for arranging a scene by hand.
class SoldiersSelect final : public Component {
 public:
  void OnFrame() override {
    if (Input::IsPointerHeld() && UIManager::GetNormalUICount() == 0) {
      if (!std::exchange(isClick, true)) Pick();
      if (curTf) curTf->SetPosition((PointerAtDepthOf(*curTf) - offset) * Vec3(1, 0, 1));
    }
    if (!Input::PointerWentUp()) return;
    isClick = false;
    curTf = nullptr;
  }

 private:
  static Camera::Ray PointerRay() { return Camera::Main()->ScreenRay(Input::PointerPosition()); }

  static Vec3 PointerAtDepthOf(const Node& target) {
    const auto [origin, direction] = PointerRay();
    // The point on the ray nearest to the target, given a direction of unit length.
    return origin + direction * glm::dot(target.Position() - origin, direction);
  }

  void Pick() {
    const auto [origin, direction] = PointerRay();
    const auto hit = Physics::Raycast(origin, direction, kPickDistance, Layers::Mask("Character"));
    curTf = hit ? &hit->collider->GetNode() : nullptr;
    // Keeps the gap between grip and node, so that the unit does not jump to the pointer.
    if (curTf) offset = PointerAtDepthOf(*curTf) - curTf->Position();
  }

  bool isClick = false;
  Ref<Node> curTf;
  Vec3 offset{0};
};

}  // namespace

REGISTER_COMPONENT(SoldiersSelect);

}  // namespace game
