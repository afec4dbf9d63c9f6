#include "engine/ui/Pointer.h"

#include <deque>

#include "engine/core/Error.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Running.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

bool StopsPointer(const Node& node) {
  const auto* graphic = Running<Graphic>(node);
  return (graphic != nullptr && graphic->hit) || Running<PressListener>(node) != nullptr ||
         Running<DragListener>(node) != nullptr;
}

/// Gathers the nodes under one point in the order in which they are drawn.
class HitSearch {
 public:
  void Search(const Canvas& canvas, Vec2 screenPoint) {
    world = canvas.ScreenToWorld(screenPoint);
    Visit(canvas.GetNode(), &layers.emplace_back(Layer{canvas.sortOrder}), false);
  }

  List<Ref<Node>> TopmostFirst() {
    std::ranges::stable_sort(layers, {}, &Layer::order);
    List<Ref<Node>> all;
    for (const Layer& layer : layers) all.insert(all.end(), layer.hits.begin(), layer.hits.end());
    std::ranges::reverse(all);
    return all;
  }

 private:
  struct Layer {
    int order;
    List<Ref<Node>> hits;
  };

  void Visit(Node& node, Layer* layer, bool isClipped) {
    if (const auto* group = Running<AlphaGroup>(node); group != nullptr && !group->blocksInput) return;
    if (const auto* sorting = Running<SortOverride>(node)) {
      layer = &layers.emplace_back(Layer{sorting->sortOrder});
      isClipped = false;
    }
    isClipped = isClipped || (Running<ClipMask>(node) != nullptr && !Covers(node));
    if (!isClipped && StopsPointer(node) && Covers(node)) layer->hits.push_back(node);
    for (const auto& child : node.OwnedChildren()) {
      if (child->IsActive()) Visit(*child, layer, isClipped);
    }
  }

  bool Covers(const Node& node) const { return node.LocalRect().Contains(ProjectToLocal(node, world)); }

  std::deque<Layer> layers;
  Vec3 world{0};
};

template <class Listener>
bool Tell(const Node& node, void (Listener::*hook)(const PointerEvent&), const PointerEvent& event) {
  List<Ref<Component>> listeners;
  for (const auto& component : node.Components()) {
    if (component->IsRunning() && CachedCast<Listener>(*component) != nullptr) listeners.push_back(*component);
  }
  for (const auto& listener : listeners) {
    if (listener && listener->IsRunning()) Guard("Input: ", [&] { (CachedCast<Listener>(*listener)->*hook)(event); });
  }
  return !listeners.empty();
}

}  // namespace

List<Ref<Node>> HitTest(Vec2 screenPoint) {
  HitSearch search;
  for (const auto& canvas : Canvas::All()) search.Search(*canvas, screenPoint);
  return search.TopmostFirst();
}

bool SendPointerEvent(AnyNode node, PointerAction action, const PointerEvent& event) {
  switch (action) {
    case PointerAction::Down: return Tell(*node, &PressListener::OnPointerDown, event);
    case PointerAction::Up: return Tell(*node, &PressListener::OnPointerUp, event);
    case PointerAction::Exit: return Tell(*node, &PressListener::OnPointerExit, event);
    case PointerAction::Click: return Tell(*node, &PressListener::OnPointerClick, event);
    case PointerAction::BeginDrag: return Tell(*node, &DragListener::OnBeginDrag, event);
    case PointerAction::Drag: return Tell(*node, &DragListener::OnDrag, event);
    case PointerAction::EndDrag: return Tell(*node, &DragListener::OnEndDrag, event);
    case PointerAction::Wheel: return Tell(*node, &WheelListener::OnWheel, event);
  }
  return false;
}

}  // namespace engine
