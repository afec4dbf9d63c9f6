#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

class EventPermeate;
class GuidMask;
class HeroScrollView;
class HeroSkillItem;

/// One hero on the picker's carousel.
class SelcetHeroItem final : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitHero(CharacterProfession profession, int position);
  void UpHero(CharacterProfession nowSelectHero);
  void OnClickTheBattle();
  void OnClickHeroBg();

  CharacterProfession hero = CharacterProfession::DW;
  int index = 0;

 private:
  Ref<Image> heroIcon, downImg, selectImage;
  /// The marks of a hero ready to summon, of one ready to awaken and of the battle hero.
  Ref<Node> red, upstageRed, select;
  Ref<Node> battleBtn;
};

/// Picks or summons the battle hero among five, one to a page.
class HeroWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;

  /// Takes the battle hero's figures.
  void Init(double attack, double life);
  void SelectHero(int page);
  using UIWindowBase::Refresh;
  void Refresh(CharacterProfession hero);

  void ChooseBtnClick();
  void SummonBtnClick();
  void OnClickGuidTip();
  void OnCloseHeroWindow();

  static Sprite GetHeroIcon(CharacterProfession hero);
  /// The picture of a hero who is yet to be unlocked.
  static Sprite GetHeroUnlockIcon(CharacterProfession hero);
  static float GetAttack(CharacterProfession hero);
  static float GetLife(CharacterProfession hero);

  static inline Ref<HeroWindow> Instance;
  /// No hero until a page has been selected.
  CharacterProfession nowSelcetHero{};

 private:
  void SetHeroName(CharacterProfession hero);
  void RefreshChoice();
  /// Also redraws the hero page.
  void RefreshCells();
  void UpHeros();
  void SkillUpdate();

  List<Ref<SelcetHeroItem>> selectHeroList;
  Ref<Text> nameTxt, attackTxt, lifeTxt, debrisTxt, debrisName;
  Ref<Image> heroIcon, debrisIcon;
  Ref<Node> chooseBtn, chooseTxt, debris, summonBtn, SelectHeroParent, heroSkillInfo;
  Ref<HeroScrollView> scorellView;
  Prefab selectHeroItem;
  List<Ref<HeroSkillItem>> heroSkillItem;
  Ref<Node> mask, guideMask, guidMak2;
  Ref<GuidMask> closeBntMak;
  Ref<EventPermeate> eventPermeate;
};

}  // namespace game
