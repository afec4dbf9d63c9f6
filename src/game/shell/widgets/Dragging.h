#pragma once

#include "engine/ui/ScrollView.h"
#include "game/Game.h"

namespace game {

class HeroWindow;

/// Snaps the scroll view on its node to the nearest page, and shows that page's hero in the hero picker.
class PageView final : public Component, public DragListener {
 public:
  void Bind(Binder& bind) override;
  void OnFirstRun() override { rect = GetNode().Get<ScrollView>(); }
  void OnFrame() override;
  void OnBeginDrag(const PointerEvent&) override { isDrag = true; }
  void OnEndDrag(const PointerEvent&) override;
  /// The number is taken as a position: 0 is the left end and 1 the right.
  void SetPage(int number) { targethorizontal = static_cast<float>(number); }

  /// The normalised position of each page.
  List<float> page{0, 1};
  float smooting = 4;
  /// By default the picker that the view is in.
  Ref<HeroWindow> hw;

 private:
  Ref<ScrollView> rect;
  float targethorizontal = 0;
  bool isDrag = false;
};

/// On a vertical scroll view inside a paged one: a drag that is more across than along turns the pages.
class ScrollViewLayers final : public Component {
 public:
  void OnCreated() override { GetNode().Get<ScrollView>()->passCrossDrags = true; }
};

/// Hands the drags on its node to whoever has set a handler.
class DragAcceptor final : public Component, public DragListener {
 public:
  void OnBeginDrag(const PointerEvent& event) override { m_OnBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override { m_OnDrag(event); }
  void OnEndDrag(const PointerEvent& event) override { m_OnEndDrag(event); }

  Event<const PointerEvent&> m_OnBeginDrag, m_OnDrag, m_OnEndDrag;
};

}  // namespace game
