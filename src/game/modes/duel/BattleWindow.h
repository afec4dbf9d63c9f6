#pragma once

#include "game/modes/duel/BattleTeam.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The opponents' cards above the player's line-up; its layout is "UI/BattleWindow/Board".
class DuelBoard final : public Component {
 public:
  /// Offers the video for more battles, unless `used` says that today's has been had.
  static void OfferMoreBattles(int used);

  void Bind(Binder& bind) override;
  void ShowOpponents(const List<BattleTeam>& teams);
  void ShowLineUp(const List<int>& slots, float power);
  /// Keeps clear of the top of a tall screen.
  void InitUIScale();
  void OnClickChangeBtn();

 private:
  Ref<Node> challengeObjParent, battleWindowHeroParent;
  Prefab challengeObj, battleWindowHero;
  Ref<Text> fcText;
};

/// The choice of a duel's opponent.
class BattleWindow final : public UIWindowBase {
 public:
  static inline Ref<BattleWindow> Instance;

  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnOpen() override;

  void RefreshMyTeam();
  void OnClickRandomTeam();
  void RandomTeamCallback();
  void OnClickAddBattleNum();
  /// The video changes nothing that this window shows.
  void AddBattleNumCallback() {}

 private:
  Ref<DuelBoard> board;
  Ref<Node> videoBtn, freeBtn;
};

}  // namespace game
