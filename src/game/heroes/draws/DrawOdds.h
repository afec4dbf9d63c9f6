#pragma once

#include "game/player/records/RecordManager.h"
#include "game/player/rewards/ChestTyep.h"

namespace game {

/// One card: `count` fragments of the hero, or copies of the equipment, with that `id`.
struct DrawnCard {
  int id = 0;
  int count = 0;
  int quality = 0;
};

/// The odds of a draw. They follow the player's level, some lifetime draws are scripted, and the first card after a
/// purchase has better ones.
class DrawOdds {
 public:
  static constexpr int kTen = 10;

  virtual ~DrawOdds() = default;

  /// Catches up with the player's level and purchases.
  void Prepare();
  /// Draws one card and counts it.
  DrawnCard Draw(ChestTyep kind) const;
  /// Uses up the odds of a purchase.
  void ResetProbability();
  /// In the order in which they are laid out; one at least is of the best quality.
  List<DrawnCard> DrawTen(ChestTyep kind);
  /// Each quality's share, in whole percent, of the cards that this kind draws by weight at that player level.
  std::map<int, int> QualityShares(ChestTyep kind, int level) const;

 protected:
  /// The kinds of draw that share a lifetime count.
  struct Family {
    const char* counter;
    const char* scriptPrefix;
    List<int> qualities;
  };

  DrawOdds(Saved<bool> paidFlag, const char* scriptColumnName)
      : paid(std::move(paidFlag)), scriptColumn(scriptColumnName) {}

  virtual Family FamilyOf(ChestTyep kind) const = 0;
  virtual List<std::string> RowKeys() const = 0;
  virtual DrawnCard CardOf(const std::string& row) const = 0;
  virtual int WeightOf(const std::string& row, const std::string& column) const = 0;
  virtual List<DrawnCard> Shuffled(List<DrawnCard> cards) const = 0;

 private:
  /// The cards of one quality that can come up.
  struct Pool {
    List<DrawnCard> cards;
    List<int> weights;
  };

  void RefreshProbability();
  DrawnCard DrawByWeight(const List<int>& qualities) const;

  Saved<bool> paid;
  const char* scriptColumn;
  std::array<Pool, 4> pools;
  /// The level that the pools were built for; 0 until they are.
  int userlevel = 0;
};

/// The odds of the hero card bags.
class CardBagOdds final : public DrawOdds {
 public:
  CardBagOdds();

 private:
  Family FamilyOf(ChestTyep kind) const override;
  List<std::string> RowKeys() const override;
  DrawnCard CardOf(const std::string& row) const override;
  int WeightOf(const std::string& row, const std::string& column) const override;
  List<DrawnCard> Shuffled(List<DrawnCard> cards) const override;
};

/// The odds of the equipment chests.
class ChestOdds final : public DrawOdds {
 public:
  ChestOdds();

 private:
  Family FamilyOf(ChestTyep kind) const override;
  List<std::string> RowKeys() const override;
  DrawnCard CardOf(const std::string& row) const override;
  int WeightOf(const std::string& row, const std::string& column) const override;
  List<DrawnCard> Shuffled(List<DrawnCard> cards) const override;
};

}  // namespace game
