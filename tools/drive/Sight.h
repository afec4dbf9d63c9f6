#pragma once

#include "drive/Arguments.h"

namespace drive {

/// A UI node that is active and neither faded nor scaled to nothing. Rectangles are screen pixels, y up.
struct Sighting {
  Ref<Node> node;
  Rect rect;
  /// What the screen and the masks above leave of it; empty, with `min` beyond `max`, when that is nothing.
  Rect uncut;
  bool isMasked = false;

  /// On the screen, or where scrolling may bring it there.
  bool IsVisible() const;
  /// "Class.Operation", or empty.
  std::string Handler() const;
  /// A point at which a tap gets through to it.
  std::optional<Vec2> TapPoint() const;
};

/// Every such node, canvas by canvas from the back, in the order of the hierarchy.
List<Sighting> LookAtUi();
/// The visible controls with that handler, or else the visible nodes whose path ends so.
List<Sighting> FindControls(const std::string& handlerOrPath);

/// Between window pixels, which count from the upper left corner, and screen pixels; the same both ways.
Vec2 FlipY(Vec2 point);

}  // namespace drive
