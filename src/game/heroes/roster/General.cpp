/*
 * Draws the lobby's hero page and decides which growth step it offers. InitHero is the full
 * redraw: ReadHero copies the saved level, stage and quality into fields, the parts are drawn from
 * those, and the offer methods switch on the buttons that fit. The needs they find, such as upCoin
 * and upStarNum, stay in fields for the click handlers and the red dots. After a change to the
 * saved hero, InitHero therefore has to run before those fields are used again.
 */
#include "game/heroes/roster/General.h"

#include "engine/audio/Audio.h"
#include "game/battle/GameData.h"
#include "game/heroes/equipment/EquipBtn.h"
#include "game/heroes/followers/SoldierMgr.h"
#include "game/heroes/roster/HeroCard.h"
#include "game/heroes/roster/HeroSlots.h"
#include "game/heroes/roster/Roster.h"
#include "game/heroes/roster/StarRow.h"
#include "game/heroes/roster/ViceGeneralWindow.h"
#include "game/heroes/skills/HeroSkillInfo.h"
#include "game/heroes/skills/HeroSkillItem.h"
#include "game/heroes/skills/HeroSkills.h"
#include "game/lobby/Ladder.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/shell/CountDownTimerManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/LanguageManager.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

constexpr int kLastLevelWithoutStars = 300;
constexpr int kLoginDaysWithoutGodHero = 4;
constexpr float kLeastAnnouncedChange = 0.1F;
/// The awakening stage that opens each vice slot.
const List<int> kViceStages{1, 3, 5};

int IntOrZero(const std::string& cell) { return cell.empty() ? 0 : ParseInt(cell); }

/// The owned heroes, then those ready to summon, then the rest.
List<CharacterProfession> ListedHeroes() {
  auto heroes = Roster::Heroes();
  if (UserData::GetTotalLoginDay() <= kLoginDaysWithoutGodHero) heroes.Remove(CharacterProfession::GGuanYu);
  Roster::SortByQuality(heroes);
  // The later partition weighs more, so owned heroes end up ahead of those ready to summon. Both
  // are stable, which keeps the quality order inside each group.
  std::ranges::stable_partition(heroes, Roster::CanSummon);
  std::ranges::stable_partition(heroes, Roster::IsUnlocked);
  return heroes;
}

/// Coins count only for the battle hero, and breaks never do.
bool CanAffordNextLevel(CharacterProfession hero) {
  const int level = UserData::GetSoldierLevel(hero);
  if (!Roster::IsUnlocked(hero) || level >= UserData::maxHeroLevel) return false;
  // The row of a level holds the price of reaching it, so a hero at level 19 is priced by row 20.
  // The check above keeps this from asking for a row past the maximum.
  const auto step = DataHeroUpgrade::Row(level + 1);
  const std::string& debrisCell = step[HeroUpgradeType::DebrisNum];
  const int debris = debrisCell.empty() ? 0 : NumberHelper::ToInteger(debrisCell);
  const int coins = step.Int(HeroUpgradeType::CoinNum);
  return (debris >= 1 && UserData::GetHeroDebris(hero) >= debris) ||
         (coins >= 1 && UserData::GetCoin() >= coins && Roster::IsBattleHero(hero));
}

bool CanGrow(CharacterProfession hero) {
  return Roster::CanAwaken(hero) || CanAffordNextLevel(hero) || Roster::CanSummon(hero);
}

// The sign picks the text and the size follows it: from 120 to 95 the change is -25, so the tip
// speaks of a decrease and gives the figure for 25. A change under 0.1 stays silent.
void ShowFightingUporDown(float change) {
  if (std::abs(change) < kLeastAnnouncedChange) return;
  const auto key = change > 0 ? LanguageKey::LS_TipsPowerIncreased : LanguageKey::LS_TipsPowerDecreased;
  UIManager::OpenTip(LanguageManager::GetTxt(key) + NumberHelper::ToStringScientific(std::abs(change)));
}

}  // namespace

REGISTER_COMPONENT(General);
REGISTER_COMPONENT(GeneralItem);

