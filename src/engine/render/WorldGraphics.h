#pragma once

#include <memory>
#include <string>

#include "engine/render/Drawable.h"
#include "engine/ui/Sprite.h"

namespace engine {

struct TextLayout;

/// A flat picture in its node's x-y plane, drawn over the models.
class WorldGraphic : public Drawable {
 public:
  void Bind(Binder& bind) override;

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float value) { color.a = Clamp01(value); }

  /// Faces the camera, whatever the node's rotation.
  bool billboard = false;
  /// Higher ones draw later; equal ones in the order in which they were shown.
  int sortOrder = 0;

 protected:
  /// The node's own space, turned to the camera for a billboard.
  Mat4 Placement(const FieldFrame& frame) const;

 private:
  Color color;
};

/// A sprite, or without one a plain rectangle, in its node's rectangle, measured in world units.
class WorldSprite final : public WorldGraphic {
 public:
  void Bind(Binder& bind) override;
  void Draw(FieldFrame& frame) override;

  Vec2 Size() const { return GetNode().Size(); }
  void SetSize(Vec2 value) { GetNode().SetSize(value); }

  Sprite sprite;
  bool additive = false;
  /// False lets models in front hide it, as for a mark on the ground.
  bool onTop = true;
};

/// One bold, outlined line of text, centred on its node.
class WorldText final : public WorldGraphic {
 public:
  WorldText() { sortOrder = kDefaultOrder; }

  void Bind(Binder& bind) override;
  void Draw(FieldFrame& frame) override;

  const std::string& GetText() const { return text; }
  void SetText(std::string value);

  /// In world units.
  float fontSize = 0.8F;
  Color outlineColor = Color::Bytes(43, 26, 44);
  /// In ems, all round each glyph.
  float outlineWidth = kDefaultOutline;

 private:
  static constexpr int kDefaultOrder = 10;
  static constexpr float kDefaultOutline = 0.11F;

  void DrawGlyphs(FieldFrame& frame, const Mat4& placement, float outline, Color color, int group) const;

  std::string text;
  std::shared_ptr<const TextLayout> layout;
};

/// A circle on the ground under its node.
class GroundRing final : public Drawable {
 public:
  void Bind(Binder& bind) override;
  void Draw(FieldFrame& frame) override;

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float value) { color.a = Clamp01(value); }

  float radius = 1;
  float width = 0.2F;
  /// The opacity of the glow inside the line.
  float fill = 0.25F;
  /// 0 for an unbroken line.
  int dashes = 0;
  /// The degrees of the circle that are drawn, about the node's forward direction.
  float arc = 360;

 private:
  Color color;
};

}  // namespace engine
