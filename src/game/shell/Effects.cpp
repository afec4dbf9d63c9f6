/*
 * Small visual helpers for the interface: scale and turn animations, a grey filter for a camera,
 * creation of layouts, delayed actions and the fitting of the main camera. The animations are
 * sequences of short tweens on the given node, and the PlayScale methods share ScaleSteps for
 * their opening steps.
 */
#include "game/shell/Effects.h"

#include "engine/render/Camera.h"
#include "game/shell/ResourceManager.h"
#include "game/tables/DataManage.h"

namespace game {
namespace {

struct ScaleStep {
  float scale, seconds;
};

// Appends one tween per step, to play one after another, and returns the sequence so that the
// caller can ease or extend it.
Sequence ScaleSteps(AnyNode target, std::initializer_list<ScaleStep> steps) {
  Sequence sequence(target);
  for (const auto [scale, seconds] : steps) sequence.Append(tween::Scale(target, scale, seconds));
  return sequence;
}

Tween Settle(AnyNode target, Vec3 scale, float seconds) {
  return tween::Scale(target, scale, seconds).SetEase(Ease::OutCubic);
}

}  // namespace

REGISTER_COMPONENT(ImageEffectGrey);
REGISTER_COMPONENT(Resolution);
REGISTER_COMPONENT(TestTouch);

void CustomAnimation::PlayScale1(AnyNode target) {
  ScaleSteps(target, {{0.8F, 0.02F}, {1.04F, 0.02F}, {0.92F, 0.02F}, {1, 0.05F}}).SetEase(Ease::OutCubic);
}

void CustomAnimation::PlayScale2(AnyNode target) {
  // Only the last step gets the ease here, whereas PlayScale1 sets it on the whole sequence.
  ScaleSteps(target, {{1.01F, 0.1F}, {0.99F, 0.08F}}).Append(Settle(target, Vec3(1), 0.06F));
}

void CustomAnimation::PlayScale3(AnyNode target) {
  ScaleSteps(target, {{2, 0.1F}, {1, 0.2F}}).SetEase(Ease::InOutSine);
}

void CustomAnimation::PlayScale4(AnyNode target) {
  // The node must start at nothing, or the first step would grow it from its present size.
  target->SetLocalScale(0);
  // The pop takes 0.36 s, the pause 1.5 s and the exit 0.16 s; the node is left at scale 0.
  ScaleSteps(target, {{1.1F, 0.2F}, {0.9F, 0.1F}, {1, 0.06F}})
      .AppendInterval(1.5F)
      .Append(tween::Scale(target, 1.1F, 0.06F))
      .Append(Settle(target, Vec3(0), 0.1F));
}

void CustomAnimation::PlayScale5(AnyNode target) {
  target->SetLocalScale(0);
  // The closing step takes only the height to 0, which makes the panel fold instead of shrink.
  ScaleSteps(target, {{1.5F, 0.1F}, {0.8F, 0.1F}, {1, 0.1F}})
      .AppendInterval(0.75F)
      .Append(Settle(target, {1, 0, 1}, 0.1F));
}

void CustomAnimation::PlayRotate(AnyNode target) {
  Sequence sequence(target);
  // The last turn goes to 0, so the node does not stay tilted.
  for (const int degrees : {10, -10, 10, -10, 0}) sequence.Append(tween::Rotate(target, Vec3(0, 0, degrees), 0.1F));
  sequence.SetEase(Ease::OutCubic);
}

void ImageEffectGrey::OnLateFrame() {
  grayScaleAmount = Clamp01(grayScaleAmount);
  Apply(grayScaleAmount);
}

void ImageEffectGrey::Apply(float amount) {
  if (const auto camera = GetNode().Get<Camera>()) camera->grey = amount;
}

Ref<Node> UITools::CreateUiItem(const std::string& path, const Ref<Node>& parent) {
  const Prefab prefab = ResourceManager::Load(path);
  if (!prefab) {
    Logger::Error("CreateItem error dont find :" + path);
    return {};
  }
  const Ref<Node> item = prefab.Instantiate();
  item->SetName(path);
  if (parent) {
    item->SetParent(parent);
    // Set after the parent, so that the scale is 1 relative to it; without a parent the scale is
    // left alone.
    item->SetLocalScale(1);
  }
  return item;
}

Ref<DelayInvoker> DelayInvoker::Instance() {
  // Checked on each call, so a new node is made whenever the reference is empty.
  if (!instance) instance = Node::Create("[DelayInvoker]")->Add<DelayInvoker>();
  return instance;
}

void Resolution::InitScale() {
  constexpr float kDesignWidth = 7.2F;
  const float aspect = GetDevice().screenSize.x / GetDevice().screenSize.y;
  float& size = Camera::Main()->viewSize;
  const float width = 2 * size * aspect;
  Logger::Info(Str("cameraWidth = ", width, "  devWidth  ", kDesignWidth));
  const bool isNarrow = width < kDesignWidth;
  // The view size is half the height. At an aspect of 0.5, a size of 5 shows a width of 5, so the
  // size becomes 7.2 / (2 * 0.5) = 7.2, which shows exactly 7.2. A screen that is wide enough gets
  // the fixed size 0.9 * 7.2 = 6.48.
  size = isNarrow ? kDesignWidth / (2 * aspect) : 0.9F * kDesignWidth;
  Logger::Info(Str("new orthographicSize = ", size, isNarrow ? "" : Str("    ", aspect)));
  GetNode().SetPosition({0, 0.4F - DataManage::GribHeight * 0.38F, 0});
}

}  // namespace game
