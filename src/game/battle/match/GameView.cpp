#include "game/battle/match/GameView.h"

#include "engine/platform/Device.h"
#include "engine/render/Fog.h"
#include "engine/ui/Joystick.h"
#include "game/battle/match/CameraMovement.h"
#include "game/battle/skills/HeroSkillBtn.h"
#include "game/battle/teams/FlageImage.h"
#include "game/battle/units/DamageUI.h"
#include "game/heroes/skills/HeroSkillInfo.h"
#include "game/lobby/guide/GameSceneGuid.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/services/debug/DebugWindow.h"
#include "game/shell/ApplicationManager.h"
#include "game/tables/DataManage.h"

namespace game {
namespace {

constexpr int kTeamCount = 12;
constexpr float kBannerTurn = 0.2F, kBannerStay = 3;
constexpr float kNumberHeight = 0.8F, kNumberSeconds = 1;

struct Vibration {
  float intensity, sharpness, seconds;
};

Vibration VibrationOf(Haptic type) {
  if (type == Haptic::Strong) return {1, 0.6F, 0.15F};
  return type == Haptic::Medium ? Vibration{0.7F, 0.4F, 0.1F} : Vibration{0.4F, 0.1F, 0.08F};
}

}  // namespace

REGISTER_COMPONENT(GameView);
REGISTER_COMPONENT(GameTeamPoint);
REGISTER_COMPONENT(FightingCapacityUI);

void GameView::Bind(Binder& bind) {
  BIND_FIELDS(fxParent, characterParent, teamParent, rectCanvas, worldCamera, joystick, flags, battleInfoObj,
              battleInfoText);
  BIND_OPTIONAL_FIELDS(fogOfWarUnit, timeText, skillObj, skillObjParent, heroSkillBtn, gameOverObj, skillInfoPanel,
                       heroSkillInfo);
}

void GameView::OnCreated() {
  Instance = this;
  battleInfoObj->SetLocalScale({1, 0, 1});
  if (heroSkillBtn) heroSkillBtn->SetActive(false);
}

void GameView::OnFirstRun() {
  if (ApplicationManager::SceneName == ApplicationManager::GameScene && GameSceneGuid::Instance) {
    GameSceneGuid::Instance->StartGuid();
  }
  joystick->onDrag.Add([] {
    if (GameSceneGuid::Instance) GameSceneGuid::Instance->SetStartMove();
  });
  if (skillObjParent) skillObjParent->SetActive(DebugWindow::HeroSkillShow);
}

void GameView::GameWin() {
  if (!std::exchange(isGameWin, true)) EndMatch(true);
}

void GameView::GameLose(int rank, bool switchCamera) {
  if (std::exchange(isLose, true)) return;
  DataManage::Instance().iRanking = rank == kTeamCount ? kTeamCount - 1 : rank;
  EndMatch(switchCamera);
}

void GameView::EndMatch(bool switchCamera) {
  HideView();
  DataManage::Instance().isGameOver = true;
  if (gameOverObj && switchCamera) CameraMovement::instance->camTarget = gameOverObj;
}

void GameView::ShowBattleInfo(const std::string& text) {
  battleInfoText->SetText(text);
  if (!DebugWindow::DefeatUIShow) return;
  // Or the closing of an earlier banner would cut this one short.
  tween::Kill(battleInfoObj);
  tween::ScaleY(battleInfoObj, 1, kBannerTurn);
  tween::ScaleY(battleInfoObj, 0, kBannerTurn).SetDelay(kBannerStay);
}

Ref<Node> GameView::TakeNumber(const std::string& path, const Node& unit) {
  const Ref<Node> number = Pools::Take(path, fxParent);
  number->SetPosition(unit.Position() + kUp * kNumberHeight);
  Pools::Return(number, kNumberSeconds);
  return number;
}

void GameView::ShowDamage(const Node& unit, float damage, bool isCrit) {
  if (!DebugWindow::DamageUI) return;
  const auto number = TakeNumber(isCrit ? "GameScene/CritDamageUI" : "GameScene/DamageUI", unit)->Get<DamageUI>();
  number->ShowDamage("-" + NumberHelper::ToStringScientific(damage));
}

void GameView::ShowAddLife(const Node& unit, float life) {
  if (!DebugWindow::DamageUI) return;
  TakeNumber("GameScene/AddLifeUI", unit)->Get<AddLifeUI>()->AddLife(Str("+", CeilToInt(life)));
}

void GameView::ShowSkillInfo(int skillID) {
  if (skillInfoPanel->IsActive()) return;
  heroSkillInfo->InitSkillInfo(skillID);
  skillInfoPanel->SetActive(true);
}

void GameView::HideSkillInfo() {
  if (skillInfoPanel) skillInfoPanel->SetActive(false);
}

void GameView::PlayHaptic(Haptic type) {
  if (!IsAndroid() || !UserData::GetZhenDong()) return;
  const Vibration vibration = VibrationOf(type);
  GetDevice().vibrate(vibration.intensity, vibration.sharpness, vibration.seconds);
}

Vec2 GameView::GetCanvasPos(Vec3 world) const {
  return (Vec2(worldCamera->WorldToViewport(world)) - 0.5F) * rectCanvas->Size();
}

void FightingCapacityUI::Bind(Binder& bind) {
  BIND_FIELDS(fcImage, nameText, fcText);
  BIND_PROPERTIES(fcImages);
}

void FightingCapacityUI::SetFC(const std::string& name, const std::string& capacity, int teamIndex, float progress) {
  nameText->SetPlainText(name);
  fcText->SetText(capacity);
  fcImage->SetSprite(fcImages[teamIndex - 1]);
  fcImage->SetFill(progress);
}

}  // namespace game
