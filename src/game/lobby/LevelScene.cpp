/*
 * Keeps the lobby's top bar up to date and gives life back over time. RefreshUserLife sets
 * isTimeLife, and OnFrame calls RegenerateLife only while that flag and GameData's initGameTime
 * are set, so regeneration waits for a refresh that finds life below the maximum. The currency
 * texts are not polled in OnFrame; a changed amount needs a call of the matching refresh method.
 */
#include "game/lobby/LevelScene.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/activities/mail/EmailManager.h"
#include "game/activities/ranks/RankManager.h"
#include "game/battle/GameData.h"
#include "game/battle/match/GameView.h"
#include "game/lobby/LevelScrollView.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/server/ServerData.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/CountDownTimerManager.h"
#include "game/shell/windows/UIManager.h"

namespace game {

REGISTER_COMPONENT(LevelScene);

void LevelScene::Bind(Binder& bind) {
  BIND_FIELDS(content, backgrounds, pages, topTrs, contentTrs, levelScrollView, shopScroll, gameGuid);
  BIND_FIELDS(btnList, lineList, slider, activityRedTip, setRed, tipObj, tipText);
  BIND_FIELDS(lifeNum, lifeTime, diamondNum, gold1Num, gold2Num, nameText);
  BIND_PROPERTIES(timer);
}

void LevelScene::OnCreated() {
  Instance = this;
  initEnd = true;
  // Read before the first LayOutPages, so it is the bar's position as created.
  topBarY = topTrs->AnchoredPosition().y;
  LayOutPages();
  levelScrollView->GetNode().Get<ScrollView>()->onValueChanged.Add(
      Weak([this](Vec2 position) { OnScrollScrollBarValueChange(position.x); }));
}

void LevelScene::OnFrame() {
  // After a rotation or resize the pages get their new places first, and the scroll view is then
  // realigned to them.
  if (GetDevice().screenSize != laidOutFor) {
    LayOutPages();
    levelScrollView->Realign();
  }
  if (GameData::Instance().initGameTime && isTimeLife) RegenerateLife();
}

void LevelScene::RegenerateLife() {
  auto& cooldowns = CountDownTimerManager::Instance();
  if (!cooldowns.GetCountDownTimer(kLifeTimer)) cooldowns.AddCountDownTimer(kLifeTimer, timer);
  const auto cooldown = cooldowns.GetCountDownTimer(kLifeTimer);
  if (!cooldown) return;
  lifeTime->SetText(cooldown->GetCurrentTimeMS());
  if (!cooldown->IsTimeUp()) return;

  const int life = UserData::GetCurLife();
  // Several periods may have passed since the last check, and each gives one life: at 20 of 30,
  // four periods make 24 and fifteen make 30.
  const int periods = cooldown->GetCoolDownCount();
  // Life above the maximum is never cut.
  if (life <= UserData::maxLife) UserData::SetCurLife(std::min(SaturatingAdd(life, periods), UserData::maxLife));
  // Restarted before the refresh, which clears the timer if life is now full and otherwise shows
  // its new time.
  cooldown->RestarCurrentTime(false);
  RefreshUserLife();
}

void LevelScene::RefreshUserLife() {
  const int life = UserData::GetCurLife();
  auto& cooldowns = CountDownTimerManager::Instance();
  lifeNum->SetText(Str(life, "/", UserData::maxLife));
  isTimeLife = life < UserData::maxLife;
  lifeTime->SetActive(isTimeLife);
  if (!isTimeLife) {
    // With the timer gone, RegenerateLife adds a new one when life next falls below the maximum.
    cooldowns.ClearCountDownTimer(kLifeTimer);
  } else if (const auto cooldown = cooldowns.GetCountDownTimer(kLifeTimer)) {
    lifeTime->SetText(cooldown->GetCurrentTimeMS());
  }
}

void LevelScene::RefreshUserDiamond() { diamondNum->SetText(Str(UserData::GetDiamond())); }

void LevelScene::RefreshUserCoin() { gold1Num->SetText(NumberHelper::DoubleToStringScientific(UserData::GetCoin())); }

void LevelScene::RefreshUserOfflineCoin() {
  gold2Num->SetText(NumberHelper::DoubleToStringScientific(UserData::GetOfflineMinutesCoin()) + "/分钟");
}

void LevelScene::RefreshName() {
  nameText->SetPlainText(UserData::GetUserName());
  RankManager::Instance().SendServerData("改名");
  RankManager::Instance().RefreshMyName();
}

void LevelScene::RefreshSettingRed() { setRed->SetActive(EmailManager::Instance().GetEmailRed()); }

void LevelScene::ShowTopTip(const std::string& tip) {
  tipObj->SetActive(true);
  tipText->SetText(tip);
  // A tip may come while the last one is still fading; the old tweens would fight the new ones
  // over position and opacity.
  tween::Kill(tipObj);
  tween::Kill(tipText);
  // The tip jumps to 120 and rises to 160 by 0.81 seconds; its fade begins at 1 second and ends at
  // 1.8.
  tween::AnchorMove(tipObj, {0, 120}, 0.01F);
  tween::AnchorMove(tipObj, {0, 160}, 0.8F).SetDelay(0.01F);
  for (const Ref<Graphic>& part : {Ref<Graphic>(tipObj), Ref<Graphic>(tipText)}) {
    tween::Fade(part, 1, 0.01F);
    tween::Fade(part, 0, 0.8F).SetDelay(1);
  }
}

void LevelScene::ShowCertification() {
  const std::string realNameOpen = ServerData::Instance().GetServerDataByKey("realNameOpen");
  // An empty server value counts as required.
  const bool isRequired = realNameOpen.empty() || NumberHelper::ToBool(realNameOpen);
  if (isRequired && !saved::Certification().Get()) UIManager::OpenUIWindow("CertificationWindow");
}

void LevelScene::PlayHaptic(int type) { GameView::PlayHaptic(static_cast<Haptic>(type)); }

void LevelScene::InitQuality() { ApplicationManager::SetQuality(); }

}  // namespace game
