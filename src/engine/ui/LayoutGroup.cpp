/*
 * Places the active children of a node in a row, column or grid, and sizes the node around them
 * where it has no size of its own. PlaceIfChanged compares the children and settings with a
 * snapshot of the last placing and does nothing when they match. Otherwise the subclass's Place
 * adds up the content, calls FitAround to learn the real room, and gives each member its box
 * through Put. Boxes are measured from the top left downwards, and Put turns them into the node's
 * upward coordinates.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Running.h"

namespace engine {

REGISTER_COMPONENT(IgnoreLayout);
REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);

namespace {

// A stretched child is given its box through its anchors, which keeps its insets. They must never meet.
constexpr float kLeastAnchorSpan = 1e-5F;
// Keeps rounding from costing a column when the cells fit exactly.
constexpr float kFitTolerance = 0.01F;

}  // namespace

// A disabled IgnoreLayout does not count, so such a child is placed like the others.
bool TakesPartInLayout(const Node& child) {
  return child.IsActive() && std::ranges::none_of(child.Components(), [](const auto& component) {
           return CachedCast<IgnoreLayout>(*component) != nullptr && component->IsEnabled();
         });
}

bool IsStretched(const Node& node, int axis) { return node.AnchorMin()[axis] != node.AnchorMax()[axis]; }

// A stretched axis counts as 0, because its length comes from the group; adding it would feed the
// group's size back into itself.
Vec2 RigidSize(const Node& node) {
  return {IsStretched(node, 0) ? 0 : node.Size().x, IsStretched(node, 1) ? 0 : node.Size().y};
}

void LayoutGroup::Bind(Binder& bind) { BIND_PROPERTIES(spacing, padding, align); }

bool LayoutGroup::PlaceIfChanged() {
  if (IsAsPlaced()) return false;
  Members members;
  for (const auto& child : GetNode().OwnedChildren()) {
    if (TakesPartInLayout(*child)) members.push_back(child.get());
  }
  Place(members);

  placed.clear();
  // Taken after Place, so that sizes which the placing itself changed do not look like a new
  // change next time.
  for (Node* member : members) placed.push_back({member, member->Size(), member->Pivot()});
  placedRect = GetNode().LocalRect();
  placedSpacing = spacing;
  placedPadding = padding;
  placedAlign = align;
  return true;
}

void LayoutGroup::Rebuild() {
  // An empty optional equals no alignment, so IsAsPlaced must fail and the group is placed anew.
  placedAlign.reset();
  RebuildLayout(*this);
}

// Walks snapshot and children side by side, which catches added, removed and reordered members.
// Positions are not compared, so moving a child by hand does not bring it back by itself.
bool LayoutGroup::IsAsPlaced() const {
  const Rect rect = GetNode().LocalRect();
  if (rect.min != placedRect.min || rect.max != placedRect.max) return false;
  if (align != placedAlign || spacing != placedSpacing || padding != placedPadding) return false;
  auto next = placed.begin();
  for (const auto& child : GetNode().OwnedChildren()) {
    if (!TakesPartInLayout(*child)) continue;
    if (next == placed.end() || next->node != child.get()) return false;
    if (next->size != child->Size() || next->pivot != child->Pivot()) return false;
    ++next;
  }
  return next == placed.end();
}

// Returns the room the node really has inside its padding, which differs from the content when the
// node keeps a size of its own.
Vec2 LayoutGroup::FitAround(Vec2 content) {
  const Vec2 margins(padding.x + padding.z, padding.y + padding.w);
  GetNode().FitContent(content + margins);
  return GetNode().Size() - margins;
}

// The share of spare room that goes before the content, from the left and from the top: TopRight
// gives 1 and 0.
Vec2 LayoutGroup::Alignment() const {
  using enum Align;
  const auto share = [this](std::array<Align, 3> first, std::array<Align, 3> last) {
    return std::ranges::count(first, align) > 0 ? 0 : std::ranges::count(last, align) > 0 ? 1 : 0.5F;
  };
  return {share({Left, TopLeft, BottomLeft}, {Right, TopRight, BottomRight}),
          share({Top, TopLeft, TopRight}, {Bottom, BottomLeft, BottomRight})};
}

void LayoutGroup::Put(Node& child, Vec2 corner, Vec2 room, Vec2 alignment) const {
  const Vec2 whole = GetNode().Size();
  // In a height of 100 with a top padding of 10, a box 30 high at corner 0 has its lower edge at
  // 60.
  const Vec2 low(padding.x + corner.x, whole.y - padding.y - corner.y - room.y);
  const Vec2 pivot = low + (room - child.Size()) * Vec2(alignment.x, 1 - alignment.y) + child.Size() * child.Pivot();
  Vec2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax(), position = child.AnchoredPosition();
  for (const int axis : {0, 1}) {
    if (!IsStretched(child, axis)) {
      position[axis] = pivot[axis] - anchorMin[axis] * whole[axis];
    } else if (whole[axis] > 0) {
      anchorMin[axis] = low[axis] / whole[axis];
      // Equal anchors would make IsStretched treat the child as rigid from then on, so even an
      // empty box keeps a tiny span.
      anchorMax[axis] = anchorMin[axis] + std::max(room[axis] / whole[axis], kLeastAnchorSpan);
    }
  }
  if (anchorMin != child.AnchorMin() || anchorMax != child.AnchorMax()) child.SetAnchors(anchorMin, anchorMax);
  child.SetAnchoredPosition(position);
}

void LinearGroup::Place(const Members& members) {
  const int across = 1 - axis;
  Vec2 content(0);
  float sharers = 0;
  for (const Node* member : members) {
    // Spacing goes between members only, so the first adds none.
    content[axis] += RigidSize(*member)[axis] + (member != members.front() ? spacing[axis] : 0);
    content[across] = std::max(content[across], RigidSize(*member)[across]);
    if (IsStretched(*member, axis)) ++sharers;
  }

  Vec2 room = FitAround(content);
  const float spare = room[axis] - content[axis];
  Vec2 corner(0);
  // Stretched members take up all the spare room, so there is something to align only without
  // them.
  if (sharers == 0) corner[axis] = spare * Alignment()[axis];
  for (Node* member : members) {
    // In a width of 300, two members of 50, a stretched one and two gaps of 10 leave 180 for the
    // stretched one. Overfull content gives it 0, not a negative length.
    room[axis] = IsStretched(*member, axis) ? std::max(spare, 0.0F) / sharers : member->Size()[axis];
    Put(*member, corner, room, Alignment());
    corner[axis] += room[axis] + spacing[axis];
  }
}

void Grid::Bind(Binder& bind) {
  LayoutGroup::Bind(bind);
  BIND_PROPERTIES(cell, columns);
}

void Grid::Place(const Members& members) {
  const int count = static_cast<int>(members.size());
  const Vec2 size = CellSize(members), step = size + spacing;
  const int perLine = ColumnCount(count, size.x);
  // Rounds the lines up: 7 members at 3 to a line need (7 + 2) / 3 = 3 lines.
  const Vec2 cells(perLine, (count + perLine - 1) / perLine);
  // Each step includes a gap, so the one after the last cell is taken off again.
  const Vec2 content = count > 0 ? cells * step - spacing : Vec2(0);
  const Vec2 start = (FitAround(content) - content) * Alignment();
  for (int index = 0; Node * member : members) {
    const bool isBare = member->IsAutoSized(0) && member->IsAutoSized(1) && member->Size() == Vec2(0);
    // A member with no size of its own would stay invisible, so it takes the cell's.
    if (isBare && cell != Vec2(0)) member->SetSize(size);
    Put(*member, start + Vec2(index % perLine, index / perLine) * step, size, Vec2(0.5F));
    ++index;
  }
}

// Each axis is settled by itself: a cell with only its width set takes its height from the tallest
// rigid member.
Vec2 Grid::CellSize(const Members& members) const {
  Vec2 largest(0);
  for (const Node* member : members) largest = glm::max(largest, RigidSize(*member));
  return {cell.x > 0 ? cell.x : largest.x, cell.y > 0 ? cell.y : largest.y};
}

int Grid::ColumnCount(int members, float cellWidth) const {
  // The width follows the columns here, so it can't limit them: 5 members with columns at 3 give
  // 3, and 2 members give 2.
  if (GetNode().IsAutoSized(0)) return Clamp(members, 1, columns > 0 ? columns : std::max(members, 1));
  if (columns > 0) return columns;
  const float room = GetNode().Size().x - padding.x - padding.z;
  // The last cell needs no gap, hence the added spacing: a room of 320 with cells of 100 and gaps
  // of 10 gives 330 / 110 = 3 columns.
  return std::max(1, FloorToInt((room + spacing.x + kFitTolerance) / std::max(cellWidth + spacing.x, 1.0F)));
}

}  // namespace engine
