#pragma once

#include "game/Game.h"

namespace game {

/// The player's life, coins and diamonds, each with a way to more; for windows of the lobby.
class TopBar final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnFirstRun() override;

  void RefreshTopBar();
  void UpdatePerSecond();
  void OnClickLife();
  void OnClickCoins();
  void OnClickDiamond();
  void SetBtnEnable(bool enable) { enableClick = enable; }

  /// Owners clear it while something must not be interrupted.
  bool enableClick = true;

 private:
  void GoToShop(float scrollPosition) const;

  Ref<Text> lifeNum, lifeTime, diamondNum, gold1Num;
};

}  // namespace game
