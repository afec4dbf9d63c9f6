#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/shell/windows/UIWindowBase.h"
#include "game/tables/PlayerTables.h"

namespace game {

/// Tells where a hero's fragments come from, and may sell a card bag and single fragments.
class OriginWindow final : public UIWindowBase {
 public:
  /// The modes of `InitChest`.
  static constexpr int kBagOnly = 1, kBagAndFragment = 2;

  void Bind(Binder& bind) override;
  void InitView(CharacterProfession hero);
  void InitChest(CharacterProfession hero, int mode, int missing);

  void OnClickBuyBtn();
  void OnClickOpenChest();
  void OnClickGotoShop();
  void OnClickGotoShopGrow();

 private:
  void ShowOffer(int offer, Sprite picture, std::string title, const std::string& qualities, std::string price);

  /// The sources of any hero's fragments, and those of `ZhaoYun`'s.
  Ref<Node> item1, item2;
  Ref<Text> needText;
  // One for the card bag and one for the fragment.
  List<Ref<Node>> boxPanel;
  List<Ref<Text>> titleText, infoText, buyText;
  List<Ref<Image>> icon;
  ItemKey itemId{};
  CharacterProfession heroId = CharacterProfession::DW;
  int needNum = 0;
};

}  // namespace game
