/*
 * Draws a styled text in its node's rectangle and answers questions about how it was set.
 * Measuring and painting go through Layout, which builds a style from the current fields and sets
 * the text anew when that differs from the cached style. The public fields may therefore change
 * without notice. The text itself is not part of that comparison, which is why SetText has to drop
 * the cache.
 */
#include "engine/ui/Text.h"

#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

constexpr float kSmallestReadableSize = 18;

/// As fractions of the rectangle, from its lower left corner.
Vec2 AnchorOf(Align align) {
  // The order must match Align: TopRight, for example, is at 6 and gives {1, 1}.
  static const List<Vec2> anchors{{0.5F, 0.5F}, {0, 0.5F}, {1, 0.5F}, {0.5F, 1}, {0.5F, 0},
                                  {0, 1},       {1, 1},    {0, 0},    {1, 0}};
  return anchors[ValueOf(align)];
}

}  // namespace

struct Text::Cache {
  TextStyle style;
  TextLayout layout;
};

REGISTER_COMPONENT(Text);

void Text::Bind(Binder& bind) {
  Graphic::Bind(bind);
  BIND_PROPERTIES(text, fontSize, bold, wrap, align, outline, outlineColor, lineSpacing, markup, breaksAfter);
}

void Text::SetText(std::string value) {
  if (value != text) cache.reset();
  text = std::move(value);
  markup = true;
}

void Text::SetPlainText(std::string value) {
  SetText(std::move(value));
  markup = false;
}

const TextLayout& Text::Layout() {
  TextStyle style{fontSize, bold, markup, wrap, lineSpacing, AnchorOf(align).x};
  if (!breaksAfter.empty()) style.breaksAfter = DecodeUtf8(breaksAfter);
  // An auto-sized axis stays unbounded, so the text is not shrunk for it, and Arrange fits the
  // node to the result.
  for (const int axis : {0, 1}) {
    if (!GetNode().IsAutoSized(axis)) style.box[axis] = GetNode().Size()[axis];
  }
  if (!cache || cache->style != style) cache = std::make_shared<Cache>(Cache{style, LayOutText(text, style)});
  return cache->layout;
}

Vec2 Text::Origin() {
  const Rect rect = GetNode().LocalRect();
  Vec2 slack = rect.Size() - Layout().size;
  // A text that is too tall is centred and spills over both ends alike. One that is too wide keeps
  // its aligned edge, as `slack.x` may be negative.
  slack.y = std::max(slack.y, 0.0F);
  return rect.Center() + slack * (AnchorOf(align) - 0.5F);
}

void Text::Arrange() {
  Node& node = GetNode();
  if (node.IsAutoSized(0) || node.IsAutoSized(1)) node.FitContent(Layout().size);
}

Vec2 Text::PreferredSize() {
  // A shrunk text is set once more without a height limit, and without a width limit unless it
  // wraps. This second layout is not cached.
  if (Layout().scale == 1) return Layout().size;
  TextStyle roomy = cache->style;
  roomy.box.y = TextStyle::kUnbounded;
  if (!wrap) roomy.box.x = TextStyle::kUnbounded;
  return LayOutText(text, roomy).size;
}

std::string Text::ShownText() {
  std::u32string characters;
  for (const PlacedGlyph& placed : Layout().glyphs) characters += placed.character;
  return EncodeUtf8(characters);
}

bool Text::IsCramped() {
  const TextLayout& layout = Layout();
  if (layout.glyphs.empty()) return false;
  // A size of 28 at scale 0.6 gives 16.8 and counts as cramped; a text written at 16 that was not
  // shrunk does not.
  return layout.overflows || (layout.scale < 1 && fontSize * layout.scale < kSmallestReadableSize);
}

Vec2 Text::CaretPosition(int index) {
  const TextLayout& layout = Layout();
  if (layout.glyphs.empty() || index >= std::ssize(layout.glyphs)) return Origin() + layout.end;
  const PlacedGlyph& next = layout.glyphs[std::max(index, 0)];
  return Origin() + next.pen + Vec2(0, next.fontSize * Font::kMiddle);
}

void Text::Paint(Painter& painter) {
  if (text.empty()) return;
  const TextLayout& layout = Layout();
  const Vec2 center = Origin();
  const Vec2 reach = layout.size / 2.0F + outline;
  if (!painter.Shows({center - reach, center + reach})) return;
  painter.Write(layout, center, GetColor(), outline * layout.scale, outlineColor);
}

}  // namespace engine
