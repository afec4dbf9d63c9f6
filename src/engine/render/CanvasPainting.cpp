/*
 * Paints the UI in two steps. A `Walk` goes through the nodes of each canvas and sorts its
 * graphics into layers, each with its placement, clip and alpha; then the layers of all canvases
 * are sorted together and painted in order. `WarmCovers` stands apart and only deals with the
 * atlas.
 */
#include "engine/render/CanvasPainting.h"

#include "engine/core/Error.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Running.h"

namespace engine {
namespace {

/// A canvas, or a subtree with a sort order of its own.
struct Layer {
  int sortOrder = 0;
  std::vector<std::pair<Graphic*, Painter::Placement>> graphics;
};

/// Sorts the graphics of one canvas into layers.
class Walk {
 public:
  Walk(const Canvas& walked, std::vector<Layer>& found, Vec2 screenSize)
      : canvas(walked),
        layers(found),
        screen{Vec2(0), screenSize},
        center(canvas.WorldToScreen(Vec3(0))),
        pixelsPerUnit(canvas.PixelsPerUnit()) {}

  void Run() { Visit(canvas.GetNode(), {NewLayer(canvas.sortOrder), screen}); }

 private:
  /// What a node takes over from those above it.
  struct Scope {
    // An index, not a pointer, because `layers` may move its elements when a new layer is added.
    std::size_t layer;
    Rect clip;
    float alpha = 1;
  };

  std::size_t NewLayer(int sortOrder) {
    layers.push_back({sortOrder});
    return layers.size() - 1;
  }

  // The scope is passed by value, so what `Enter` changes holds for this node and its subtree but
  // not for its siblings. A node's own graphics come before those of its children and so lie
  // behind them.
  void Visit(const Node& node, Scope scope) {
    if (!Enter(node, scope)) return;
    for (const auto& component : node.Components()) {
      if (auto* graphic = CachedCast<Graphic>(*component); graphic != nullptr && graphic->IsEnabled()) {
        layers[scope.layer].graphics.emplace_back(graphic, Place(node, scope));
      }
    }
    for (const auto& child : node.OwnedChildren()) {
      if (child->IsActive()) Visit(*child, scope);
    }
  }

  /// False when nothing of the subtree is this walk's to draw.
  bool Enter(const Node& node, Scope& scope) {
    // A running canvas further down is left to its own walk.
    if (const auto* inner = Running<Canvas>(node); inner != nullptr && inner != &canvas) return false;
    if (const auto* group = Running<AlphaGroup>(node)) scope.alpha *= group->Alpha();
    // The order of these steps matters. A new layer starts with the whole screen as its clip but
    // keeps the alpha so far, and a mask on the same node is applied afterwards, so it still
    // clips.
    if (const auto* sorting = Running<SortOverride>(node)) scope = {NewLayer(sorting->sortOrder), screen, scope.alpha};
    if (Running<ClipMask>(node) != nullptr) {
      const Rect bounds = Place(node, scope).ScreenBounds(node.LocalRect());
      scope.clip = Intersection(scope.clip, {glm::round(bounds.min), glm::round(bounds.max)});
    }
    // An alpha of 0 spares the whole subtree.
    return scope.alpha > 0;
  }

  /// Depth is dropped, so a card that turns about y just grows narrow.
  Painter::Placement Place(const Node& node, const Scope& scope) const {
    const Mat4& world = node.WorldMatrix();
    // Columns 0 and 1 are the node's x and y axes and column 3 is its position, measured from the
    // world origin, which lies at `center` on the screen.
    const auto pixels = [&](int column) { return Vec2(world[column]) * Canvas::kUnitsPerWorldUnit * pixelsPerUnit; };
    return {center + pixels(3), pixels(0), pixels(1), scope.clip, scope.alpha, pixelsPerUnit};
  }

  const Canvas& canvas;
  std::vector<Layer>& layers;
  Rect screen;
  Vec2 center;
  float pixelsPerUnit;
};

}  // namespace

void PaintCanvases(Atlas& atlas, DrawList& list) {
  std::vector<Layer> layers;
  for (const auto& canvas : Canvas::All()) Walk(*canvas, layers, list.ScreenSize()).Run();
  // Stable, so that layers of equal order stay in the order in which they were found.
  std::ranges::stable_sort(layers, {}, &Layer::sortOrder);
  for (const Layer& layer : layers) {
    for (const auto& [graphic, placement] : layer.graphics) {
      Painter painter(atlas, list, placement);
      Guard("Drawing: ", [&painter, &shown = graphic] { shown->Paint(painter); });
    }
  }
}

void WarmCovers(Atlas& atlas, Vec2 screenPixels, bool mayAdd) {
  for (const auto& canvas : Canvas::All()) {
    const Sprite& cover = canvas->warmCover;
    if (!cover) continue;
    // The larger ratio covers the screen: for a 1000 x 500 sprite on 1920 x 1080 the ratios are
    // 1.92 and 2.16, which gives 2160 x 1080.
    const Vec2 room = screenPixels / cover.Size();
    const Vec2 pixels = cover.Size() * std::max(room.x, room.y);
    if (!atlas.Keep(cover, pixels) && mayAdd) atlas.Get(cover, pixels);
  }
}

}  // namespace engine
