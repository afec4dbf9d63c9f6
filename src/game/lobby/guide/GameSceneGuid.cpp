/*
 * Runs a one-time guide to the skill button during a battle. StartGuid picks a usable button as
 * the target, the first SetStartMove starts a delay, and the overlay then appears. A click on the
 * skill saves the guide as done, whereas losing the button only stops it, and both go through
 * Stop.
 */
#include "game/lobby/guide/GameSceneGuid.h"

#include "game/battle/GameData.h"
#include "game/battle/skills/SkillBtn.h"
#include "game/battle/teams/PlayerManager.h"
#include "game/lobby/guide/GuidMask.h"
#include "game/player/records/SharedRecords.h"

namespace game {
namespace {

constexpr float kOverlayDelay = 2;

Ref<Node> UsableSkillButton() {
  // Only a hero casts skills.
  if (!PlayerManager::Instance || !PlayerManager::Instance->heroCharacter) return {};
  // A button whose skillID is 0 is passed over, and the first match wins.
  for (const auto& button : Scenes::Root().GetAllInChildren<SkillBtn>()) {
    if (button->IsRunning() && button->skillID != 0) return button->GetNode();
  }
  return {};
}

}  // namespace

REGISTER_COMPONENT(GameSceneGuid);

void GameSceneGuid::Bind(Binder& bind) { BIND_FIELDS(eventPermeate, mask, bg, guideText); }

void GameSceneGuid::StartGuid() {
  mask->SetActive(false);
  bg->SetActive(false);
  if (saved::SkillButtonGuided().Get()) return;
  SetMaskObj(UsableSkillButton());
  // With no usable button there is no target, so the guide stays off and nothing is saved.
  isGuiding = static_cast<bool>(eventPermeate->target);
  guideIndex = isGuiding ? 1 : 0;
}

// Without its button the guide could never end.
void GameSceneGuid::OnFrame() {
  if (isGuiding && !UsableSkillButton()) Stop();
}

void GameSceneGuid::SetMaskObj(Ref<Node> target) { eventPermeate->target = std::move(target); }

void GameSceneGuid::SetStartMove() {
  // The exchange lets only the first call during the guide start the timer; calls before it leave
  // `beginMove` alone.
  if (isGuiding && !std::exchange(beginMove, true)) After(kOverlayDelay, [this] { ShowOverlay(); });
}

void GameSceneGuid::ShowOverlay() {
  mask->SetActive(true);
  bg->SetActive(true);
  guideIndex = 2;
  guideText->SetText("点击使用技能，提升50%移动速度");
}

void GameSceneGuid::OnClickSkill() {
  if (!isGuiding) return;
  saved::SkillButtonGuided().Set(true);
  Stop();
}

void GameSceneGuid::Stop() {
  HideView();
  guideIndex = 0;
  isGuiding = false;
  // Teams other than the player's are put on patrol whichever way the guide ends.
  for (const auto& team : GameData::Instance().allTeam) {
    if (!team->IsPlayer()) team->ChangeState(EnemyState::Patrol);
  }
}

}  // namespace game
