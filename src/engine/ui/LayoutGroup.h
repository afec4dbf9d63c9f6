#pragma once

#include <optional>

#include "engine/ui/Text.h"

namespace engine {

/// Keeps its node out of the row, column or grid that it is in: a background or a badge, say.
class IgnoreLayout final : public Component {};

/// Places its active children by their unscaled sizes, and fits its own auto-sized axes around them.
/// It moves them only when they or their sizes change, so that a tween on a child survives.
class LayoutGroup : public Component {
 public:
  void Bind(Binder& bind) override;
  /// False when there was nothing to do.
  bool PlaceIfChanged();
  /// Places the children now, wherever they have been moved meanwhile.
  void Rebuild();

  /// Across and down; a row or column takes one number.
  Vec2 spacing{0};
  /// Left, top, right, bottom.
  Vec4 padding{0};
  Align align = Align::Center;

 protected:
  using Members = std::vector<Node*>;

  // These measure from the upper left corner of the padded rectangle, y down.
  virtual void Place(const Members& members) = 0;
  /// Fits the node around the content, and gives the room inside the padding.
  Vec2 FitAround(Vec2 content);
  /// The share of spare room that lies before the content on each axis.
  Vec2 Alignment() const;
  /// Gives the child that box: it fills it on a stretched axis, and otherwise lies in it as `alignment` says.
  void Put(Node& child, Vec2 corner, Vec2 room, Vec2 alignment) const;

 private:
  struct Placed {
    Ref<Node> node;
    Vec2 size, pivot;
  };

  bool IsAsPlaced() const;

  std::vector<Placed> placed;
  Rect placedRect;
  Vec2 placedSpacing{0};
  Vec4 placedPadding{0};
  std::optional<Align> placedAlign;
};

/// A row or a column. Children that stretch along it share the room that the others leave.
class LinearGroup : public LayoutGroup {
 protected:
  explicit LinearGroup(int mainAxis) : axis(mainAxis) {}
  void Place(const Members& members) override;

 private:
  int axis;
};

/// Children from left to right.
class Row : public LinearGroup {
 public:
  Row() : LinearGroup(0) {}
};

/// Children from top to bottom.
class Column : public LinearGroup {
 public:
  Column() : LinearGroup(1) {}
};

/// Children in equal cells, line by line from the upper left.
class Grid : public LayoutGroup {
 public:
  Grid() { align = Align::Top; }
  void Bind(Binder& bind) override;

  /// Zero takes the largest child's size. A child lies in the middle of its cell, or fills it if it has no size.
  Vec2 cell{0};
  /// Zero takes as many as fit.
  int columns = 0;

 protected:
  void Place(const Members& members) override;

 private:
  Vec2 CellSize(const Members& members) const;
  int ColumnCount(int members, float cellWidth) const;
};

bool TakesPartInLayout(const Node& child);
bool IsStretched(const Node& node, int axis);
/// The node's size, with zero on the axes on which its parent decides it.
Vec2 RigidSize(const Node& node);

}  // namespace engine
