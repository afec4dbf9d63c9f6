#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// One piece of the player's equipment, to level up, stage up, wear, take off or change.
class EquipInfoWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;

  void InitEuiqpInfo(int id, bool showFX);
  void OnClickUpLevel();
  void OnClickUpStage();
  void OnClickWear();
  void OnClickTakeOff();
  void OnClickChange();

 private:
  void ShowCopies();
  void ShowDescription();
  void ShowBonus();
  void UpStage(int copies);

  int equipID = 0;
  Ref<Text> nameText, levelText, fightingCapacityText, infoText, suitText, suitTitle, progressText;
  /// Its number is the price of a stage-up, in diamonds.
  Ref<Text> upStageText;
  Ref<Image> qualityImage, iconImage, progressImage;
  /// While the copies fall short, and once they suffice.
  List<Sprite> progressSprite;
  Ref<Node> UpLevelBtn, Up, upStageFX, wearState, red;
};

}  // namespace game
