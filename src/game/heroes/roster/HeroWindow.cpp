/*
 * Runs the picker for the heroes of kHeroList. Init fills the carousel cells and places the scroll
 * view; after that a page turn calls SelectHero, which stores the hero and hands it to Refresh,
 * and Refresh redraws the picture, the figures, the choice buttons and the cells. Page number,
 * cell index and picture key are all positions in kHeroList, so its order ties them together.
 * Ownership and the battle hero are read back from the save at each redraw, so a change must be
 * stored before Refresh is called.
 */
#include "game/heroes/roster/HeroWindow.h"

#include "engine/ui/LayoutGroup.h"
#include "game/heroes/followers/SoldierMgr.h"
#include "game/heroes/roster/General.h"
#include "game/heroes/roster/HeroScrollView.h"
#include "game/heroes/roster/Roster.h"
#include "game/heroes/roster/UnLockHeroWindow.h"
#include "game/heroes/skills/HeroSkillItem.h"
#include "game/lobby/guide/GuidMask.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/shell/GameEntry.h"

namespace game {
namespace {

using enum CharacterProfession;

const List<CharacterProfession> kHeroList{DW, LB, DC, ZhaoYun, ZhouYu};
// Parallel to kHeroList: PageOf gives the index into both, so a hero added to one needs an entry
// at the same place in the other.
const List<std::string> kPictureKeys{"dw", "lb", "dc", "zy", "zhouyu"};
constexpr int kGuidePage = 1;
constexpr int kSummonFragments = 1;

constexpr float kFirstBattleScale = 0.7F, kFirstScale = 0.55F, kCurrentScale = 0.6F, kOtherScale = 0.5F;
constexpr float kScaleSeconds = 0.3F;
const Color kBattleTint{1, 1, 0.4F, 1}, kNoTint{1, 1, 1, 1};

/// Any other hero counts as the first.
int PageOf(CharacterProfession hero) { return std::max(kHeroList.IndexOf(hero), 0); }

// ZhaoYun is at index 3, so variant 2 gives "UI/HeroWindow/hero_img_zy_2". A hero outside the list
// gets the "dw" picture.
Sprite Picture(CharacterProfession hero, int variant) {
  return Str("UI/HeroWindow/hero_img_", kPictureKeys[PageOf(hero)], "_", variant);
}

}  // namespace

REGISTER_COMPONENT(SelcetHeroItem);
REGISTER_WINDOW(HeroWindow);

void SelcetHeroItem::Bind(Binder& bind) {
  BIND_FIELDS(heroIcon, downImg, selectImage, red, upstageRed, select, battleBtn);
  BIND_HANDLERS(OnClickTheBattle, OnClickHeroBg);
}

void SelcetHeroItem::InitHero(CharacterProfession profession, int position) {
  hero = profession;
  index = position;
  const bool isInBattle = Roster::IsBattleHero(hero);
  heroIcon->SetSprite(Roster::PictureOf(hero));
  // This is the scale from which the first UpHero tweens: the battle hero starts at 0.7 and the
  // others at 0.55, and they settle at 0.6 or 0.5.
  heroIcon->GetNode().SetLocalScale(isInBattle ? kFirstBattleScale : kFirstScale);
  selectImage->SetActive(isInBattle);
  selectImage->SetColor(isInBattle ? kBattleTint : kNoTint);
}

// Draws two independent states: being the hero on view and being the battle hero. The frame shows
// on the viewed cell and is tinted if that hero also fights; the battle button needs a viewed,
// unlocked hero who is not fighting yet.
void SelcetHeroItem::UpHero(CharacterProfession nowSelectHero) {
  const bool isInBattle = Roster::IsBattleHero(hero), isCurrent = hero == nowSelectHero;
  heroIcon->SetSprite(Roster::PictureOf(hero));
  upstageRed->SetActive(Roster::CanAwaken(hero));
  red->SetActive(Roster::CanSummon(hero));
  tween::Scale(heroIcon, isCurrent ? kCurrentScale : kOtherScale, kScaleSeconds);
  selectImage->SetActive(isCurrent);
  selectImage->SetColor(isCurrent && isInBattle ? kBattleTint : kNoTint);
  battleBtn->SetActive(isCurrent && Roster::IsUnlocked(hero) && !isInBattle);
  downImg->SetColor(isInBattle ? kBattleTint : kNoTint);
  select->SetActive(isInBattle);
}

void SelcetHeroItem::OnClickTheBattle() {
  Roster::SendToBattle(hero);
  // Comes after SendToBattle because Refresh asks Roster who the battle hero is.
  if (const auto picker = GetNode().GetInParent<HeroWindow>()) picker->Refresh(hero);
}

void SelcetHeroItem::OnClickHeroBg() {
  if (General::Instance) General::Instance->ChangeHeroPage(index);
}

void HeroWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(nameTxt, attackTxt, lifeTxt, heroIcon, chooseBtn, chooseTxt, heroSkillItem, heroSkillInfo);
  BIND_FIELDS(debris, summonBtn, debrisTxt, debrisIcon, debrisName, scorellView, selectHeroItem, SelectHeroParent);
  BIND_FIELDS(mask, guideMask, guidMak2, closeBntMak, eventPermeate);
  BIND_HANDLERS(ChooseBtnClick, SummonBtnClick, OnClickGuidTip, OnCloseHeroWindow);
}

void HeroWindow::OnCreated() {
  Instance = this;
  UserData::SetHeroUnlock(DW, 1);
}

