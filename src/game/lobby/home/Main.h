#pragma once

#include "game/Game.h"

namespace engine {
class Grid;
}

namespace game {

/// The home panel: the player's tier, map and title, the ways into a battle, and the doors to the features.
class Main final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnFirstRun() override;

  void InitData();
  /// The arena's button.
  void RefreshMatchBtn();
  void RefreshTitle();
  void RefreshFreeGiftRed();
  /// Points at the match button for three seconds.
  void ShowArrow();
  static void ResortMainBtns();
  Routine LoadCDK(std::string path);
  void SetDebug(bool isShow);

  /// Starts a training game.
  void PlayGame();
  void PlayMatchGame();

  void OnClickName();
  void OnClickBattle();
  void OnClickActivity();
  void OnClickRankSoaring();
  void OnClickPermanentDiamond();
  void OnClickShopGift();
  void OnClickGodHeroBtn();
  void OnClickTitleBtn();
  void OnClickFreeGift();
  void OnClickGrowGiftBtn();
  void OnClickGMBtn();
  void OnClickPCGMBtn();
  // For developers: no control is bound to these.
  void OnClickTestPush();
  void OcClickClear();

  static inline Ref<Main> Instance;

 private:
  void ShowStars();
  void ShowMapStrip();
  void ShowSoldierTip();

  Ref<Text> LevelNum, levelName, mapNameText, mapProgreesText, matchLockText, titleName, soldierTipText;
  Ref<Image> levelImg, mapImg, titleIcon;
  List<Sprite> mapIcons;
  Ref<Grid> gridLayoutGroup;
  Prefab starObj;
  Ref<Node> matchGreyBtn, matchNormalBtn, arrowObj, freeGiftBtn, freeGiftRed, GMBtn, PCGMBtn, soldierTip;
};

}  // namespace game
