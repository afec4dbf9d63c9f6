/*
 * Drives the collection page's two hero windows. InitHero draws the shared showcase; in the owned
 * hero's window it also copies the level and next price into fields, then refreshes vices,
 * equipment and power. The click handlers check against those fields, so InitHero must run again
 * after a level-up. The model outlives a redraw and has to be dropped before another hero is
 * shown. The last shown power is kept in beginFc, which decides whether a new figure is counted up
 * or simply written.
 */
#include "game/heroes/roster/LevelSceneHeroWindow.h"

#include "engine/audio/Audio.h"
#include "engine/render/ModelView.h"
#include "game/battle/units/SoldierData.h"
#include "game/heroes/OriginWindow.h"
#include "game/heroes/equipment/EquipWindow.h"
#include "game/heroes/followers/SoldierMgr.h"
#include "game/heroes/roster/HeroGuideView.h"
#include "game/heroes/roster/HeroSlots.h"
#include "game/heroes/roster/LevelSceneHero.h"
#include "game/heroes/roster/ViceGeneralWindow.h"
#include "game/heroes/skills/HeroSkillItem.h"
#include "game/lobby/LevelScene.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

constexpr int kRare = 1, kEpic = 2, kLegend = 3;
constexpr int kViceSlots = 2;
constexpr int kGuideFragments = 2, kGuideCoins = 2000;
constexpr float kEffectSeconds = 1.2F;
constexpr int kCountSteps = 20;
constexpr float kCountDelay = 0.5F, kGainShownSeconds = 1;

/// The level that opens each vice slot of the hero.
List<int> ViceSlotLevels(CharacterProfession hero) {
  // The index in the list is the slot number. A legend hero has slot 0 open from level 0 and slot
  // 1 from level 8, an epic hero has one slot from level 3, and the rest have none.
  switch (Roster::QualityOf(hero)) {
    case kLegend: return {0, 8};
    case kEpic: return {3};
    default: return {};
  }
}

// The hero whose value is kFirstHero gets 1000, the next one 2000 and so on. The range test relies
// on the enum order from DW to ZhouYu; a hero outside it gets 5000.
int SkillBase(CharacterProfession hero) {
  const bool isListed = hero >= CharacterProfession::DW && hero <= CharacterProfession::ZhouYu;
  return isListed ? (ValueOf(hero) - kFirstHero + 1) * 1000 : 5000;
}

void RebuildPage() {
  if (LevelSceneHero::Instance) LevelSceneHero::Instance->InitHero();
}

}  // namespace

REGISTER_WINDOW(LevelSceneUnlockHeroWindow);
REGISTER_WINDOW(LevelSceneHeroWindow);

void HeroShowcase::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(heroIcon, modelParent, heroSkillInfo, nameTxt, qualityText, fightingText, heroSkillItem, modelView);
  BIND_HANDLERS(OnClickObtainBtn);
}

void HeroShowcase::ShowHero(CharacterProfession hero, std::string_view rare) {
  // Set before SetHeroName, which takes its hero from this field.
  nowSelcetHero = hero;
  SetHeroName(rare);
  heroIcon->SetSprite(GameEntry::GetHeroWindowIcon(hero));
  // An existing model is kept, so the redraw after a level-up does not build it again. It also
  // means that a change of hero needs DropModel first.
  if (!modeObj) {
    modeObj = modelView.Instantiate(modelParent);
    modeObj->Get<ModelView>()->SetModel(SoldierData::GetPath(hero));
  }
  HeroSkillItem::InitThree(heroSkillItem, SkillBase(hero), hero);
}

// Only the lowest quality uses the caller's word; the other two have fixed names. A quality
// outside the three leaves the text as it was.
void HeroShowcase::SetHeroName(std::string_view rare) {
  nameTxt->SetText(SoldierMgr::GetName(nowSelcetHero));
  switch (Roster::QualityOf(nowSelcetHero)) {
    case kRare: return qualityText->SetText(Str("<color=#13bfff>", rare, "</color>"));
    case kEpic: return qualityText->SetText("<color=#ff35fd>史诗</color>");
    case kLegend: return qualityText->SetText("<color=#ffae00>传说</color>");
    default: return;
  }
}

void HeroShowcase::DropModel() {
  if (modeObj) modeObj->Destroy();
  // Emptying the reference is what lets the next ShowHero build a model.
  modeObj = {};
}

