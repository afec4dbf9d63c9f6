#pragma once

#include "game/player/rewards/ChestTyep.h"

namespace game {

/// What one card of a level chest gives.
struct ChestPrize {
  /// The values are those of the chest table's `RewardType`.
  enum class Kind { Equipment = 1, Coins, Fragments };
  static constexpr int kCards = 3;

  /// Two pieces of equipment and then coins; while the lobby's guide runs, the same three prizes every time.
  static ChestPrize Draw(ChestTyep chest, int card);
  void Grant() const;

  Kind kind;
  /// Of the equipment or the hero.
  int id = 0;
  double coins = 0;
};

/// A card of a level chest, which starts face down.
class TreasuretChesCard final : public Component {
 public:
  void Bind(Binder& bind) override;
  /// Turns it face up, and grants the prize.
  void InitCard(const ChestPrize& prize);

 private:
  Ref<Image> bgImg, bg, front, heroIconImg;
  Sprite boxImg2;
  Ref<Node> equip, gold, hero;
  Ref<Text> equipname, num, heroname;
};

}  // namespace game
