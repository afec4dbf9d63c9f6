#pragma once

#include "game/heroes/draws/DrawOdds.h"
#include "game/heroes/draws/DrawWindow.h"
#include "game/player/Reasons.h"

namespace engine {
class ClipPlayer;
}

namespace game {

/// A card of hero fragments, which turns over once.
class BuyHeroCardItem final : public Component {
 public:
  void Bind(Binder& bind) override;

  void InitHero(const DrawnCard& card, int index);
  void SetEnabledBtn(bool isActive);
  void OnClickCardBg();
  /// Flies in.
  void PlayChuxianAni();
  void SetSpeed(float speed);

 private:
  Ref<Image> heroIcon;
  Ref<Text> heroName;
  Ref<ClipPlayer> animator;
  int m_index = 0;
  bool m_isClick = false;
};

/// Plays the draw of a hero card bag. The fragments are granted as the cards are dealt.
class BuyHeroWindow final : public DrawWindow {
 public:
  static inline Ref<BuyHeroWindow> Instance;

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnOpen() override;

  void InitCardBag(ChestTyep chestType, OutputWay outway);
  void OnClickCardBgCallback(int index);
  void OnClickFanpaiBtn() { drawSteps.push_back(StartRoutine(FlipAll())); }
  void OnClickVideoBtn();
  void OnClickDoubleVideoBtn();
  void DoubleVideoCallback();

 private:
  void DrawAgain() override;
  void ClearTable();
  void DealOne();
  void DealTen();
  Ref<BuyHeroCardItem> Deal(const DrawnCard& card, const Ref<Node>& slot, int index);
  Routine FlipAll();
  void RefreshBtn();
  void Later(float seconds, Action step) { drawSteps.push_back(After(seconds, std::move(step))); }

  /// By quality, from 1.
  List<Prefab> cardObj;
  Ref<Node> centreSlot, tenGroup, fanpaiBtn, doubleBtn, guidMask;
  List<Ref<Node>> tenSlots;

  CardBagOdds odds;
  OutputWay m_outway = OutputWay::Default;
  /// After a repeat, a single card turns over at once.
  bool isRapidClick = false;
  List<Ref<BuyHeroCardItem>> heroCardItem;
  std::set<int> clickState;
  DrawnCard lastSingleCard;
  List<RoutineHandle> drawSteps;
};

}  // namespace game
