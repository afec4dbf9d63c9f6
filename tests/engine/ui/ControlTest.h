#pragma once

#include "engine/platform/Input.h"
#include "support/EngineTest.h"

/// A canvas of the design size, worked with a finger. Points are design units from its middle.
class ControlTest : public EngineTest {
 protected:
  using Vec2 = engine::Vec2;

  /// Builds the canvas around `children` and lays it out.
  void Show(const std::string& children) {
    engine::GetDevice().screenSize = engine::Canvas::kDesignSize;
    canvas = Build("<Canvas>" + children + "</Canvas>");
    RunFrames();
  }
  engine::Ref<engine::Node> At(const std::string& name) const { return canvas->FindDeep(name); }
  template <class T>
  engine::Ref<T> The() const {
    return canvas->GetInChildren<T>();
  }
  /// The middle of a node's rectangle.
  Vec2 MiddleOf(const std::string& name) const {
    return Vec2(canvas->ToLocal(At(name)->ToWorld(engine::Vec3(At(name)->LocalRect().Center(), 0))));
  }

  void Press(Vec2 point) { Report(engine::InputQueue::PressPointer, point); }
  void Move(Vec2 point) { Report(engine::InputQueue::MovePointer, point); }
  void Release(Vec2 point) { Report(engine::InputQueue::ReleasePointer, point); }
  void Tap(Vec2 point) { Drag(point, point); }
  void Drag(Vec2 from, Vec2 to) {
    Press(from);
    for (const float share : {0.25F, 0.5F, 0.75F, 1.0F}) Move(engine::Lerp(from, to, share));
    Release(to);
  }

  engine::Ref<engine::Node> canvas;

 private:
  void Report(void (*report)(Vec2), Vec2 point) {
    report(point + engine::Canvas::kDesignSize / 2.0F);
    RunFrames();
  }
};

MATCHER_P2(IsAbout, x, y, engine::Str("is about (", x, ", ", y, ")")) {
  *result_listener << "(" << arg.x << ", " << arg.y << ")";
  return engine::Distance(arg, engine::Vec2(x, y)) < 0.02F;
}