void HeroWindow::Init(double attack, double life) {
  closeBntMak->HideMask();
  heroIcon->SetSprite(GetHeroIcon(UserData::GetSelectHero()));
  SetHeroName(UserData::GetSelectHero());
  attackTxt->SetText(NumberHelper::DoubleToStringScientific(attack));
  lifeTxt->SetText(NumberHelper::DoubleToStringScientific(life));
  heroSkillInfo->SetActive(false);
  // The callback below appends, so without this a second Init would keep the cells of the first in
  // the list.
  selectHeroList.clear();
  FillCells<SelcetHeroItem>(SelectHeroParent, selectHeroItem, kHeroList.Count(), [&](SelcetHeroItem& cell, int page) {
    selectHeroList.emplace_back(cell)->InitHero(kHeroList[page], page);
  });
  RebuildLayout(SelectHeroParent);

  const bool isGuided = saved::LobbyGuided().Get();
  for (const auto& part : {mask, guideMask, guidMak2}) part->SetActive(!isGuided);
  if (!isGuided) eventPermeate->target = guidMak2;
  // Only the pages that the player turns select a hero.
  scorellView->funChangePage = nullptr;
  // Until the lobby guide is done the view opens on page 1, which is LB.
  scorellView->InitManager(kHeroList.Count(), isGuided ? ValueOf(nowSelcetHero) - kFirstHero : kGuidePage, false);
  scorellView->funChangePage = Weak([this](int page) { SelectHero(page); });
  UpHeros();
}

// Page 4 selects ZhouYu; a page outside the list, such as 5, falls back to DW.
void HeroWindow::SelectHero(int page) {
  nowSelcetHero = kHeroList.HasIndex(page) ? kHeroList[page] : DW;
  Refresh(nowSelcetHero);
}

// The picture, name and figures follow the argument, but the choice buttons and cells follow
// nowSelcetHero, so callers should pass the selected hero. Before a page is selected there is no
// hero to choose, and the choice buttons are left as they are.
void HeroWindow::Refresh(CharacterProfession hero) {
  heroIcon->SetSprite(Roster::IsUnlocked(hero) ? GetHeroIcon(hero) : GetHeroUnlockIcon(hero));
  SetHeroName(hero);
  attackTxt->SetText(NumberHelper::ToStringScientific(GetAttack(hero)));
  lifeTxt->SetText(NumberHelper::ToStringScientific(GetLife(hero)));
  if (IsHero(nowSelcetHero)) RefreshChoice();
  RefreshCells();
}

// Shows one of three states: a button for an owned hero, a label for the battle hero, or the
// fragment panel for a locked one. A locked hero with no fragments reads "0/1" and has no summon
// button.
void HeroWindow::RefreshChoice() {
  const bool isUnlocked = Roster::IsUnlocked(nowSelcetHero), isChosen = Roster::IsBattleHero(nowSelcetHero);
  chooseBtn->SetActive(isUnlocked && !isChosen);
  chooseTxt->SetActive(isUnlocked && isChosen);
  debris->SetActive(!isUnlocked);
  if (isUnlocked) return;
  const int fragments = UserData::GetHeroDebris(nowSelcetHero);
  Logger::Info(Str("debrisNum:", fragments));
  summonBtn->SetActive(fragments >= kSummonFragments);
  debrisTxt->SetText(Str(fragments, "/", kSummonFragments));
  debrisName->SetText(SoldierMgr::GetName(nowSelcetHero) + "武将碎片");
  debrisIcon->SetSprite(GameEntry::GetDebrisIcon(nowSelcetHero));
}

void HeroWindow::RefreshCells() {
  UpHeros();
  if (General::Instance) General::Instance->InitHero();
}

void HeroWindow::UpHeros() {
  for (const auto& cell : selectHeroList) cell->UpHero(nowSelcetHero);
  SkillUpdate();
}

void HeroWindow::SkillUpdate() {
  // The base follows the page: DW gives 1000, LB 2000 and ZhouYu 5000. With no hero selected
  // PageOf returns 0, so DW's base is used.
  HeroSkillItem::InitThree(heroSkillItem, (PageOf(nowSelcetHero) + 1) * 1000, nowSelcetHero);
}

void HeroWindow::SetHeroName(CharacterProfession hero) { nameTxt->SetText(SoldierMgr::GetName(hero)); }

void HeroWindow::ChooseBtnClick() {
  UserData::SetSelectHero(nowSelcetHero);
  RefreshChoice();
}

void HeroWindow::SummonBtnClick() {
  // The count is read again at the click instead of relying on the button having been hidden.
  if (UserData::GetHeroDebris(nowSelcetHero) < kSummonFragments) return;
  UnLockHeroWindow::Summon(nowSelcetHero, kSummonFragments, ConsumeWay::Default);
  Refresh(nowSelcetHero);
}

void HeroWindow::OnClickGuidTip() {
  guideMask->SetActive(false);
  closeBntMak->ShowMask();
  // Moves the target on from guidMak2, which Init had set, to the control of the close mask just
  // shown.
  eventPermeate->target = closeBntMak->Control();
}

void HeroWindow::OnCloseHeroWindow() {
  SelectHeroParent->DestroyChildren();
  // Must be emptied before RefreshCells, whose UpHeros would otherwise walk over the cells
  // destroyed above. The call still redraws the skills and the hero page.
  selectHeroList.clear();
  RefreshCells();
  OnClickClose();
}

Sprite HeroWindow::GetHeroIcon(CharacterProfession hero) { return Picture(hero, 2); }

Sprite HeroWindow::GetHeroUnlockIcon(CharacterProfession hero) { return Picture(hero, 1); }

float HeroWindow::GetAttack(CharacterProfession hero) {
  return UserData::GetAttackByProfession(hero, UserData::GetSoldierLevel(hero), true);
}

float HeroWindow::GetLife(CharacterProfession hero) {
  return UserData::GetLifeByProfession(hero, UserData::GetSoldierLevel(hero), true);
}

}  // namespace game
