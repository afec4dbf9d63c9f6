#pragma once

#include "game/battle/CharacterProfession.h"

namespace game {

class EquipBtn;
class HeroCard;
class HeroSkillInfo;
class HeroSkillItem;
class StarRow;

/// The lobby's hero page: it lists the heroes, shows one of them and offers the step that its next level calls for.
class General final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnFirstRun() override;
  void OnFrame() override;

  /// Draws the list and the whole page anew.
  void InitHero();
  void RefreshHeroList();
  void SelectHero(CharacterProfession profession);
  void GotoBattleHeroView();
  CharacterProfession GetCurrentHero() const { return nowSelcetHero; }
  /// The list has no pages to turn.
  void ChangeHeroPage(int /*page*/) {}

  /// The fragment counts and every red dot.
  void RefreshDebrisNum();
  void RefreshUpLevelRed();
  void RefreshEquip();
  void InitViceGeneral();
  void RefreshLockObj();

  void OnClickUpHero();
  void OnClickUpstar();
  void OnClickGemBreak();
  void OnClickUpFreeBtn();
  /// The break for a rewarded video.
  void OnClickUnlockBtn();
  void OnClickSummon();
  void OnClickUpStage();
  void OnClickSelectViceGeneral(int index);
  void OnClickSelectHero();
  void OnClickEquip();
  void OnClickTitleBtn();

  static inline Ref<General> Instance;
  /// The hero on show, who need not be the battle hero.
  CharacterProfession nowSelcetHero = CharacterProfession::DW;
  Ref<HeroSkillInfo> heroSkillInfo;

 private:
  int Fragments() const;
  std::string CooldownName() const { return Str(nowSelcetHero); }
  void ReadHero();
  void HideOffers();
  void InitSkills();
  void InitEquip();
  void InitName();
  void OfferAwakening();
  void OfferNextStep();
  void OfferBreak(int seconds);
  bool IsViceSlotOpen(int slot) const;
  void RefreshFightingText();

  void RaiseLevel();
  void EndBreak();
  void ReportLevelUp() const;

  int level = 1, heroStage = 0, quality = 0;
  double upCoin = 0;
  int upStarNum = 0, stageNeedNum = 0;
  /// The power last shown for this hero; 0 before the first.
  float oldFc = 0;
  bool initEnd = false;

  Ref<Node> scrollContent;
  Prefab generalItem;
  Ref<Text> nameTxt, heroLevelText, heroFightingCapacityText, stageText;
  Ref<Image> heroIcon;
  Ref<StarRow> stars;
  List<Ref<HeroSkillItem>> heroSkillItem;
  Ref<HeroSkillItem> godHeroSkill;
  List<Ref<EquipBtn>> EquipBtns;
  /// One for each quality.
  List<Ref<Node>> heroFX;
  Ref<Node> heroJinjieFx, heroShenJiFx;

  Ref<Node> upLevelBtn, UpStarBtn, upTimeBreak, upGemBreak, upFreeBtn, SummonBtn, maxBtn, heroStageBtn;
  Ref<Text> upLevelText, UpStarDiamondText, countdownTimeText, upBreakNum, SummonDebrisTxt, heroStageText,
      heroStageDesc;
  Ref<Image> UpStarImg, SummonImg, heroStageImg;
  Ref<Node> upLevelRed, UpStarRed, SummonBtnRed, upStageRed, generalRed;

  List<Ref<HeroCard>> heroCards;
  List<Ref<Node>> plusPanel;
  List<Ref<Text>> unlockText;
  Ref<Node> lockObj;
  Ref<Text> lockText;
};

/// One hero in the hero page's list.
class GeneralItem final : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitItem(CharacterProfession profession, CharacterProfession nowSelcetHero);
  void OnClickItem();
  void OnClickTheBattle();

  CharacterProfession m_profession = CharacterProfession::DW;

 private:
  Ref<HeroCard> heroCard;
  /// The marks of the battle hero, of one ready to summon, of one ready to awaken and of the one on show.
  Ref<Node> redObj, lockObj, upstageRed, select;
  Ref<Node> battleBtn;
};

}  // namespace game
