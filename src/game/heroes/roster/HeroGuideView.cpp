/*
 * Leads the player through two hints, first the skill icon and then the upgrade button, and saves
 * that they are done. PointAt moves the whole hint at once, and isGuiding turns later calls into
 * no-ops.
 */
#include "game/heroes/roster/HeroGuideView.h"

#include "game/lobby/guide/GuidMask.h"

namespace game {

REGISTER_COMPONENT(HeroGuideView);

void HeroGuideView::Bind(Binder& bind) {
  BIND_FIELDS(eventPermeate, dialogueObj, dialogueText, arrow, skillMask, skillObj, upBtnMask, upBtnObj);
  BIND_HANDLERS(GuidUpLevel, CloseGuid);
}

void HeroGuideView::OnFirstRun() {
  isGuiding = true;
  PointAt(skillObj, "点击技能图标，查看英雄技能", {0, 312}, {78, 40});
}

void HeroGuideView::GuidUpLevel() {
  if (isGuiding) PointAt(upBtnObj, "消耗卡片和金币升级武将", {0, 110}, {0, -150});
}

void HeroGuideView::CloseGuid() {
  if (!isGuiding) return;
  isGuiding = false;
  skillMask->SetActive(false);
  upBtnMask->SetActive(false);
  eventPermeate->target = {};
  SetActive(false);
  Done().Set(true);
}

void HeroGuideView::PointAt(const Ref<Node>& target, const std::string& line, Vec2 linePosition, Vec2 arrowPosition) {
  dialogueText->SetText(line);
  dialogueObj->SetLocalPosition({linePosition, 0});
  arrow->SetLocalPosition({arrowPosition, 0});
  // Each mask goes by whether its own node is the target, so moving the hint on also hides the
  // mask of the step before.
  skillMask->SetActive(target == skillObj);
  upBtnMask->SetActive(target == upBtnObj);
  eventPermeate->target = target;
}

}  // namespace game
