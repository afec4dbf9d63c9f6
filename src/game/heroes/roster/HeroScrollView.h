#pragma once

#include "game/shell/widgets/PagedView.h"

namespace game {

/// A paged view in which one long drag may turn several pages.
class HeroScrollView final : public PagedView {
 public:
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnPageChanged(int /*page*/, bool /*init*/) override { scrollMoveSpeed = 0; }
};

}  // namespace game
