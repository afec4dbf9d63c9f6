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
constexpr std::string_view kDamageKind = "damage", kCritKind = "crit", kHealKind = "heal";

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
                       heroSkillInfo, keepClear, marksKeepClear);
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

// A volley lands dozens of blows on one spot, and only so many of their numbers can be read: a blow with no room for
// its own number, or one landing where a few numbers already show, adds to the nearest young number of its kind there.
// A critical hit always shows.
void GameView::KeepReadable(FloatingNumber& number, bool mustShow) {
  const Rect screen{Vec2(0), Vec2(1)};
  if (!screen.Contains(worldCamera->WorldToViewport(number.GetNode().Position()))) return;
  std::erase_if(numbers, [&](const auto& shown) { return !shown || shown == &number || !shown->IsShowing(); });
  const Node& camera = worldCamera->GetNode();
  // The name plates are drawn on the canvas: a room in the plane of the camera is taken there at the number's depth.
  List<Ref<Node>> plateParts;
  for (const Ref<FlageImage>& flag : flags) {
    if (!flag) continue;
    plateParts.push_back(flag->GetNode());
    if (const Ref<Node> name = flag->GetNode().FindDeep("nameText")) plateParts.push_back(name);
  }
  const List<Rect> plates = RectsOf(plateParts);
  const Vec3 depth = camera.Forward() * glm::dot(number.GetNode().Position(), camera.Forward());
  const auto onPlate = [&](const Rect& room) {
    const Vec2 low = GetCanvasPos(camera.Right() * room.min.x + camera.Up() * room.min.y + depth);
    const Vec2 high = GetCanvasPos(camera.Right() * room.max.x + camera.Up() * room.max.y + depth);
    const Rect onCanvas{glm::min(low, high), glm::max(low, high)};
    return std::ranges::any_of(plates, [&onCanvas](const Rect& plate) { return plate.Overlaps(onCanvas); });
  };
  if (mustShow) {
    number.FindRoom(numbers, camera, onPlate);
    return numbers.push_back(number);
  }
  if (!number.Crowded(numbers, camera) && number.FindRoom(numbers, camera, onPlate)) return numbers.push_back(number);
  number.Hide();
  if (const Ref<FloatingNumber> sum = number.NearestSum(numbers, camera)) {
    sum->figure += number.figure;
    sum->Absorb(NumberText(*sum));
  }
}

std::string GameView::NumberText(const FloatingNumber& number) {
  if (number.kind == kHealKind) return Str("+", CeilToInt(number.figure));
  return "-" + NumberHelper::ToStringScientific(number.figure);
}

void GameView::ShowDamage(const Node& unit, float damage, bool isCrit) {
  if (!DebugWindow::DamageUI) return;
  const auto number = TakeNumber(isCrit ? "GameScene/CritDamageUI" : "GameScene/DamageUI", unit)->Get<DamageUI>();
  number->figure = damage;
  number->kind = isCrit ? kCritKind : kDamageKind;
  number->ShowDamage(NumberText(*number));
  KeepReadable(*number, isCrit);
}

void GameView::ShowAddLife(const Node& unit, float life) {
  if (!DebugWindow::DamageUI) return;
  const auto number = TakeNumber("GameScene/AddLifeUI", unit)->Get<AddLifeUI>();
  number->figure = life;
  number->kind = kHealKind;
  number->AddLife(NumberText(*number));
  KeepReadable(*number, false);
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

List<Rect> GameView::CoveredRects() const { return RectsOf(keepClear); }

List<Rect> GameView::MarksKeepOff() const { return RectsOf(marksKeepClear); }

List<Rect> GameView::RectsOf(const List<Ref<Node>>& pieces) const {
  List<Rect> covered;
  for (const Ref<Node>& piece : pieces) {
    // A banner that is folded away covers nothing.
    if (!piece->IsActiveInHierarchy() || piece->LocalScale().y <= 0) continue;
    const Rect own = piece->LocalRect();
    const Vec3 low = rectCanvas->ToLocal(piece->ToWorld(Vec3(own.min, 0)));
    const Vec3 high = rectCanvas->ToLocal(piece->ToWorld(Vec3(own.max, 0)));
    const Vec2 middle = rectCanvas->LocalRect().Center();
    covered.push_back({glm::min(Vec2(low), Vec2(high)) - middle, glm::max(Vec2(low), Vec2(high)) - middle});
  }
  return covered;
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
