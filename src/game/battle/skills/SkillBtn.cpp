/*
 * Tells a tap from a long press on a skill button and runs its cooldown. Pointer events set the
 * flags, OnFrame times the press and counts the cooldown down, and a click that ends a short press
 * asks SkillManager to cast for the player's team. The cooldown is kept here, and starts only once
 * a cast has succeeded.
 */
#include "game/battle/skills/SkillBtn.h"

#include "game/battle/match/GameView.h"
#include "game/battle/skills/HeroSkillRow.h"
#include "game/battle/skills/SkillManager.h"
#include "game/battle/teams/PlayerManager.h"
#include "game/lobby/guide/GameSceneGuid.h"
#include "game/modes/defence/DefenceManager.h"
#include "game/modes/tutorial/TutoriaView.h"
#include "game/tables/DataManage.h"

namespace game {
namespace {

constexpr float kLongPressSeconds = 0.3F;

Ref<TeamManager> CastingTeam() {
  // The defence mode's team comes first whenever its manager exists.
  if (DefenceManager::Instance) return DefenceManager::Instance->MyTeam;
  return PlayerManager::Instance;
}

}  // namespace

REGISTER_COMPONENT(SkillBtn);

void SkillBtn::Bind(Binder& bind) {
  BIND_FIELDS(skillBg, skillCD, skillDi, skillCDText);
  BIND_OPTIONAL_FIELDS(skillArrow);
  SetHandlerName("SkillBtn.OnClickUseSkill");
}

void SkillBtn::InitSkill(int id) {
  const auto row = DataHeroSkill::Row(id);
  const Sprite icon("Skill/SkillIcon_New/" + row[HeroSkillType::LightImg]);
  skillBg->SetSprite(icon);
  skillCD->SetSprite(icon);
  skillDi->SetSprite("GameScene/GameSkillBG" + row[HeroSkillType::Quality]);
  skillCDText->SetText("10.0");
  skillID = id;
  cdTime = static_cast<float>(GetSkillCDTime(id));
  if (skillArrow) skillArrow->SetActive(false);
}

void SkillBtn::OnFrame() {
  // Once the game is over, both the cooldown and the press timer stand still.
  if (DataManage::Instance().isGameOver) return;
  skillCD->SetActive(leftCdTime > 0);
  if (leftCdTime > 0) {
    leftCdTime -= Time::Delta();
    skillCDText->SetText(Format("{0:F1}", std::max(0.0F, leftCdTime)));
  }
  if (!isPointerDown) return;
  recordTime += Time::Delta();
  // Held for 0.2 seconds it is still a tap; at 0.4 it is long, and the description shows.
  isPress = recordTime > kLongPressSeconds;
  if (isPress && GameView::Instance) GameView::Instance->ShowSkillInfo(skillID);
}

void SkillBtn::OnPointerDown(const PointerEvent&) {
  isPointerDown = true;
  isPress = false;
  recordTime = 0;
}

void SkillBtn::EndPress() {
  // isPress is left as it is, because OnPointerClick calls this before it reads the flag; the next
  // press clears it.
  isPointerDown = false;
  if (GameView::Instance) GameView::Instance->HideSkillInfo();
}

void SkillBtn::OnPointerClick(const PointerEvent&) {
  EndPress();
  if (!isPress) OnClickUseSkill();
}

void SkillBtn::OnClickUseSkill() {
  const auto guide = GameSceneGuid::Instance;
  if ((guide && guide->GetCurrentGuideIndex() == 1) || leftCdTime > 0) return;
  if (!SkillManager::Instance->UseSkill(skillID, CastingTeam())) return;
  if (TutoriaView::Instance) TutoriaView::Instance->OnClickSkill();
  leftCdTime = cdTime;
  if (guide) guide->OnClickSkill();
  skillCD->SetActive(true);
}

}  // namespace game