void HeroShowcase::ShowPower(float power) { fightingText->SetText(NumberHelper::ToStringScientific(power)); }

void HeroShowcase::OnClickObtainBtn() { UIManager::OpenOrGet<OriginWindow>()->InitView(nowSelcetHero); }

void LevelSceneUnlockHeroWindow::InitHero(CharacterProfession hero) {
  DropModel();
  ShowHero(hero, "优秀");
  ShowPower(UserData::GetGeneralFighting(hero));
}

void LevelSceneHeroWindow::Bind(Binder& bind) {
  HeroShowcase::Bind(bind);
  BIND_FIELDS(levelText, priceText, debrisText, needDebrisText, battleText, progress, debrisIcon, upLevelRed,
              obtainBtn);
  BIND_FIELDS(vicePanel, viceGeneral, plusPanel, lockText, HeroPanel, EquipBtns, equipRed);
  BIND_FIELDS(upPanel, curNumText, upNumText, guideMask);
  BIND_HANDLERS(OnClickUpHero, OnClickTheBattle, OnClickSelectViceGeneral, OnClickEquip, OnClickCloseBtn);
}

void LevelSceneHeroWindow::OnOpen() {
  Instance = this;
  DropModel();
  heroSkillInfo->SetActive(false);
  upPanel->SetActive(false);
  const bool isGuided = HeroGuideView::Done().Get();
  guideMask->SetActive(!isGuided);
  if (isGuided) return;
  // While the guide is unfinished, opening the window adds 2 DW fragments and 2000 coins towards
  // the level-up it leads to.
  UserData::AddHeroDebris(CharacterProfession::DW, kGuideFragments);
  UserData::AddCoin(kGuideCoins);
}

void LevelSceneHeroWindow::InitHero(CharacterProfession hero) {
  ShowHero(hero, "稀有");
  const CollectionLevel standing(hero);
  // Must be set before InitViceGeneral, which compares it with the slot levels.
  level = standing.level;
  upCoin = standing.coins;
  upDebris = standing.fragments;
  levelText->SetText(Str(level));
  InitViceGeneral();
  RefreshEquip();

  const int fragments = UserData::GetHeroDebris(hero);
  obtainBtn->SetActive(level < CollectionLevel::kMax);
  priceText->SetText(NumberHelper::DoubleToStringScientific(upCoin));
  debrisIcon->SetSprite(GameEntry::GetDebrisIcon(hero));
  debrisText->SetText(Str(fragments, "/", upDebris));
  // With 3 fragments of 4 the bar stands at 0.75, and a surplus is held at 1. Testing for enough
  // first also keeps a price of 0 from being divided by.
  progress->SetFill(fragments >= upDebris ? 1 : static_cast<float>(fragments) / static_cast<float>(upDebris));
  needDebrisText->SetText(Str(upDebris));
  battleText->SetText(Roster::IsBattleHero(hero) ? "已出战" : "出战");
  upLevelRed->SetActive(standing.canUpgrade);
}

// All three checks come before the first deduction, so a refusal costs the player nothing. The
// coins, fragments and level are then written before the page and the window are redrawn from
// them.
void LevelSceneHeroWindow::OnClickUpHero() {
  if (level >= CollectionLevel::kMax) return UIManager::OpenTip("已满级");
  if (UserData::GetHeroDebris(nowSelcetHero) < upDebris) return UIManager::OpenTip("碎片不足");
  if (UserData::GetCoin() < upCoin) return UIManager::OpenTip("金币不足");
  UserData::DelCoin(upCoin, ConsumeWay::GeneralUp);
  UserData::DelHeroDebris(nowSelcetHero, upDebris, ConsumeWay::GeneralUp);
  UserData::AddSoldierLevel(nowSelcetHero, 1);
  PlayLevelUpEffect();
  RebuildPage();
  if (LevelScene::Instance) {
    LevelScene::Instance->RefreshUserCoin();
    LevelScene::PlayHaptic(1);
  }
  // Loads the new level and the next price, and sets off the power count from the old figure.
  InitHero(nowSelcetHero);
}

void LevelSceneHeroWindow::PlayLevelUpEffect() {
  Audio::Play("UpCharacter");
  const auto effect = Pools::Take("FX/UI/fx_shengji_wujiang", heroIcon->GetNode());
  // A pooled effect may still carry the pose of its last use.
  effect->ResetLocalPose();
  Pools::Return(effect, kEffectSeconds);
}

