#pragma once

#include <memory>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct TextLayout;

NAMED_ENUM(Align, Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight);

/// Text with nested `<color=…>` tags. Without a size it takes its own; within one it wraps, then shrinks to fit.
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

  float fontSize = 28;
  bool bold = false;
  bool wrap = true;
  Align align = Align::Center;
  /// The outline's width in design units. It fades with the text.
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  float lineSpacing = 1;

 private:
  std::string text;
  bool markup = true;
  std::shared_ptr<TextLayout> layout;
};

}  // namespace engine
