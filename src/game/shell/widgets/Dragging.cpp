/*
 * Eases a scroll view towards a target position, which SetPage or the end of a drag sets. Easing
 * pauses during a drag.
 */
#include "game/shell/widgets/Dragging.h"

#include "game/battle/CharacterProfession.h"
#include "game/heroes/roster/HeroWindow.h"

namespace game {
namespace {

constexpr int kPickerHeroes = 5;

}  // namespace

REGISTER_COMPONENT(PageView);
REGISTER_COMPONENT(ScrollViewLayers);
REGISTER_COMPONENT(DragAcceptor);

void PageView::Bind(Binder& bind) { BIND_PROPERTIES(page, smooting); }

void PageView::OnFrame() {
  if (isDrag) return;
  // Covers a share of the remaining way: at a speed of 4 and a frame of 0.02 seconds, 8 percent.
  rect->SetHorizontalPosition(Lerp(rect->NormalizedPosition().x, targethorizontal, Time::Delta() * smooting));
}

void PageView::OnEndDrag(const PointerEvent&) {
  isDrag = false;
  const float position = rect->NormalizedPosition().x;
  // With pages at 0 and 1, a release at 0.6 picks index 1. `page` must not be empty, as the result
  // is used as an index.
  const auto nearest = std::ranges::min_element(page, {}, [position](float at) { return std::abs(at - position); });
  const int index = static_cast<int>(nearest - page.begin());
  targethorizontal = page[index];
  if (!hw) hw = GetNode().GetInParent<HeroWindow>();
  if (hw && index < kPickerHeroes) hw->Refresh(ProfessionOf(kFirstHero + index));
}

}  // namespace game
