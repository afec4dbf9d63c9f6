/*
 * Turns the attributes of a layout element into the tag, layer, rectangle, pose and active flag of
 * a node. The rectangle is worked out one axis at a time: an axis is either stretched between the
 * parent's edges or fixed at one anchor, and both cases yield a Span. ApplyRect then writes the
 * two spans to the node together.
 */
#include "engine/scene/NodeAttributes.h"

#include <map>
#include <set>

#include "engine/core/Error.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

template <class T>
T Read(const Element& element, std::string_view name, T value) {
  // Without the attribute, the value passed in comes back as the default.
  if (const std::string* text = element.Find(name)) ReadValue(*text, value);
  return value;
}

Vec2 ReadPlace(const Element& element, std::string_view name, Vec2 fallback) {
  static const std::map<std::string, Vec2> kPlaces = {
      {"top-left", {0, 1}},    {"top", {0.5F, 1}},       {"top-right", {1, 1}},
      {"left", {0, 0.5F}},     {"center", {0.5F, 0.5F}}, {"right", {1, 0.5F}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5F, 0}},    {"bottom-right", {1, 0}}};
  const auto named = kPlaces.find(element.Get(name));
  return named != kPlaces.end() ? named->second : Read(element, name, fallback);
}

/// One axis of a node's rectangle.
struct Span {
  // `offset` is the anchored position before the element's "pos" is added.
  float anchorMin, anchorMax, sizeDelta, offset;
  bool isAuto;
};

Span FixedSpan(float anchor, const std::string& size, float lowInset, float highInset) {
  // An inset counts only at an edge and points inwards: at anchor 1, a high inset of 10 gives -10.
  // Between the edges it is ignored.
  const float offset = anchor == 0 ? lowInset : anchor == 1 ? -highInset : 0;
  return {anchor, anchor, size == "auto" ? 0 : ParseFloat(size), offset, size == "auto"};
}

Span StretchedSpan(float pivot, float lowInset, float highInset) {
  // Insets of 10 and 30 make the size 40 less than the parent's. With pivot 0.5 the offset is 10 -
  // 20 = -10, as the middle moves towards the smaller inset.
  const float sizeDelta = -lowInset - highInset;
  return {0, 1, sizeDelta, lowInset + sizeDelta * pivot, false};
}

void ApplyRect(const Element& element, Node& node) {
  const Vec2 anchor = ReadPlace(element, "anchor", Vec2(0.5F));
  // The pivot follows the anchor by default, so an element anchored to a corner lies inside that
  // corner.
  const Vec2 pivot = ReadPlace(element, "pivot", anchor);
  const Vec4 inset = Read(element, "inset", Vec4(0));
  const auto size = Words(element.Get("size", "auto"));
  // An inset alone implies stretching both ways; insets on a fixed axis need an explicit
  // "stretch".
  const std::string stretch = element.Get("stretch", element.Find("inset") != nullptr ? "both" : "none");
  if (size.empty() || size.Count() > 2) Fail("A size is one or two numbers");
  if (stretch != "x" && stretch != "y" && stretch != "both" && stretch != "none")
    Fail("A stretch is x, y, both or none");

  // The insets come in the order left, top, right, bottom. As y points up, the bottom one is the
  // low inset of y.
  const Span x = stretch == "x" || stretch == "both" ? StretchedSpan(pivot.x, inset[0], inset[2])
                                                     : FixedSpan(anchor.x, size.front(), inset[0], inset[2]);
  const Span y = stretch == "y" || stretch == "both" ? StretchedSpan(pivot.y, inset[3], inset[1])
                                                     : FixedSpan(anchor.y, size.back(), inset[3], inset[1]);
  node.SetPivot(pivot);
  node.SetAnchors({x.anchorMin, y.anchorMin}, {x.anchorMax, y.anchorMax});
  node.SetSizeDelta({x.sizeDelta, y.sizeDelta});
  // The flags come last, because the setters above can clear them. They can also leave one set: a
  // size of 0 equals a new node's delta, so SetSizeDelta returns early.
  node.SetAutoSized(0, x.isAuto);
  node.SetAutoSized(1, y.isAuto);

  const Vec3 position = Read(element, "pos", Vec3(0));
  // This is for z alone; SetAnchoredPosition replaces x and y and keeps z.
  node.SetLocalPosition({0, 0, position.z});
  node.SetAnchoredPosition(Vec2(position) + Vec2(x.offset, y.offset));
}

}  // namespace

bool IsNodeAttribute(std::string_view name) {
  static const std::set<std::string_view> kNames = {"name",     "tag",   "physicsLayer", "active", "pos",     "scale",
                                                    "rotation", "size",  "anchor",       "pivot",  "stretch", "inset",
                                                    "field",    "order", "enabled",      "class"};
  return kNames.contains(name);
}

void ApplyNodeAttributes(const Element& element, Node& node) {
  node.SetTag(element.Get("tag"));
  if (const std::string* layer = element.Find("physicsLayer")) {
    // A number is clamped, so 40 becomes 31; other text must be a known layer name.
    const auto number = TryParseInt(*layer);
    node.SetLayer(number ? Clamp(*number, 0, 31) : Layers::Named(*layer));
  }
  ApplyRect(element, node);
  if (const std::string* scale = element.Find("scale")) {
    const Vec3 factors = Read(element, "scale", Vec3(1));
    // With two factors z stays 1, so "2 3" gives (2, 3, 1).
    node.SetLocalScale(Words(*scale).Count() == 2 ? Vec3(factors.x, factors.y, 1) : factors);
  }
  if (const std::string* rotation = element.Find("rotation")) {
    // A single number is a turn about z: "90" gives (0, 0, 90).
    const auto roll = TryParseFloat(*rotation);
    node.SetLocalEuler(roll ? Vec3(0, 0, *roll) : Read(element, "rotation", Vec3(0)));
  }
  node.SetActive(Read(element, "active", true));
}

}  // namespace engine
