#pragma once

#include "game/heroes/draws/DrawOdds.h"
#include "game/heroes/draws/DrawWindow.h"

namespace engine {
class ClipPlayer;
}

namespace game {

/// The face of an equipment card.
class BuyEquipItem final : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitCard(const DrawnCard& card);

 private:
  Ref<Image> equipBg, equipIcon;
  Ref<Text> equipName;
};

/// Plays the draw of an equipment chest. A draw that is cut short is settled all the same.
class BuyEquipWindow final : public DrawWindow {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void OnClose() override { Settle(); }
  void OnAppQuit() override { Settle(); }

  void InitTreasureChest(ChestTyep type);
  void OnClickVideoBtn();

 private:
  void DrawAgain() override { InitTreasureChest(curType); }
  bool IsTen() const { return curType == ChestTyep::BuyEquip2; }
  void InitCard10();
  void DropChest();
  void OnChestEvent(const std::string& name);
  Routine PlayCard1();
  Routine PlayCard10();
  void Reveal(const Ref<Node>& card);
  void GrantSingleCard();
  void Settle();

  Ref<Node> root, tenSheet;
  List<Ref<BuyEquipItem>> equipItems;
  List<Ref<Node>> fanpailizi;
  Ref<ClipPlayer> treasureChest;

  ChestOdds odds;
  /// Empty until the chest has opened.
  std::optional<DrawnCard> singleCard;
  bool owesSingleCard = false;
  bool isSettled = true;
};

}  // namespace game
