/*
 * Draws a follower's row and carries out the ways to raise it. InitBox is the centre: it reads the
 * stored level, and from that come the buttons, prices, power and skill text. A paid click charges
 * the price, changes the stored level or stage and calls InitBox again, so the prices held in the
 * row match the level on show. Once a second OnFrame updates either the red mark or the break
 * countdown. That countdown is kept by CountDownTimerManager and not by the row, so it is looked
 * up anew each time.
 */
#include "game/heroes/followers/UpSoldierBox.h"

#include "engine/audio/Audio.h"
#include "game/activities/tasks/DayTaskManager.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/battle/GameData.h"
#include "game/heroes/followers/SoldierMgr.h"
#include "game/heroes/followers/UpSoldierStageWindow.h"
#include "game/heroes/roster/AwakenWindow.h"
#include "game/lobby/Ladder.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/guide/GuidMask.h"
#include "game/lobby/guide/LevelSceneGuid.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/ads/ADManager.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/services/debug/DebugWindow.h"
#include "game/shell/CountDownTimerManager.h"
#include "game/shell/LanguageManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"
#include "game/shop/page/BuyCoinsWindow.h"

namespace game {
namespace {

constexpr Color kLockedTitle{0.5F, 0.5F, 0.5F};
constexpr Color kOpenTitle{1, 1, 0.6F};
const Vec3 kLevelUpFxPlace{235, -150, 0};
constexpr float kFxSeconds = 1;
constexpr int kCoinOfferMultiplier = 4;
constexpr int kDefaultUpStageLevel = 40;

// Picked by the follower's profession value, so the entries must keep that order.
const List<ADType> kBreakAds = {ADType::ADUnlockSoldier1, ADType::ADUnlockSoldier2, ADType::ADUnlockSoldier3,
                                ADType::ADUnlockSoldier4, ADType::ADUnlockSoldier5};

const Saved<std::int64_t> kRandomVideoTime{"UpSoldier", "RandomVideoTime"};
constexpr int kRandomVideoGap = 181;
constexpr int kRandomVideoLevel = 30;
constexpr int kRandomVideoPercent = 20;

// The timer's key is the follower's printed form. Starting and clearing the timer use the same
// key, so the three must change together. The result is empty when no timer has been started.
std::shared_ptr<CountDown> BreakOf(CharacterProfession follower) {
  return CountDownTimerManager::Instance().GetCountDownTimer(Str(follower));
}

}  // namespace

REGISTER_COMPONENT(UpSoldierBox);

void CountFollowerStep(CharacterProfession follower) {
  DayTaskManager::Instance().AddTaskProgress(DayTaskKey::A2, 1);
  NewbieActivityManager::Instance().AddTaskProgress(follower, 1);
}

void UpSoldierBox::Bind(Binder& bind) {
  BIND_FIELDS(titleText, levelText, fcText, skillText, bgImg, stageImg, lockBtn, lockBtnText, tipBtn, tipBtnText);
  BIND_FIELDS(upLevelBtn, upCoinBtn, upCoinText, upGemText, upLevelRed, upLevelFx, guidMask);
  BIND_FIELDS(breakBtn, breakBtnText, videoBtnText, upStageBtn, upStageBtnTex, upStageFx);
  BIND_PROPERTIES(bgSprite, stageSprite);
  BIND_HANDLERS(OnClickUpLevelByCoin, OnClickUpLevelByGem, OnClickDiamondBreak, OnClickUpLevelAD, OcClickUpStage);
}

// The profession must be set before SetIcon and InitBox, which both read it.
void UpSoldierBox::InitSoldierBox(CharacterProfession follower) {
  upStageFx->SetActive(false);
  profession = follower;
  SetIcon();
  InitBox();
}

void UpSoldierBox::SetIcon() {
  // Stages count from 1 and badges from 0. A stage without a sprite leaves the badge as it was.
  const int badge = SoldierMgr::GetStage(profession) - 1;
  if (stageSprite.HasIndex(badge)) stageImg->SetSprite(stageSprite[badge]);
  bgImg->SetSprite(bgSprite[ValueOf(profession)]);
}

void UpSoldierBox::InitBox() {
  // A stored level above the maximum is cut down here and written back by the next line. This
  // comes first because the three steps below all read SoldierLevel.
  SoldierLevel = std::min(UserData::GetSoldierLevel(profession), UserData::maxSoldierLevel);
  if (SoldierLevel == UserData::maxSoldierLevel) UserData::SetSoldierLevel(profession, SoldierLevel);
  SelectTitle();
  ShowPower();
  ShowSkill();
}

void UpSoldierBox::SelectTitle() {
  const bool isOpen = SoldierMgr::IsUnlocked(profession);
  titleText->SetText(SoldierMgr::GetName(profession));
  titleText->SetColor(isOpen ? kOpenTitle : kLockedTitle);
  bgImg->SetGrey(!isOpen);
  lockBtn->SetActive(!isOpen);
  upStageBtn->SetActive(isOpen && SoldierMgr::GetStage(profession) < SoldierMgr::GetLastStage(profession));
  // Both button groups, the tip and the break flag are cleared first, so that ShowPrices needs to
  // turn on just what applies. Otherwise a row that leaves a break could keep its old buttons.
  upLevelBtn->SetActive(false);
  breakBtn->SetActive(false);
  tipBtn->SetActive(false);
  isBreakTime = false;
  isOpen ? ShowPrices() : ShowLocked();
}

void UpSoldierBox::ShowLocked() {
  levelText->SetText("未解锁");
  tipBtnText->SetText("解锁后变强");
  tipBtn->SetActive(false);
  lockBtnText->SetText(
      Ladder::LockText(DataSoldiersConfig::Row(ValueOf(profession)).Int(SoldiersConfigType::UnLockLevel)));
}

void UpSoldierBox::ShowPrices() {
  const auto row = DataSoldierLevel::Row(SoldierLevel);
  levelText->SetText(Str(SoldierLevel));
  upCoinNum = UserData::GetUpCoinByProfession(profession, SoldierLevel);
  upCoinText->SetText(NumberHelper::DoubleToStringScientific(upCoinNum));
  upGemNum = row.Int(SoldierLevelType::GemUp);
  upGemText->SetText(Str(upGemNum));
  // This comes before the countdown part, so the last level starts no timer and both button groups
  // stay hidden. The table still needs a row for that level, since the prices above are read from
  // it.
  if (SoldierLevel >= UserData::maxSoldierLevel) return ShowFullLevel();
  // A level without a waiting time has no break and can be raised at once.
  if (row[SoldierLevelType::CDTime].empty()) return ShowBreak(false);

  breakNum = row.Int(SoldierLevelType::BreakUp);
  breakBtnText->SetText(Str(breakNum, "突破"));
  // The wait starts when the row is first drawn at a break level. Later draws find the timer and
  // go on with it instead of starting over.
  if (!BreakOf(profession)) {
    CountDownTimerManager::Instance().AddCountDownTimer(Str(profession), row.Int(SoldierLevelType::CDTime));
  }
  const auto wait = BreakOf(profession);
  videoBtnText->SetText(wait->GetCurrentTimeHMS());
  ShowBreak(!wait->IsTimeUp());
}

// The last level has no step to buy, so its row says so where the steps stood.
void UpSoldierBox::ShowFullLevel() {
  tipBtnText->SetText(LanguageManager::GetTxt(LanguageKey::LS_FullLevel));
  tipBtn->SetActive(true);
}

// The two button groups exclude each other, and isBreakTime tells Tick which of them to look
// after.
void UpSoldierBox::ShowBreak(bool isRunning) {
  isBreakTime = isRunning;
  breakBtn->SetActive(isRunning);
  upLevelBtn->SetActive(!isRunning);
}

void UpSoldierBox::ShowPower() {
  const float power = UserData::GetSoldierFighting(profession, SoldierLevel);
  std::string text = NumberHelper::ToStringScientific(power);
  if (SoldierLevel < UserData::maxSoldierLevel) {
    // The gain is rounded up, so a rise of 0.2 shows as 1. The last level has no next one to
    // compare with, so it shows none.
    const int gain = CeilToInt(UserData::GetSoldierFighting(profession, SoldierLevel + 1) - power);
    text += Str("<color=#99FF13> + ", gain, "</color>");
  }
  fcText->SetText(text);
}

void UpSoldierBox::ShowSkill() {
  const int stage = SoldierMgr::GetStage(profession);
  const int opensAt = DataSoldiersConfig::Row(ValueOf(profession)).Int(SoldiersConfigType::UnLockSkillLevel);
  // The skill is described even before it opens; until then the level that opens it follows in
  // red.
  const std::string state = SoldierLevel < opensAt ? Str("<color=#E70000>（", opensAt, "级解锁）</color>")
                                                   : "<color=#99FF13>（已解锁）</color>";
  skillText->SetText(SoldierMgr::GetSkillText(profession, stage, SoldierLevel) + state);
  // OcClickUpStage reads its price back from this text, so it must stay a bare number.
  upStageBtnTex->SetText(SoldierMgr::GetStageRow(profession, stage)[ConfigStageType::Debris]);
}

// A stage without a row gives 40.
int UpSoldierBox::GetUpStageLevel(int stage) const {
  const auto row = SoldierMgr::FindStageRow(profession, stage);
  return row ? row->Int(ConfigStageType::UpStageLevel) : kDefaultUpStageLevel;
}

void UpSoldierBox::OnFrame() {
  if (!GameData::Instance().initGameTime) return;
  refreshTime += Time::Delta();
  if (refreshTime < 1) return;
  // Taking off one second instead of setting zero carries the rest over, so slow frames do not
  // make the ticks drift. After a frame of 2.5 seconds, the next frame ticks again.
  refreshTime -= 1;
  Tick();
}

// Outside a break the red mark shows whether the coins cover the price, an exact match included.
// In a break just the countdown is updated, and the level buttons return on the first tick after
// it ends.
void UpSoldierBox::Tick() {
  if (!isBreakTime) return upLevelRed->SetActive(upCoinNum <= UserData::GetCoin());
  const auto wait = BreakOf(profession);
  if (!wait) return;
  videoBtnText->SetText(wait->GetCurrentTimeHMS());
  if (wait->IsTimeUp()) ShowBreak(false);
}

void UpSoldierBox::OnClickUpLevelByCoin() {
  // The guide hears of the press before the price is checked, so it is told even when the coins
  // fall short.
  if (LevelSceneGuid::Instance) LevelSceneGuid::Instance->GuideOnClickBtn();
  if (upCoinNum > UserData::GetCoin()) {
    if (const auto offer = UIManager::OpenOrGet<BuyCoinsWindow>())
      offer->InitUI(static_cast<float>(upCoinNum), kCoinOfferMultiplier);
    return;
  }
  PlayLevelUp();
  // The price must be taken before RaiseLevel, whose InitBox overwrites upCoinNum with the next
  // level's price. The gem button keeps the same order.
  UserData::DelCoin(upCoinNum, ConsumeWay::SoliderUp);
  RaiseLevel("金币");
}

void UpSoldierBox::OnClickUpLevelByGem() {
  if (!CheckDiamondsOrOffer(upGemNum)) return;
  PlayLevelUp();
  UserData::DelDiamond(upGemNum, ConsumeWay::SoliderUp);
  RaiseLevel("钻石");
}

void UpSoldierBox::PlayLevelUp() {
  Audio::Play("UpCharacter");
  if (LevelScene::Instance) LevelScene::PlayHaptic(1);
  // Each press gets its own effect, which is removed after a second, so quick presses do not cut
  // each other short.
  const auto effect = upLevelFx.Instantiate(GetNode());
  effect->SetLocalPosition(kLevelUpFxPlace);
  effect->Destroy(kFxSeconds);
}

void UpSoldierBox::RaiseLevel(const std::string& currency) {
  // The old timer must go before InitBox runs. If the new level is a break level too, it would
  // otherwise find the finished timer and skip its wait.
  CountDownTimerManager::Instance().ClearCountDownTimer(Str(profession));
  UserData::AddSoldierLevel(profession, 1);
  InitBox();
  CountFollowerStep(profession);
  SensorsManager::Instance().SoldierLevelUp(profession, currency);
  // Comes last, because it tests the level that InitBox has just read.
  RandomPlayVideo();
}

// Three things must hold: at least 181 seconds since the stored time, level 30 or more, and a roll
// below 20. The time is stored just when a video is asked for, so a failed roll leaves the next
// level-up free to try again.
void UpSoldierBox::RandomPlayVideo() const {
  if (!DebugWindow::SoldierRandomVideo) return;
  const std::int64_t now = UserData::GetTimeStamp();
  if (UserData::SecondsUntil(kRandomVideoTime.Get()) > -kRandomVideoGap || SoldierLevel < kRandomVideoLevel) return;
  if (Random::Int(0, 100) >= kRandomVideoPercent) return;
  Logger::Info("----升级成功,20%概率弹出广告,冷却3分钟");
  ADManager::Instance().ShowRewardVideoAD(ADType::ADUpSoldierRandom);
  kRandomVideoTime.Set(now);
}

void UpSoldierBox::OnClickDiamondBreak() {
  const std::string purchase = Str(profession, "突破");
  // The click is reported before the diamonds are checked and the end after they are taken, so a
  // refused purchase leaves a click without an end.
  ReportBuyClick(purchase);
  if (!CheckDiamondsOrOffer(breakNum)) return;
  UserData::DelDiamond(breakNum, ConsumeWay::Soliderbreak);
  ReportBuyEnd(purchase);
  UserData::AddSoldierLevel(profession, 1);
  UIManager::OpenOrGet<UpSoldierStageWindow>()->InitWindow(profession);
  InitBox();
  // The window has counted it too: a paid break counts twice.
  CountFollowerStep(profession);
  SensorsManager::Instance().SoldierLevelAwake(profession);
}

// Asks for the follower's own ad and changes nothing in the row itself.
void UpSoldierBox::OnClickUpLevelAD() { ADManager::Instance().ShowRewardVideoAD(kBreakAds[ValueOf(profession)]); }

void UpSoldierBox::OcClickUpStage() {
  const int stage = SoldierMgr::GetStage(profession);
  // The last stage has no next one to buy, so this holds even if the press comes while the button
  // is still on show.
  if (stage >= SoldierMgr::GetLastStage(profession)) return;
  const int price = ParseInt(upStageBtnTex->GetText());
  if (!CheckDiamonds(price)) return;
  Audio::Play("UpStage");
  UserData::DelDiamond(price, ConsumeWay::SoliderWake);
  if (LevelScene::Instance) LevelScene::Instance->RefreshUserDiamond();
  // The stage is stored before the redraw, because SetIcon and InitBox read it back: from stage 2,
  // 3 is stored and the badge at index 2 is shown. SetIcon is needed as well, since InitBox leaves
  // the badge alone.
  saved::FollowerStage(profession).Set(stage + 1);
  SetIcon();
  InitBox();
  upStageFx->SetActive(true);
  After(kFxSeconds, [this] { upStageFx->SetActive(false); });
  if (const auto window = UIManager::OpenOrGet<AwakenWindow>()) window->InitWindow(profession);
}

}  // namespace game
