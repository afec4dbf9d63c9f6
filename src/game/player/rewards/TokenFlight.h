#pragma once

#include "game/Game.h"

namespace game {

/// Tokens that pop up one after another, sink a little and fly to a counter, each carrying a share of an amount.
/// It credits nothing itself. The defaults are the lobby's.
struct TokenFlight {
  static constexpr int kMostTokens = 10;

  enum class Scatter { None, Cloud, Line };
  /// The last token launched also carries what the division leaves over; it need not be the last to land.
  using Landing = std::function<void(int share, bool isLast)>;

  /// The tokens that are yet to appear are routines of `owner`, and never appear once it is hidden.
  void Launch(Component& owner, int amount, int tokens) const;
  /// A token for each unit, up to ten.
  void Launch(Component& owner, int amount) const { Launch(owner, amount, std::min(amount, kMostTokens)); }
  /// Makes the tokens under that node land at once.
  static void LandAll(AnyNode parent);
  /// The bounce of a counter.
  static void PlayScale(AnyNode counter);

  /// Its root is an image.
  Prefab token;
  Ref<Node> parent;
  /// In the world.
  Vec3 origin{0};
  /// The counter's icon; its parent bounces.
  Ref<Node> target;
  /// Not called once the owner is gone.
  Landing onLanding;
  Scatter scatter = Scatter::Cloud;
  // A token hovers for the first, plus the second for each token of its flight.
  float hoverSeconds = 0.05F;
  float hoverSecondsPerToken = 0.01F;
  /// The way to the counter; by default it goes by the distance.
  std::optional<float> flySeconds;
};

/// What the two coin effects share: a token, a place for its copies and a counter to fly to.
class CoinEffect : public Component {
 public:
  void Bind(Binder& bind) override { BIND_FIELDS(goldIcon, fxParent, goldPrefab); }
  void PlayComplete();

  /// Hears of each token that lands.
  TokenFlight::Landing CallBack;

 protected:
  TokenFlight Flight();

  Ref<Node> goldIcon, fxParent;
  Prefab goldPrefab;
};

/// Flies up to ten tokens from its container; those in the air land at once when it is hidden.
class FlyCoins final : public CoinEffect {
 public:
  void AddCoin(int amount);
  void OnDisabled() override { PlayComplete(); }
};

/// Flies tokens from a point that its caller chooses, more slowly.
class CoinsAnimation final : public CoinEffect {
 public:
  void AddCoin(int amount, int tokens);

  /// In the world.
  Vec3 beginPos{0};
};

}  // namespace game
