#pragma once

#include "game/player/records/SharedRecords.h"

namespace game {

class EventPermeate;

/// Leads a newcomer in the collection page's hero window to a skill, and then to the level-up.
class HeroGuideView final : public Component {
 public:
  static saved::Flag Done() { return {"Guid", "isGuidHeroLevelUp"}; }

  void Bind(Binder& bind) override;
  void OnFirstRun() override;
  void GuidUpLevel();
  void CloseGuid();

 private:
  void PointAt(const Ref<Node>& target, const std::string& line, Vec2 linePosition, Vec2 arrowPosition);

  Ref<EventPermeate> eventPermeate;
  Ref<Node> dialogueObj, arrow, skillMask, skillObj, upBtnMask, upBtnObj;
  Ref<Text> dialogueText;
  bool isGuiding = false;
};

}  // namespace game
