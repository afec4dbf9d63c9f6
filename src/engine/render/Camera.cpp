/*
 * Turns points between world, viewport and screen for an orthographic camera, and keeps a list of
 * enabled cameras from which `Main` picks. The conversions all rest on `HalfExtent` and the node's
 * position and rotation.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Device.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

constexpr float kLeastViewSize = 0.01F;

struct Cameras {
  List<Ref<Camera>> running;
};

// At least one pixel each way, so that dividing by it works.
Vec2 ScreenSize() { return glm::max(GetDevice().screenSize, 1.0F); }

}  // namespace

REGISTER_COMPONENT(Camera);

void Camera::Bind(Binder& bind) { BIND_PROPERTIES(viewSize, grey, background); }

void Camera::OnEnabled() {
  auto& running = Global<Cameras>().running;
  // A camera enabled again moves to the end instead of standing there twice; references that have
  // gone null are cleared out too.
  std::erase_if(running, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
  running.emplace_back(this);
}

Ref<Camera> Camera::Main() {
  const auto& running = Global<Cameras>().running;
  const auto found = std::find_if(running.rbegin(), running.rend(),
                                  [](const Ref<Camera>& camera) { return camera && camera->IsRunning(); });
  return found == running.rend() ? nullptr : *found;
}

// At 1920 x 1080 and a view size of 21 this is about 37.3 x 21.
Vec2 Camera::HalfExtent() const { return ScreenSize() / ScreenSize().y * std::max(viewSize, kLeastViewSize); }

Vec3 Camera::WorldToViewport(Vec3 world) const {
  // For a unit quaternion the conjugate is the inverse rotation.
  const Vec3 local = glm::conjugate(GetNode().Rotation()) * (world - GetNode().Position());
  return {Vec2(local) / (2.0F * HalfExtent()) + 0.5F, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  return GetNode().Position() + GetNode().Rotation() * Vec3((Vec2(viewport) * 2.0F - 1.0F) * HalfExtent(), viewport.z);
}

Vec2 Camera::WorldToScreen(Vec3 world) const { return Vec2(WorldToViewport(world)) * ScreenSize(); }

Camera::Ray Camera::ScreenRay(Vec2 screen) const {
  return {ViewportToWorld(Vec3(screen / ScreenSize(), 0)), GetNode().Forward()};
}

}  // namespace engine
