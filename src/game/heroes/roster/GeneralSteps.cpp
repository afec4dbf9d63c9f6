// The steps by which the hero page makes a hero grow.

#include "engine/audio/Audio.h"
#include "game/activities/tasks/DayTaskManager.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/heroes/TitleWindow.h"
#include "game/heroes/equipment/EquipWindow.h"
#include "game/heroes/followers/UpSoldierStageWindow.h"
#include "game/heroes/roster/AwakenWindow.h"
#include "game/heroes/roster/General.h"
#include "game/heroes/roster/Roster.h"
#include "game/heroes/roster/UnLockHeroWindow.h"
#include "game/heroes/roster/UpStarWindow.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/player/UserData.h"
#include "game/services/ads/ADManager.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/shell/CountDownTimerManager.h"
#include "game/shell/LanguageManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"
#include "game/shop/page/BuyCoinsWindow.h"

namespace game {
namespace {

/// The coin offer pays for this many levels.
constexpr int kCoinOfferMultiple = 4;
constexpr int kLightPulse = 1;

void Refuse(LanguageKey reason) { LevelScene::Instance->ShowTopTip(LanguageManager::GetTxt(reason)); }

void Pulse() {
  if (LevelScene::Instance) LevelScene::PlayHaptic(kLightPulse);
}

// Off first, so that an effect still on from the last step begins again instead of being left as
// it is.
void Replay(const Ref<Node>& effect) {
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace

// Raises the saved level only. The level field keeps its old value until InitHero reads the hero
// again, so callers must redraw afterwards.
void General::RaiseLevel() {
  UserData::AddSoldierLevel(nowSelcetHero, 1);
  Audio::Play("UpCharacter");
  Replay(heroShenJiFx);
}

// The timer is named after the hero alone, so it has to be cleared before InitHero: a finished one
// left behind would make OfferBreak show the next break as free at once.
void General::EndBreak() {
  RaiseLevel();
  CountDownTimerManager::Instance().ClearCountDownTimer(CooldownName());
  InitHero();
}

// OnClickGemBreak does without this, because UpSoldierStageWindow makes the same three reports for
// a hero.
void General::ReportLevelUp() const {
  SensorsManager::Instance().GeneralLevelUp(nowSelcetHero);
  DayTaskManager::Instance().AddTaskProgress(DayTaskKey::A3, 1);
  NewbieActivityManager::Instance().AddTaskProgress(NewbieTaskKey::T6, 1);
}

void General::OnClickUpHero() {
  if (level >= DataHeroUpgrade::RowCount()) return Refuse(LanguageKey::LS_FullLevel);
  if (UserData::GetCoin() < upCoin) {
    UIManager::OpenTip("金币不足");
    return UIManager::OpenOrGet<BuyCoinsWindow>()->InitUI(static_cast<float>(upCoin), kCoinOfferMultiple);
  }
  // Paid before InitHero, which may put the price of the following level into upCoin.
  UserData::DelCoin(upCoin, ConsumeWay::GeneralUp);
  RaiseLevel();
  InitHero();
  Pulse();
  ReportLevelUp();
  LevelSceneManager::Instance().isUpHero = true;
}

void General::OnClickUpstar() {
  if (Fragments() < upStarNum) return Refuse(LanguageKey::LS_TipsFragment);
  UserData::DelHeroDebris(nowSelcetHero, upStarNum, ConsumeWay::GeneralUpStar);
  RaiseLevel();
  // The star is saved between the raise and the redraw, so that InitHero already shows it.
  const auto starUps = Roster::Stars(nowSelcetHero);
  starUps.Set(starUps.Get() + 1);
  InitHero();
  Pulse();
  const auto window = UIManager::OpenOrGet<UpStarWindow>();
  window->InitWindow(nowSelcetHero);
  window->InitStar(nowSelcetHero);
}

void General::OnClickGemBreak() {
  // The price is read back from the label, where OfferNextStep put the GemNum cell as it stands,
  // so the label must hold the bare number.
  const int price = ParseInt(upBreakNum->GetText());
  // When this returns false, the step ends with no diamonds taken here and no level raised.
  if (!CheckDiamondsOrOffer(price)) return;
  // This window reads the hero as it is before the step.
  UIManager::OpenOrGet<UpSoldierStageWindow>()->InitWindow(nowSelcetHero);
  UserData::DelDiamond(price);
  EndBreak();
  Pulse();
}

// Takes no payment, since the button appears once the wait is over. No window opens to report the
// level, so it is reported here.
void General::OnClickUpFreeBtn() {
  EndBreak();
  ReportLevelUp();
}

void General::OnClickUnlockBtn() { ADManager::Instance().ShowRewardVideoAD(ADType::ADUnlockHero); }

void General::OnClickSummon() {
  const int needed = LevelSceneManager::Instance().GetNeedDebris(nowSelcetHero);
  if (Fragments() < needed) return Refuse(LanguageKey::LS_TipsFragment);
  UnLockHeroWindow::Summon(nowSelcetHero, needed, ConsumeWay::GeneralSummon);
  InitHero();
  NewbieActivityManager::Instance().AddTaskProgress(NewbieTaskKey::T9, 1);
}

// Works on the stage after the current one: at stage 2 it reads the row of stage 3. The level is
// checked before the fragments, so a hero short of both is told about the level.
void General::OnClickUpStage() {
  const auto next = DataHeroStage::Row(HeroStageKey(ValueOf(nowSelcetHero), heroStage + 1));
  const int needed = next.Int(HeroStageType::Debris);
  if (level < next.Int(HeroStageType::UnlockLevel)) return Refuse(LanguageKey::LS_TipsLevel);
  if (Fragments() < needed) return Refuse(LanguageKey::LS_TipsFragment);
  Audio::Play("UpStage");
  // Saved before the redraw and the window, since InitHero reads the stage again and AwakenWindow
  // takes the saved one as just reached.
  saved::HeroStage(nowSelcetHero).Set(heroStage + 1);
  UserData::DelHeroDebris(nowSelcetHero, needed, ConsumeWay::GeneralWake);
  InitHero();
  // Comes after InitHero, because HideOffers switches this effect off.
  Replay(heroJinjieFx);
  UIManager::OpenOrGet<AwakenWindow>()->InitWindow(nowSelcetHero);
}

void General::OnClickSelectHero() {
  UserData::SetSelectHero(nowSelcetHero);
  // Drawn again because the list's marks and the coin dot depend on who the battle hero is.
  InitHero();
}

void General::OnClickEquip() { UIManager::OpenUIWindow<EquipWindow>(); }

void General::OnClickTitleBtn() { UIManager::OpenUIWindow<TitleWindow>(); }

}  // namespace game
