#pragma once

#include "engine/render/Roster.h"
#include "engine/scene/Node.h"

namespace engine {

class FieldFrame;

/// Something that the camera sees in the field. It costs nothing in a frame that is not drawn.
class Drawable : public Component {
 public:
  void OnEnabled() override;
  virtual void Draw(FieldFrame& frame) = 0;

 private:
  friend class Roster<Drawable>;
  bool isOnRoster = false;
};

}  // namespace engine