void General::Bind(Binder& bind) {
  BIND_FIELDS(scrollContent, generalItem, nameTxt, heroLevelText, heroFightingCapacityText, stageText, heroIcon, stars);
  BIND_FIELDS(heroSkillItem, godHeroSkill, heroSkillInfo, EquipBtns, heroFX, heroJinjieFx, heroShenJiFx);
  BIND_FIELDS(upLevelBtn, upLevelText, upLevelRed, UpStarBtn, UpStarDiamondText, UpStarImg, UpStarRed, maxBtn);
  BIND_FIELDS(upTimeBreak, countdownTimeText, upGemBreak, upBreakNum, upFreeBtn);
  BIND_FIELDS(SummonBtn, SummonDebrisTxt, SummonImg, SummonBtnRed);
  BIND_FIELDS(heroStageBtn, heroStageImg, heroStageText, heroStageDesc, upStageRed);
  BIND_FIELDS(heroCards, plusPanel, unlockText, lockObj, lockText, generalRed);
  BIND_HANDLERS(OnClickUpHero, OnClickUpstar, OnClickGemBreak, OnClickUpFreeBtn, OnClickUnlockBtn, OnClickSummon,
                OnClickUpStage, OnClickSelectViceGeneral, OnClickEquip, OnClickTitleBtn);
  BIND_OPTIONAL_HANDLERS(OnClickSelectHero);
}

void General::OnFirstRun() {
  lockText->SetText(Ladder::LockText(Ladder::UnlockLevel(MenuKey::Hero)));
  heroSkillInfo->SetActive(false);
  nowSelcetHero = UserData::GetSelectHero();
  RefreshLockObj();
  InitHero();
  // Set last, so that the first InitHero does not draw the skills a second time through
  // RefreshUpLevelRed, and OnFrame waits for a drawn page.
  initEnd = true;
}

// Runs the clock of the break on show. When the time is up it swaps the wait for the free button,
// and with upTimeBreak hidden the first check ends later frames early until another wait is shown.
void General::OnFrame() {
  if (!GameData::Instance().initGameTime || !initEnd || !upTimeBreak->IsActive()) return;
  const auto cooldown = CountDownTimerManager::Instance().GetCountDownTimer(CooldownName());
  if (!cooldown) return;
  countdownTimeText->SetText(cooldown->GetCurrentTimeHMS());
  if (!cooldown->IsTimeUp()) return;
  upTimeBreak->SetActive(false);
  upFreeBtn->SetActive(true);
}

void General::RefreshLockObj() {
  const bool isOpen = saved::HeroPageUnlocked().Get();
  lockObj->SetActive(!isOpen);
  if (!isOpen) generalRed->SetActive(false);
}

void General::RefreshHeroList() {
  const auto heroes = ListedHeroes();
  FillCells<GeneralItem>(scrollContent, generalItem, heroes.Count(), [&](GeneralItem& cell, int index) {
    cell.InitItem(heroes[index], nowSelcetHero);
    // The battle hero's cell goes to the front, whatever its place in the sorted list.
    if (Roster::IsBattleHero(heroes[index])) cell.GetNode().SetAsFirstSibling();
  });
}

void General::SelectHero(CharacterProfession profession) {
  nowSelcetHero = profession;
  // The gap between two heroes' powers is no gain or loss, so 0 keeps RefreshFightingText from
  // announcing it.
  oldFc = 0;
  InitHero();
  Audio::Play("menu");
}

void General::GotoBattleHeroView() {
  // Compared before the field changes: going back to the hero already on show keeps the old power,
  // so a real change is still announced.
  if (!Roster::IsBattleHero(nowSelcetHero)) oldFc = 0;
  nowSelcetHero = UserData::GetSelectHero();
  InitHero();
}

void General::InitHero() {
  RefreshHeroList();
  // The parts drawn below take level, stage and quality from the fields that this loads.
  ReadHero();
  heroLevelText->SetText(Str(level));
  heroIcon->SetSprite(Roster::PictureOf(nowSelcetHero));
  HideOffers();
  InitSkills();
  // The counts drawn here may still use the needs of the hero shown before; the offers further
  // down write them again for the buttons they show.
  InitEquip();
  InitName();
  for (const auto& icon : {heroStageImg, SummonImg, UpStarImg})
    icon->SetSprite(GameEntry::GetDebrisIcon(nowSelcetHero));
  InitViceGeneral();

  const bool isUnlocked = Roster::IsUnlocked(nowSelcetHero);
  for (int index = 0; index < heroFX.Count(); ++index) heroFX[index]->SetActive(isUnlocked && index == quality);
  for (const auto& slot : EquipBtns) slot->SetActive(isUnlocked);
  SummonBtn->SetActive(!isUnlocked);
  if (isUnlocked) {
    OfferAwakening();
    OfferNextStep();
  }
  stars->ShowStage(quality, heroStage);
}

int General::Fragments() const { return UserData::GetHeroDebris(nowSelcetHero); }

