#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Where the player picks the hero of a merge gift, and pays.
class MergeOptionalWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  /// The packs count from 0.
  void InitView(int index);
  void OnClickItem(int index);
  void OnClickBuyBtn();

 private:
  Ref<Node> buyBtn, greyBtn;
  Ref<Text> buyBtnText, greyBtnText, gemText;
  List<Ref<Node>> slots, select;
  List<Ref<Image>> heroIcon;
  List<Ref<Text>> heroName, heroNum;
  List<CharacterProfession> heroList;
  CharacterProfession selectHero{};
  int pack = 0;
};

}  // namespace game