void LevelSceneHeroWindow::InitViceGeneral() {
  const auto levels = ViceSlotLevels(nowSelcetHero);
  const int quality = Roster::QualityOf(nowSelcetHero);
  // A quality outside the three known ones leaves the panel as it was.
  if (quality >= kRare && quality <= kLegend) vicePanel->SetActive(quality != kRare);
  for (int slot = 0; slot < kViceSlots; ++slot) {
    // A legend hero at level 5 has slot 0 open, while slot 1 exists but is shut and shows its
    // level, 8. A slot the hero does not have is hidden and its lock text cleared.
    const bool exists = levels.HasIndex(slot), isOpen = exists && level >= levels[slot];
    viceGeneral[slot]->SetActive(exists);
    plusPanel[slot]->SetActive(isOpen);
    lockText[slot]->SetText(exists && !isOpen ? Str(levels[slot], "级解锁") : "");
    ShowVice(*HeroPanel[slot], nowSelcetHero, slot);
  }
  RefreshFightingText();
}

void LevelSceneHeroWindow::OnClickSelectViceGeneral(int slot) {
  const auto levels = ViceSlotLevels(nowSelcetHero);
  if (levels.HasIndex(slot) && level < levels[slot]) return UIManager::OpenTip(Str(levels[slot], "级解锁"));
  UIManager::OpenOrGet<ViceGeneralWindow>()->InitWidow(nowSelcetHero, slot);
}

void LevelSceneHeroWindow::OnClickTheBattle() {
  if (Roster::IsBattleHero(nowSelcetHero)) {
    UIManager::OpenTip("大哥已出战");
  } else {
    battleText->SetText("已出战");
    UserData::SetSelectHero(nowSelcetHero);
    // Its lord may have a third slot, which this window does not show; a leader serves nobody.
    Roster::LeaveLord(nowSelcetHero);
  }
  // Rebuilds the cells because the battle mark leaves one hero and lands on another.
  RebuildPage();
}

void LevelSceneHeroWindow::RefreshEquip() {
  ShowWornEquipment(EquipBtns, nowSelcetHero);
  // Read after the buttons are filled, so that the marks belong to this hero's equipment.
  equipRed->SetActive(std::ranges::any_of(EquipBtns, [](const auto& slot) { return slot->GetRedActive(); }));
  RefreshFightingText();
}

void LevelSceneHeroWindow::OnClickEquip() { UIManager::OpenUIWindow<EquipWindow>(); }

void LevelSceneHeroWindow::OnClickCloseBtn() {
  // Makes the next hero's power appear at once instead of counting from this one's.
  beginFc = 0;
  OnClickClose();
}

// InitHero gets here twice, through InitViceGeneral and RefreshEquip. The first pass stores the
// new power in beginFc, so the second finds no difference and starts no further count.
void LevelSceneHeroWindow::RefreshFightingText() {
  const float power = Roster::RefreshPower(nowSelcetHero, kViceSlots);
  if (beginFc != 0 && beginFc != power) {
    StartRoutine(PlayFcTextAni(beginFc, power));
  } else {
    ShowPower(power);
  }
  beginFc = power;
}

// Counts in 20 steps over about a second: from 1000 to 1200, step 10 shows 1100 and a gain of 100.
// A fall in power is counted down too, but the gain panel is not opened for it.
Routine LevelSceneHeroWindow::PlayFcTextAni(float begin, float end) {
  co_await Seconds(kCountDelay);
  const float change = end - begin;
  if (change > 0) {
    upPanel->SetActive(true);
    curNumText->SetText("战力:" + NumberHelper::ToStringScientific(begin));
  }
  for (int step = 1; step <= kCountSteps; ++step) {
    const float gain = change * static_cast<float>(step) / kCountSteps;
    ShowPower(begin + gain);
    upNumText->SetText("+" + NumberHelper::ToStringScientific(gain));
    co_await Seconds(1.0F / kCountSteps);
  }
  // Writes the exact figure, since begin plus the last gain can be off by float rounding.
  ShowPower(end);
  co_await Seconds(kGainShownSeconds);
  upPanel->SetActive(false);
}

}  // namespace game
