#pragma once

#include "game/player/Reasons.h"

namespace game {

struct TokenFlight;

/// Pays out in the lobby: tokens fly to their counter, and each credits its share as it lands.
class LevelSceneFX final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  /// Credits every share that has not landed.
  void OnDisabled() override;

  void AddGold(double gold, OutputWay way);
  void AddDiamond(int gold, OutputWay way);
  /// Season-pass points, a token for each.
  void AddZhl(int score);
  /// Only a picture: the result window has granted the war soul.
  void AddZhanHun();
  /// Credits what is on its way; the tokens fly on as a picture.
  void CreditUnlanded();
  static void PlayScale(AnyNode trs);

  static inline Ref<LevelSceneFX> Instance;

 private:
  /// Credits a share; only the one that settles a payout has the record written.
  using Credit = void (*)(int share, bool settles);

  struct Payout {
    Credit credit;
    int unlanded;
  };

  TokenFlight FlightTo(const Ref<Node>& target, const std::string& token) const;
  void Pay(TokenFlight flight, int amount, int tokens, Credit credit);
  void PayMoney(const TokenFlight& flight, int amount, Credit credit, OutputWay way, const std::string& coinType);

  Ref<Node> fxParent, goldStarParent, goldTrs, diamondTrs, zhlTrs, zhTrs1, zhTrs2;
  List<std::shared_ptr<Payout>> payouts;
};

}  // namespace game
