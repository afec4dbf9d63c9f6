// The shrinking arena, its free units and the match clock.

#include "engine/nav/NavSurface.h"
#include "engine/render/Fog.h"
#include "game/battle/GameData.h"
#include "game/battle/match/GameManager.h"
#include "game/battle/match/GameView.h"
#include "game/battle/units/Character.h"
#include "game/player/NumberHelper.h"
#include "game/services/debug/DebugWindow.h"
#include "game/tables/MatchTables.h"

namespace game {
namespace {

constexpr float kArenaWidth = 200, kUnfoggedWidth = 300;
constexpr float kStartDelay = 0.1F;
constexpr float kLastBatchBefore = 150;
/// No shrink is announced in the last seconds of a match.
constexpr float kQuietEnd = 10;
constexpr float kFirstUnitNearest = 2, kFirstUnitFarthest = 5;
constexpr float kSummonSpread = 2;

}  // namespace

void GameManager::InitFog() {
  GameData& data = GameData::Instance();
  data.isFinalRound = false;
  data.startBoxWidth = data.boxWidth = kArenaWidth;
  GameView::Instance->fogOfWarUnit->SetActive(DebugWindow::FogShow);
  GameView::Instance->fogOfWarUnit->clearSize = Vec2(kUnfoggedWidth);
  const auto row = DataGameData::Row("A");
  gameTime = static_cast<float>(row.Int(GameDataType::GameTime));
  nextSceleBoxTime = sceleTime = row.Float(GameDataType::ScaleTime);
  isScaleBox = row[GameDataType::GameScaleBox] == "1";
  scaleSize = row.Items(GameDataType::ScaleSize);
  scaleSpeed = row.Float(GameDataType::ScaleSpeed);
  ShowTimeLeft(gameTime);
  After(kStartDelay, [this] {
    GameData::Instance().startTime = Time::Now();
    isInit = true;
  });
}

void GameManager::FogUpdate() {
  if (!isScaleBox) return;
  GameData& data = GameData::Instance();
  if (nextSceleBoxTime < runTime && nextSceleBoxTime < gameTime && HasStepsLeft()) {
    nextSceleBoxTime += sceleTime;
    data.startBoxWidth -= NumberHelper::ToFloat(scaleSize[scaleBoxIndex++]);
  }
  if (data.startBoxWidth < data.boxWidth) {
    data.boxWidth -= scaleSpeed;
    GameView::Instance->fogOfWarUnit->clearSize = Vec2(data.boxWidth);
    PlaceWalls();
  } else if (!HasStepsLeft()) {
    data.isFinalRound = true;
  }
}

void GameManager::PlaceWalls() {
  const float half = GameData::Instance().boxWidth / 2;
  poisonBoxX1->SetLocalPosition(kRight * half);
  poisonBoxX2->SetLocalPosition(kRight * -half);
  poisonBoxY1->SetLocalPosition(kForward * half);
  poisonBoxY2->SetLocalPosition(kForward * -half);
}

void GameManager::CharacterUpdate() {
  if (runTime >= kLastBatchBefore || createCharacterTime >= runTime) return;
  const int count = createCharacterTime == 0 ? DebugWindow::getSoldierNum(startSoldierNum)
                                             : Random::Int(randomSoldierMinNum, randomSoldierMaxNum);
  createCharacterTime += DebugWindow::getRefreshInterval(soldierInterval);
  StartRoutine(CreateBatch(count));
}

Routine GameManager::CreateBatch(int count) {
  for (int unit = 0; unit < count; ++unit) {
    const CharacterProfession profession = DrawProfession();
    ScatterFreeUnit(profession, DrawUnitPoint());
    co_await EndOfFrame();
  }
}

Vec3 GameManager::DrawUnitPoint() {
  const auto player = std::exchange(playerInitPos, std::nullopt);
  const auto offset = [] { return Random::Float(kFirstUnitNearest, kFirstUnitFarthest); };
  return player ? *player + Vec3{offset(), 0, offset()} : RandomArenaPoint();
}

void GameManager::CreateCharacter(Vec3 position) {
  const CharacterProfession profession = DrawProfession();
  const auto offset = [] { return Random::Float(-kSummonSpread, kSummonSpread); };
  PlaceUnit(position + Vec3{offset(), 0, offset()})->InitCharacter(1, profession, true);
}

void GameManager::BuildNavmesh() {
  constexpr float kSettleSeconds = 0.01F;
  After(kSettleSeconds, [] { NavSurface::Active()->Rebuild(); });
}

void GameManager::ShowTimeLeft(float left) {
  GameView::Instance->timeText->SetText(left <= 0 ? "0" : Format("{0:F1}", left));
}

void GameManager::ViewUpdate() {
  GameView& view = *GameView::Instance;
  const float left = gameTime - runTime;
  if (left <= 0) TimeOut();
  ShowTimeLeft(left);
  if (nextShowTip < runTime && nextShowTip < gameTime - kQuietEnd && HasStepsLeft()) {
    nextShowTip += nextSceleBoxTime;
    view.ShowBattleInfo("5秒后开始缩小战场");
  }
}

}  // namespace game
