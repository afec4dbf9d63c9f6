#pragma once

#include "game/shell/widgets/PagedView.h"

namespace game {

/// The lobby's five swiped pages.
class LevelScrollView final : public PagedView {
 public:
  void OnFirstRun() override;

 private:
  void OnPageChanged(int page, bool init) override;
};

}  // namespace game
