/*
 * Ends a drag longer than one page area by jumping to the page worked out from the scroll
 * position, leaving shorter ones to PagedView.
 */
#include "game/heroes/roster/HeroScrollView.h"

#include "engine/ui/ScrollView.h"

namespace game {

REGISTER_COMPONENT(HeroScrollView);

void HeroScrollView::OnEndDrag(const PointerEvent& event) {
  const float position = scrollRect->NormalizedPosition().x;
  if (m_pageAreaSize > 0 && std::abs(position - PositionOfPage()) > m_pageAreaSize) {
    ChangePage(ToInt(position / m_pageAreaSize), true);
  } else {
    PagedView::OnEndDrag(event);
  }
}

}  // namespace game