void General::ReadHero() {
  level = UserData::GetSoldierLevel(nowSelcetHero);
  // A saved level above the maximum is lowered in the save as well, so that other readers get the
  // same level as this page.
  if (level > UserData::maxHeroLevel) {
    level = UserData::maxHeroLevel;
    UserData::SetSoldierLevel(nowSelcetHero, level);
  }
  // Star-ups are kept only above level 300. The step from 300 to 301 keeps its star, because
  // OnClickUpstar raises the level before the page is read again.
  if (level <= kLastLevelWithoutStars) Roster::Stars(nowSelcetHero).Set(0);
  heroStage = saved::HeroStage(nowSelcetHero).Get();
  quality = Roster::QualityOf(nowSelcetHero);
}

// The offer methods switch their buttons on but not off, so without this a button of the previous
// step or hero would stay on show.
void General::HideOffers() {
  for (const auto& part :
       {heroJinjieFx, upLevelBtn, heroStageBtn, upTimeBreak, upGemBreak, upFreeBtn, UpStarBtn, maxBtn}) {
    part->SetActive(false);
  }
}

void General::InitSkills() {
  godHeroSkill->SetActive(false);
  const auto skills = HeroSkills::Of(nowSelcetHero);
  for (int index = 0; index < skills.Count(); ++index) {
    // Skills beyond the ordinary cells go to godHeroSkill, which is hidden otherwise: with three
    // cells, a fourth skill at index 3 lands there.
    const auto cell = heroSkillItem.HasIndex(index) ? heroSkillItem[index] : godHeroSkill;
    cell->SetActive(true);
    cell->InitHeroSkill(skills[index].Int(HeroSkillType::SkillID), nowSelcetHero);
  }
}

void General::InitEquip() {
  ShowWornEquipment(EquipBtns, nowSelcetHero);
  RefreshDebrisNum();
}

void General::RefreshEquip() {
  InitEquip();
  RefreshFightingText();
}

void General::InitName() {
  nameTxt->SetText(SoldierMgr::GetName(nowSelcetHero));
  const int starUps = Roster::Stars(nowSelcetHero).Get();
  // Two star-ups put "+2" behind the stage name; with none the name stands alone.
  stageText->SetText(GameEntry::GetNameStage(quality) + (starUps >= 1 ? Str("+", starUps) : ""));
  GameEntry::SetItemNameColor(stageText, quality);
}

void General::OfferAwakening() {
  const auto next = Roster::NextAwakening(nowSelcetHero);
  if (!next) return;
  heroStageBtn->SetActive(true);
  stageNeedNum = next->Int(HeroStageType::Debris);
  heroStageText->SetText(Str(Fragments(), "/", stageNeedNum));
  // Below the required level the text names that level in place of the "#". The button shows
  // either way, and OnClickUpStage does the refusing.
  heroStageDesc->SetText(
      level < next->Int(HeroStageType::UnlockLevel)
          ? Replace(LanguageManager::GetTxt(LanguageKey::LS_Awakened), "#", (*next)[HeroStageType::UnlockLevel])
          : LanguageManager::GetTxt(LanguageKey::General_Awaked));
}

// Picks one offer from the row of the next level, in a fixed order: fragments, then a timed break,
// then coins. A row that asks for 20 fragments and also has a coin price is thus offered for
// fragments alone. An empty fragment or time cell counts as 0 and passes the choice on. At the
// maximum level no row is read.
void General::OfferNextStep() {
  if (level >= UserData::maxHeroLevel) return maxBtn->SetActive(true);
  const auto step = DataHeroUpgrade::Row(level + 1);
  if (const int debris = IntOrZero(step[HeroUpgradeType::DebrisNum]); debris >= 1) {
    upStarNum = debris;
    UpStarBtn->SetActive(true);
    UpStarDiamondText->SetText(Str(Fragments(), "/", upStarNum));
    UpStarRed->SetActive(Fragments() >= upStarNum);
  } else if (const int seconds = IntOrZero(step[HeroUpgradeType::CDTime]); seconds >= 1) {
    upBreakNum->SetText(step[HeroUpgradeType::GemNum]);
    OfferBreak(seconds);
  } else {
    upCoin = step.Double(HeroUpgradeType::CoinNum);
    upLevelText->SetText(NumberHelper::DoubleToStringScientific(upCoin));
    upLevelBtn->SetActive(true);
    RefreshUpLevelRed();
  }
}

// The wait starts when the page first shows the break.
void General::OfferBreak(int seconds) {
  auto& cooldowns = CountDownTimerManager::Instance();
  // Added only if there is none under this hero's name, so a redraw, or a look at another hero in
  // between, does not start the wait again.
  if (!cooldowns.GetCountDownTimer(CooldownName())) cooldowns.AddCountDownTimer(CooldownName(), seconds);
  const auto cooldown = cooldowns.GetCountDownTimer(CooldownName());
  if (!cooldown || cooldown->IsTimeUp()) return upFreeBtn->SetActive(true);
  countdownTimeText->SetText(cooldown->GetCurrentTimeHMS());
  upTimeBreak->SetActive(true);
  upGemBreak->SetActive(true);
}

