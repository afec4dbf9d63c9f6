#pragma once

#include "game/player/rewards/SettlingWindow.h"
#include "game/shell/windows/UIManager.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class TreasuretChesCard;

/// Plays the opening of a level chest: it drops, opens and deals three cards, each granted as it turns over.
class TreasureChestWindow final : public SettlingWindow {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void OnClose() override;
  /// Grants the cards that have not turned over yet.
  void Settle() override;

  void InitTreasureChest(ChestTyep type, bool isADEnd);
  /// Clears the table and plays again; the replay has been paid for.
  void ChestReplay(ChestTyep type);

  void OnClickBuyChest();
  void OnClickOpenItemBoxChest();
  void OnClickCloseChest();
  /// Hurries the play.
  void OnClickWindow();

  static inline Ref<TreasureChestWindow> Instance;

 private:
  void OnChestEvent(const std::string& name);
  Routine DealCard(int index);
  void EndPlay();
  Routine ShowEnd(bool isBuy);
  void ClearTable();
  bool AwaitsChoice() const { return playEnd && !isShowEnd; }
  List<Ref<Node>> Buttons() const { return {closeBtn, buyBtn, itemBtn}; }

  Ref<Node> root, buyBtn, closeBtn, itemBtn, fx_baoxiang_lizi;
  Ref<Text> itemNumText, btnText, titleText;
  Ref<Image> boxIcon;
  Ref<ClipPlayer> treasureChest;
  List<Ref<TreasuretChesCard>> cards;
  ChestTyep chestType = ChestTyep::Chest1;
  int cardsOwed = 0;
  bool playEnd = false, isShowEnd = false;
};

}  // namespace game
