/*
 * Finds what a player could see and touch in the UI. LookAtUi walks the canvases and notes each
 * node that is not hidden, with what the masks leave of it; FindControls picks from that list by
 * handler or path. TapPoint then probes the hit test for a spot where a tap arrives. The
 * rectangles are those of the walk, so look again after running frames.
 */
#include "drive/Sight.h"

#include "drive/Registry.h"
#include "engine/platform/Input.h"
#include "engine/ui/Running.h"
#include "engine/ui/Screen.h"

namespace drive {
namespace {

/// Where a finger tries, along each side: the middle first, then near the edges.
constexpr std::array kTriedShares{0.5F, 0.06F, 0.94F};

Rect WholeScreen() { return {Vec2(0), GetDevice().screenSize}; }
Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
bool HasArea(const Rect& rect) { return rect.min.x < rect.max.x && rect.min.y < rect.max.y; }

bool IsHidden(const Node& node) {
  const auto* group = Running<AlphaGroup>(node);
  return !node.IsActive() || node.LocalScale().x * node.LocalScale().y == 0 || (group && group->Alpha() <= 0);
}

void Look(Node& node, std::optional<Rect> mask, List<Sighting>& seen) {
  // A hidden node hides all that is below it, so its children are not walked.
  if (IsHidden(node)) return;
  // A node with its own sorting escapes the masks above it, and its cut starts again from the
  // whole screen.
  if (Running<SortOverride>(node) != nullptr) mask.reset();
  const Rect rect = ScreenRect(node), uncut = Intersection(rect, mask.value_or(WholeScreen()));
  seen.push_back({node, rect, uncut, mask.has_value()});
  // Set after the node is noted, so a mask cuts its children and not itself. Nested masks narrow
  // further, because `uncut` already holds the outer cut.
  if (Running<ClipMask>(node) != nullptr) mask = uncut;
  for (const auto& child : node.OwnedChildren()) Look(*child, mask, seen);
}

bool IsLetThrough(const Node& cover, const Node& control) {
  return std::ranges::any_of(Registry::Get().masks, [&](const auto mask) { return mask(cover, control); });
}

// Goes through the hits until one belongs to the same press listener or, for a node without one,
// lies under the node. Any other hit before that blocks the tap, unless a registered mask hands it
// on.
bool GetsThrough(Vec2 point, const Ref<Node>& node) {
  const auto control = NearestRunning<PressListener>(node);
  for (const auto& hit : HitTest(point)) {
    if (control ? NearestRunning<PressListener>(hit) == control : hit->IsUnder(*node)) return true;
    if (!IsLetThrough(*hit, control ? *control : *node)) return false;
  }
  return false;
}

}  // namespace

bool Sighting::IsVisible() const { return isMasked || rect.Overlaps(WholeScreen()); }

std::string Sighting::Handler() const {
  for (const auto& component : node->Components()) {
    if (component->IsRunning() && !component->HandlerName().empty()) return component->HandlerName();
  }
  return {};
}

std::optional<Vec2> Sighting::TapPoint() const {
  if (!HasArea(uncut) || !Input::IsEnabled()) return {};
  for (const float y : kTriedShares) {
    for (const float x : kTriedShares) {
      // A 100 by 40 rectangle at the origin is tried at (50, 20), (6, 20) and (94, 20), then along
      // the lower edge.
      Vec2 point = uncut.min + uncut.Size() * Vec2(x, y);
      if (GetsThrough(point, node)) return point;
    }
  }
  return {};
}

List<Sighting> LookAtUi() {
  List<Sighting> seen;
  for (const auto& canvas : Canvas::All()) {
    RebuildLayout(canvas);
    Look(canvas->GetNode(), std::nullopt, seen);
  }
  return seen;
}

List<Sighting> FindControls(const std::string& handlerOrPath) {
  List<Sighting> byHandler, byPath;
  for (const Sighting& each : LookAtUi()) {
    if (!each.IsVisible()) continue;
    if (each.Handler() == handlerOrPath) byHandler.push_back(each);
    // The added slashes make the match start at a whole name: `Button` finds `Panel/Button` but
    // not `Panel/BigButton`.
    if (("/" + each.node->Path()).ends_with("/" + handlerOrPath)) byPath.push_back(each);
  }
  return byHandler.empty() ? byPath : byHandler;
}

Vec2 FlipY(Vec2 point) { return {point.x, GetDevice().screenSize.y - point.y}; }

}  // namespace drive
