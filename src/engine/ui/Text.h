#pragma once

#include <memory>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct TextLayout;

NAMED_ENUM(Align, Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight);

/// Text with `<color=…>`, `<b>` and `<size=…>` tags. It takes its own size, or wraps and shrinks to fit a given one.
class Text : public Graphic, public Arranger {
 public:
  void Bind(Binder& bind) override;
  void Paint(Painter& painter) override;
  void Arrange() override;

  const std::string& GetText() const { return text; }
  void SetText(std::string value);
  /// Shows the text as it stands, tags and all; for what players wrote.
  void SetPlainText(std::string value);
  Vec2 PreferredSize();
  /// The text without its tags.
  std::string ShownText();
  /// Whether it spills out of its rectangle, or had to shrink below 18 units to fit.
  bool IsCramped();
  /// The local middle of a caret before that code point of `ShownText`, or after the last one.
  Vec2 CaretPosition(int index);

  float fontSize = 28;
  bool bold = false;
  bool wrap = true;
  Align align = Align::Center;
  /// The outline's width in design units. It fades with the text.
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  float lineSpacing = 1;
  /// Where else a line may break: after any of these characters.
  std::string breaksAfter;

 private:
  struct Cache;

  const TextLayout& Layout();
  Vec2 Origin();

  std::string text;
  bool markup = true;
  std::shared_ptr<Cache> cache;
};

}  // namespace engine
