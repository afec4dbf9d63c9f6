#pragma once

#include "game/Game.h"

namespace engine {
class ScrollView;
}

namespace game {

/// Makes the horizontal scroll view on its node rest on whole pages, and turn one with a drag or the wheel.
class PagedView : public Component, public DragListener, public WheelListener {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnFrame() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  void InitManager(int allItemNum, int pageNum, bool isShowAnim, bool init = false);
  /// The page is held within the count. `init` marks the first placement.
  void ChangePage(int pageNum, bool isShowAnim, bool init = false);
  int GetPageNum() const { return m_nowPage; }
  /// A stopped view neither scrolls nor changes its page.
  void SetStop(bool stop);
  /// Puts the current page back in place, after the view has changed its size.
  void Realign();

  Ref<ScrollView> scrollRect;
  std::function<void(int page)> funChangePage;
  /// Whether the content's row keeps a page's room free at either end, so that a page rests in the middle of a view
  /// of any width. The pages are as wide as the first.
  bool centrePages = false;

 protected:
  /// After the page-change callback.
  virtual void OnPageChanged(int /*page*/, bool /*init*/) {}
  float PositionOfPage() const { return m_pageAreaSize * static_cast<float>(m_nowPage); }

  float m_pageAreaSize = 0, scrollMoveSpeed = 0;

 private:
  /// False when the padding was already right.
  bool CentrePages();

  int m_nowPage = 0, m_pageCount = 1;
  /// The eighths of a page that a drag must cover to turn it.
  int m_dragNum = 1;
  bool scrollNeedMove = false, stopMove = false;
};

}  // namespace game
