/*
 * Sizes every running canvas to the screen and arranges the UI tree below it. The input phase only
 * updates the canvas sizes; the layout phase does so again and then arranges each subtree,
 * children before parents. PixelsPerUnit links the screen to design units, and both the canvas
 * size and the point conversions rest on it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/scene/Binder.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Running.h"

namespace engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(SortOverride);
REGISTER_COMPONENT(AlphaGroup);
REGISTER_COMPONENT(ClipMask);

namespace {

constexpr int kMaxArrangePasses = 4;

void CoverScreen(const Canvas& canvas) {
  // A screen side below one pixel counts as one, here and in PixelsPerUnit, which keeps the
  // divisor above zero.
  const Vec2 size = glm::max(GetDevice().screenSize, Vec2(1)) / canvas.PixelsPerUnit();
  if (canvas.GetNode().Size() != size) canvas.GetNode().SetSize(size);
}

struct Canvases {
  Canvases() {
    // Whoever notices a new screen size during the frame must find the canvases at that size already.
    AtPhase(Phase::Input, [] {
      for (const auto& canvas : Canvas::All()) CoverScreen(*canvas);
    });
    AtPhase(Phase::Layout, [] {
      for (const auto& canvas : Canvas::All()) {
        CoverScreen(*canvas);
        RebuildLayout(canvas);
      }
    });
  }

  List<Ref<Canvas>> created;
};

/// True when the children's rectangles may have changed.
bool RunArrangers(Node& node) {
  const Vec2 before = node.Size();
  // A group decides the size alone, so that a picture on the same node is its background.
  for (const auto& component : node.Components()) {
    if (auto* group = CachedCast<LayoutGroup>(*component); group != nullptr && group->IsEnabled()) {
      return group->PlaceIfChanged();
    }
  }
  for (const auto& component : node.Components()) {
    if (auto* arranger = CachedCast<Arranger>(*component); arranger != nullptr && component->IsEnabled()) {
      Guard("Layout: ", [arranger] { arranger->Arrange(); });
    }
  }
  return node.Size() != before;
}

// A new size can rewrap a stretched child, whose new height changes the size again.
void ArrangeSubtree(Node& node) {
  // Children go first, since a parent may take its size from them. Another pass follows only if
  // the arrangers report a change, and the limit stops sizes that keep altering each other.
  for (int pass = 0; pass < kMaxArrangePasses; ++pass) {
    for (const auto& child : node.OwnedChildren()) {
      if (child->IsActive()) ArrangeSubtree(*child);
    }
    if (!RunArrangers(node) || node.ChildCount() == 0) return;
  }
}

}  // namespace

void Canvas::Bind(Binder& bind) { BIND_PROPERTIES(sortOrder, scaleMode, warmCover); }

void Canvas::OnCreated() {
  GetNode().SetLocalScale(1 / kUnitsPerWorldUnit);
  CoverScreen(*this);
  Global<Canvases>().created.push_back(this);
}

// Destroyed canvases leave the shared list, while those not running are dropped only from the copy
// and can return later. Equal sort orders keep the order of creation.
List<Ref<Canvas>> Canvas::All() {
  auto& created = Global<Canvases>().created;
  std::erase_if(created, [](const auto& canvas) { return !canvas; });
  auto running = created;
  std::erase_if(running, [](const auto& canvas) { return !canvas->IsRunning(); });
  std::ranges::stable_sort(running, {}, [](const auto& canvas) { return canvas->sortOrder; });
  return running;
}

float Canvas::PixelsPerUnit() const {
  const Vec2 ratio = glm::max(GetDevice().screenSize, Vec2(1)) / kDesignSize;
  // On a screen of 1440 by 1920 the ratios are 2 and 1.5. Expand takes 1.5 and the canvas becomes
  // 960 by 1280; the other mode takes 2, for 720 by 960.
  return scaleMode == ScaleMode::Expand ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  // The world origin lies at the middle of the screen. At 1.5 pixels per unit, world x = 1 is 150
  // pixels to the right of it.
  return Vec2(world) * (kUnitsPerWorldUnit * PixelsPerUnit()) + GetDevice().screenSize * 0.5F;
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
  return {(screen - GetDevice().screenSize * 0.5F) / (kUnitsPerWorldUnit * PixelsPerUnit()), 0};
}

void SortOverride::Bind(Binder& bind) { BIND_PROPERTIES(sortOrder); }

void AlphaGroup::Bind(Binder& bind) { BIND_PROPERTIES(opacity, blocksInput); }

void RebuildLayout(AnyNode root) { ArrangeSubtree(*root); }

}  // namespace engine
