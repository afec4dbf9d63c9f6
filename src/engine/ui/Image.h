#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// `Stretch` nine-slices a sprite that has borders; `Contain` and `Cover` keep its shape.
NAMED_ENUM(ImageFit, Stretch, Contain, Cover, Tile);
/// Where a partly filled image starts. The radial ones start at the top.
NAMED_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

/// A sprite, or with `solid` a plain rectangle of its colour. Without a size it takes the sprite's.
class Image : public Graphic, public Arranger {
 public:
  void Bind(Binder& bind) override;
  void Paint(Painter& painter) override;
  void Arrange() override;

  Sprite GetSprite() const { return sprite; }
  void SetSprite(Sprite value) { sprite = value; }
  void SetNativeSize();
  float Fill() const { return fill; }
  void SetFill(float value) { fill = Clamp01(value); }
  bool IsGrey() const { return grey; }
  void SetGrey(bool value) { grey = value; }

  ImageFit fit = ImageFit::Stretch;
  FillFrom fillFrom = FillFrom::Left;
  bool solid = false;
  bool additive = false;

 private:
  Sprite sprite;
  float fill = 1;
  bool grey = false;
};

}  // namespace engine
