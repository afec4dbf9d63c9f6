#pragma once

#include "game/shop/pass/PassWindow.h"

namespace game {

/// The reward track of the arena season.
class ArenaRewardWindow final : public PassWindow {
  PassSeason MakeSeason() const override;
  void onClickBuyBtn() override;
  void BuyLevel() override;
};

}  // namespace game
