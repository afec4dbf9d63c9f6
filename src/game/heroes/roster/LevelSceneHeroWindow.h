#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

class EquipBtn;
class HeroCard;
class HeroSkillItem;

/// What the collection page's two windows share: one hero's model, name, quality, power and skills.
class HeroShowcase : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnClickObtainBtn();

  CharacterProfession nowSelcetHero = CharacterProfession::DW;

 protected:
  /// `rare` is what the lowest quality is called.
  void ShowHero(CharacterProfession hero, std::string_view rare);
  void DropModel();
  void ShowPower(float power);

  /// Not drawn: the model stands in its place.
  Ref<Image> heroIcon;
  /// Where the model is made: the window's origin.
  Ref<Node> modelParent;
  Ref<Node> heroSkillInfo;

 private:
  void SetHeroName(std::string_view rare);

  Ref<Text> nameTxt, qualityText, fightingText;
  List<Ref<HeroSkillItem>> heroSkillItem;
  Prefab modelView;
  Ref<Node> modeObj;
};

/// A hero of the collection page that can only be looked at.
class LevelSceneUnlockHeroWindow final : public HeroShowcase {
 public:
  void OnOpen() override { Instance = this; }
  void InitHero(CharacterProfession hero);

  static inline Ref<LevelSceneUnlockHeroWindow> Instance;
};

/// An owned hero of the collection page, to level up, equip, give vices and send to battle.
class LevelSceneHeroWindow final : public HeroShowcase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;

  void InitHero(CharacterProfession hero);
  void RefreshEquip();
  void InitViceGeneral();

  void OnClickUpHero();
  void OnClickTheBattle();
  void OnClickSelectViceGeneral(int slot);
  void OnClickEquip();
  void OnClickCloseBtn();

  /// Stays set while the window is hidden.
  static inline Ref<LevelSceneHeroWindow> Instance;

 private:
  void PlayLevelUpEffect();
  void RefreshFightingText();
  Routine PlayFcTextAni(float begin, float end);

  int level = 1;
  double upCoin = 0;
  int upDebris = 0;
  /// The power last shown; 0 before the first.
  float beginFc = 0;

  Ref<Text> levelText, priceText, debrisText, needDebrisText, battleText, curNumText, upNumText;
  Ref<Image> progress, debrisIcon;
  Ref<Node> upLevelRed, equipRed, obtainBtn, vicePanel, upPanel, guideMask;
  List<Ref<Node>> viceGeneral, plusPanel;
  List<Ref<Text>> lockText;
  List<Ref<HeroCard>> HeroPanel;
  List<Ref<EquipBtn>> EquipBtns;
};

}  // namespace game
