#include "game/shell/widgets/PagedView.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

namespace game {
namespace {

constexpr float SCROLL_SMOOTH_TIME = 0.12F;
constexpr float kSnapDistance = 0.001F;
constexpr float kDragUnit = 0.125F;

}  // namespace

REGISTER_COMPONENT(PagedView);

void PagedView::Bind(Binder& bind) { BIND_PROPERTIES(m_dragNum, centrePages); }

void PagedView::OnCreated() {
  scrollRect = GetNode().Get<ScrollView>();
  scrollRect->inertia = false;
}

void PagedView::OnFrame() {
  if (centrePages && CentrePages() && !scrollNeedMove) Realign();
  if (stopMove || !scrollNeedMove) return;
  const float target = PositionOfPage();
  const float x =
      SmoothDamp(scrollRect->NormalizedPosition().x, target, scrollMoveSpeed, SCROLL_SMOOTH_TIME, Time::Delta());
  scrollNeedMove = std::abs(x - target) >= kSnapDistance;
  scrollRect->SetHorizontalPosition(scrollNeedMove ? x : target);
}

void PagedView::OnBeginDrag(const PointerEvent&) {
  if (!stopMove) scrollNeedMove = false;
}

void PagedView::OnEndDrag(const PointerEvent&) {
  const float moved = scrollRect->NormalizedPosition().x - PositionOfPage();
  const bool turns = std::abs(moved) >= m_pageAreaSize * kDragUnit * static_cast<float>(m_dragNum);
  ChangePage(m_nowPage + (!turns ? 0 : moved >= 0 ? 1 : -1), true);
}

// The scroll view moves with the wheel too, and the page draws it back. The notches that come while a page is on its
// way belong to the same turn, so that a flick of the wheel turns one page.
void PagedView::OnWheel(const PointerEvent& event) {
  const float turn = event.wheel.x != 0 ? event.wheel.x : -event.wheel.y;
  if (scrollRect->IsDragging() || scrollNeedMove || turn == 0) return;
  ChangePage(m_nowPage + (turn > 0 ? 1 : -1), true);
}

void PagedView::InitManager(int allItemNum, int pageNum, bool isShowAnim, bool init) {
  m_pageCount = std::max(allItemNum, 1);
  m_pageAreaSize = m_pageCount > 1 ? 1 / static_cast<float>(m_pageCount - 1) : 0;
  ChangePage(pageNum, isShowAnim, init);
}

void PagedView::ChangePage(int pageNum, bool isShowAnim, bool init) {
  if (stopMove) return;
  m_nowPage = Clamp(pageNum, 0, m_pageCount - 1);
  scrollNeedMove = isShowAnim;
  if (!isShowAnim) Realign();
  if (funChangePage) funChangePage(m_nowPage);
  OnPageChanged(m_nowPage, init);
}

void PagedView::SetStop(bool stop) {
  stopMove = stop;
  scrollRect->SetEnabled(!stop);
}

void PagedView::Realign() {
  if (centrePages) CentrePages();
  scrollMoveSpeed = 0;
  scrollRect->SetHorizontalPosition(PositionOfPage());
}

// With the ends padded so, page i lies in the middle at the normalised position i / (pages - 1), as for a view that is
// one page wide.
bool PagedView::CentrePages() {
  const Ref<Node> content = scrollRect->Content();
  auto* const row = content ? content->Peek<LayoutGroup>() : nullptr;
  if (row == nullptr || content->ChildCount() == 0) return false;
  const float end = std::max((GetNode().Size().x - content->Child(0)->Size().x) / 2, 0.0F);
  if (row->padding.x == end && row->padding.z == end) return false;
  row->padding.x = end;
  row->padding.z = end;
  return true;
}

}  // namespace game
