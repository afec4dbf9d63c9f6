/*
 * Declares the row that is made from a prefab for each follower, on the lobby page and in the
 * follower window alike. InitSoldierBox ties the row to its follower and must come first; after
 * that InitBox is enough to redraw it when the level changes.
 */
#pragma once

#include "game/battle/CharacterProfession.h"

namespace game {

class GuidMask;

/// One follower's row: its level, power and skill, and the ways to raise them.
class UpSoldierBox final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnFrame() override;

  void InitSoldierBox(CharacterProfession follower);
  void InitBox();
  // Reads the mark as the last tick left it, so it can trail the coins by about a second. A locked
  // row gives false.
  bool GetRedTip() const { return !lockBtn->IsActive() && upLevelRed->IsActive(); }
  int GetUpStageLevel(int stage) const;

  void OnClickUpLevelByCoin();
  void OnClickUpLevelByGem();
  void OnClickDiamondBreak();
  void OnClickUpLevelAD();
  void OcClickUpStage();

  Ref<Node> upCoinBtn;
  Ref<GuidMask> guidMask;

 private:
  void SetIcon();
  void SelectTitle();
  void ShowLocked();
  void ShowPrices();
  void ShowPower();
  void ShowSkill();
  void ShowFullLevel();
  void ShowBreak(bool isRunning);
  void Tick();
  void PlayLevelUp();
  void RaiseLevel(const std::string& currency);
  void RandomPlayVideo() const;

  Ref<Text> titleText, levelText, fcText, skillText;
  Ref<Text> breakBtnText, videoBtnText, upCoinText, upGemText, lockBtnText, upStageBtnTex, tipBtnText;
  Ref<Node> breakBtn, upLevelBtn, lockBtn, upStageBtn, tipBtn, upStageFx, upLevelRed;
  Ref<Image> bgImg, stageImg;
  List<Sprite> bgSprite, stageSprite;
  Prefab upLevelFx;

  CharacterProfession profession = CharacterProfession::ZuiHan;
  int SoldierLevel = 1;
  // Set just at levels that have a break; elsewhere it keeps an older value.
  int breakNum = 0;
  bool isBreakTime = false;
  float refreshTime = 0;
  // The prices from the last draw, and the amounts the buttons charge.
  double upCoinNum = 0;
  int upGemNum = 0;
};

/// Counts one step of a follower for the daily and newbie tasks.
void CountFollowerStep(CharacterProfession follower);

}  // namespace game