void General::RefreshDebrisNum() {
  const int fragments = Fragments();
  const int needed = LevelSceneManager::Instance().GetNeedDebris(nowSelcetHero);
  SummonDebrisTxt->SetText(Str(fragments, "/", needed));
  SummonBtnRed->SetActive(fragments >= needed);
  UpStarDiamondText->SetText(Str(fragments, "/", upStarNum));
  UpStarRed->SetActive(fragments >= upStarNum);
  heroStageText->SetText(Str(fragments, "/", stageNeedNum));
  upStageRed->SetActive(Roster::CanAwaken(nowSelcetHero));
  RefreshUpLevelRed();
}

// Every dot that weighs coins follows them: the step's, the skills' and the tab's, which counts the battle hero's step.
void General::RefreshUpLevelRed() {
  upLevelRed->SetActive(UserData::GetCoin() >= upCoin && Roster::IsBattleHero(nowSelcetHero));
  if (initEnd) InitSkills();
  // The tab's dot does not depend on the hero on show; another one who can grow lights it too.
  generalRed->SetActive(LevelSceneManager::FunctionIsUnLock(MenuKey::Hero) &&
                        std::ranges::any_of(Roster::Heroes(), CanGrow));
}

// A slot needs a summoned hero and its own stage: at stage 3, slots 0 and 1 are open, while slot 2
// waits for stage 5.
bool General::IsViceSlotOpen(int slot) const {
  return Roster::IsUnlocked(nowSelcetHero) && heroStage >= kViceStages[slot];
}

void General::InitViceGeneral() {
  for (int slot = 0; slot < Roster::kViceSlots; ++slot) {
    plusPanel[slot]->SetActive(IsViceSlotOpen(slot));
    unlockText[slot]->SetText(IsViceSlotOpen(slot) ? "" : Str(kViceStages[slot], "星\n解锁"));
    ShowVice(*heroCards[slot], nowSelcetHero, slot);
  }
  // InitHero shows the power through this call alone, so the page would keep an old figure without
  // it.
  RefreshFightingText();
}

void General::OnClickSelectViceGeneral(int index) {
  if (!Roster::IsUnlocked(nowSelcetHero)) return;
  if (!IsViceSlotOpen(index)) return UIManager::OpenTip(Str(kViceStages[index], "星解锁"));
  UIManager::OpenOrGet<ViceGeneralWindow>()->InitWidow(nowSelcetHero, index);
}

// Works out the power anew and announces the change since the last figure. An oldFc of 0 means
// there is nothing to compare with, as on the first draw or after a switch of hero.
void General::RefreshFightingText() {
  const float power = Roster::RefreshPower(nowSelcetHero);
  heroFightingCapacityText->SetText(NumberHelper::ToStringScientific(power));
  if (oldFc != 0) ShowFightingUporDown(power - oldFc);
  oldFc = power;
}

void GeneralItem::Bind(Binder& bind) {
  BIND_FIELDS(heroCard, redObj, lockObj, upstageRed, select, battleBtn);
  BIND_HANDLERS(OnClickItem, OnClickTheBattle);
}

void GeneralItem::InitItem(CharacterProfession profession, CharacterProfession nowSelcetHero) {
  m_profession = profession;
  const bool isUnlocked = Roster::IsUnlocked(profession), isViewed = profession == nowSelcetHero;
  heroCard->InitHero(profession);
  // Has to follow InitHero, because SetGrey puts its own frame and name colour over what the card
  // shows.
  isUnlocked ? heroCard->SetNormal() : heroCard->SetGrey();
  select->SetActive(isViewed);
  lockObj->SetActive(Roster::CanSummon(profession));
  redObj->SetActive(isUnlocked && Roster::IsBattleHero(profession));
  // Offered just for an owned hero who is on show and is not the battle hero yet.
  battleBtn->SetActive(isUnlocked && isViewed && !Roster::IsBattleHero(profession));
  upstageRed->SetActive(Roster::CanAwaken(profession));
}

void GeneralItem::OnClickItem() {
  // SelectHero fills the list again, so this cell may stand for another hero by the time it
  // returns.
  if (General::Instance) General::Instance->SelectHero(m_profession);
}

void GeneralItem::OnClickTheBattle() { Roster::SendToBattle(m_profession); }

}  // namespace game
